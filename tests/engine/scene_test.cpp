/*
 * Follows the life of nodes and components by the letters a Witness writes into the fixture's log.
 * A test builds or changes the tree, steps, and compares the string, so both the hooks and their
 * order are checked. Routines and delayed calls add digits, which can be read apart from the
 * letters. Later tests cover scene loads and the poses of nodes.
 */
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// Writes a letter for each hook: Awake, Enable, Start, Update, Late, Disable, X for destruction.
class Witness : public Component, public Singleton<Witness> {
public:
    explicit Witness(std::string& log) : log_(log) {}

    Routine Count() {
        for (char digit = '1'; digit <= '3'; ++digit) {
            log_ += digit;
            co_await Seconds(0.5f);
        }
    }

    // Does nothing by default instead of being empty, since calling an empty function would throw
    // in each Update.
    std::function<void()> InUpdate = [] {};

private:
    void Awake() override { log_ += 'A'; }
    void OnEnable() override { log_ += 'E'; }
    void Start() override { log_ += 'S'; }
    // The letter is written first, so it is there even when InUpdate throws.
    void Update() override { log_ += 'U', InUpdate(); }
    void LateUpdate() override { log_ += 'L'; }
    void OnDisable() override { log_ += 'D'; }
    void OnDestroy() override { log_ += 'X'; }

    std::string& log_;
};

struct Log {
    std::string log;
};

// Log comes first among the bases, so it is built before EngineTest and destroyed after it.
// Witnesses that are torn down with the engine can still write their last letters into it.
class Scene : protected Log, public test::EngineTest {
protected:
    // Empties the log as it reads, so each check sees only what is new.
    std::string Take() { return std::exchange(log, {}); }
    std::string TakeDigits() {
        std::erase_if(log, [](char c) { return !std::isdigit(c); });
        return Take();
    }
    Witness& AddWitness() {
        return Root().Instantiate("Witness", [this](Node& node) -> Witness& { return node.Add<Witness>(log); });
    }
};

TEST_F(Scene, ACopyWakesWhenItIsWholeAndOnlyOnceItIsShown) {
    Node& copy = Root().Instantiate("Copy", [this](Node& node) {
        node.Add<Witness>(log);
        node.AddChild("Part").Add<Witness>(log);
        // Hidden before the outer copy is whole, so it writes nothing until it is shown for the
        // first time.
        node.Instantiate("Hidden", [this](Node& hidden) { hidden.Add<Witness>(log); }).SetActive(false);
        EXPECT_EQ(log, "");
    });
    EXPECT_EQ(Take(), "AAEE");
    Step();
    EXPECT_EQ(Take(), "SSUULL");

    // The copy is active already, so this adds no letter; AE comes from the hidden node alone.
    copy.SetActive(true);
    copy.FindChild("Hidden")->SetActive(true);
    EXPECT_EQ(Take(), "AE");
    copy.SetActive(false);
    copy.SetActive(true);
    Step();
    // Three are disabled and enabled again, but only the one shown late still has its Start to
    // run.
    EXPECT_EQ(Take(), "DDDEEESUUULLL");
}

TEST_F(Scene, DestructionWaitsForTheEndOfTheStepAndEndsWhatPointedThere) {
    Witness& witness = AddWitness();
    const Handle<Witness> handle = witness;
    Event<> event;
    event.Subscribe(witness, [] { FAIL(); });
    witness.After(0.5f, [] { FAIL(); });
    witness.InUpdate = [&witness] { witness.GetNode().Destroy(); };

    Wait(1);
    event.Raise();
    // Destroyed in Update, it still gets its LateUpdate; D and X follow at the end of that step.
    // Neither the event nor the delayed call may reach it afterwards.
    EXPECT_EQ(Take(), "AESULDX");
    EXPECT_FALSE(handle);
    // Using a handle to something destroyed throws instead of touching freed memory.
    EXPECT_THROW(handle->IsLive(), std::logic_error);
    EXPECT_EQ(Witness::Find(), nullptr);
}

TEST_F(Scene, HidingStopsRoutinesButNotDelayedCallsAndAPauseHoldsBoth) {
    Witness& witness = AddWitness();
    witness.StartRoutine(witness.Count());
    witness.After(1, [this] { log += '9'; });
    witness.After(
        0.2f, [] { FAIL(); }, "Dropped");
    witness.CancelCalls("Dropped");
    // One step short of the half second after which the routine writes its 2.
    Step(29);
    EXPECT_EQ(TakeDigits(), "1");

    Time().SetScale(0);
    Wait(5);
    EXPECT_EQ(TakeDigits(), "");
    Time().SetScale(1);
    // The pause kept the 29 steps already waited, so a single one completes the half second.
    Step();
    EXPECT_EQ(TakeDigits(), "2");

    // Hiding ends the routine for good: 3 never comes, even though the node is shown again at
    // once. The delayed call still writes its 9.
    witness.GetNode().SetActive(false);
    witness.GetNode().SetActive(true);
    Wait(2);
    EXPECT_EQ(TakeDigits(), "9");
}

TEST_F(Scene, FaultsBecomeProblemsAndTheStepGoesOn) {
    Witness& witness = AddWitness();
    witness.InUpdate = [&witness] {
        witness.GetNode().SetZ(std::nan(""));
        throw std::runtime_error("oops");
    };
    Step(2);
    // L follows each U: an error thrown in Update ends that hook, not the step.
    EXPECT_EQ(Take(), "AESULUL");
    EXPECT_EQ(TakeProblems().size(), 2u);
    // The position that is not a number was refused.
    EXPECT_EQ(witness.GetNode().Position(), Vec3(0));
}

TEST_F(Scene, ASingleLoadSparesOnlyWhatLasts) {
    SceneManager& scenes = SceneTree();
    scenes.Register("Tab", [](Node&) {});
    scenes.Register("Next", [this](Node& root) { root.Add<Witness>(log); });
    const Handle<Node> lasting = scenes.Lasting().AddChild("Keeper");
    AddWitness();

    const auto load = scenes.LoadAsync("Tab", LoadMode::Additive);
    // Holds the load at 0.9 until it is allowed to finish.
    load->AllowActivation = false;
    Step(10);
    EXPECT_FLOAT_EQ(load->Progress, 0.9f);
    load->AllowActivation = true;
    Step();
    EXPECT_TRUE(load->IsDone && scenes.FindRoot("Tab") && scenes.FindRoot("Test"));

    Take();
    scenes.Load("Next");
    Step();
    // The old scene is disabled and destroyed before the new one wakes, all in one step.
    EXPECT_EQ(Take(), "DXAESUL");
    EXPECT_TRUE(lasting && !scenes.FindRoot("Tab"));
    EXPECT_EQ(Witness::Instance().GetNode().Name, "Next");
}

TEST_F(Scene, ANodeKeepsItsWorldPoseUnderANewParent) {
    Node& parent = Root().AddChild("Parent", {1, 2, 3});
    parent.SetLocalEuler({0, 90, 0});
    parent.SetLocalScale(2);
    Node& child = parent.AddChild("Child", {0, 0, 1});
    // The child's 1 along z is doubled by the scale and turned to x: 1 + 2 = 3.
    EXPECT_LT(glm::distance(child.Position(), Vec3(3, 2, 3)), 1e-5f) << "a positive yaw turns +z to the right";

    child.SetParent(Root());
    parent.Translate({5, 5, 5});
    EXPECT_LT(glm::distance(child.Position(), Vec3(3, 2, 3)), 1e-5f);
    EXPECT_NEAR(child.LocalEuler().y, 90, 0.01f);
    // The child now carries the scale and turn that used to come from its parent.
    EXPECT_EQ(child.LocalScale(), Vec3(2));
}

TEST_F(Scene, MovementStaysEvenFarDownTheRoad) {
    Node& bike = Root().AddChild("Bike", {0, 0, 1e6f});
    Node& seat = bike.AddChild("Seat", {0, 1, 0.01f});
    // Near a million, floats lie 0.0625 apart, so a plain float would lose each of these moves.
    // Together they make 0.1, and the seat's own offset adds 0.01.
    for (int i = 0; i < 100; ++i) bike.Translate({0, 0, 0.001f});
    EXPECT_NEAR(seat.WorldPose().Matrix({0, 0, 1e6})[3].z, 0.11f, 1e-5f);
}

}  // namespace
}  // namespace engine
