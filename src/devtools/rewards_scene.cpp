#include "devtools/rewards_scene.h"

#include "devtools/opener_grid.h"
#include "foundation/data/enum_names.h"
#include "foundation/data/main_manager.h"
#include "foundation/text/texts.h"
#include "progression/quests/quest_manager.h"
#include "progression/quests/views/quest_icon.h"
#include "progression/quests/views/quest_list.h"
#include "progression/quests/views/quest_toast.h"
#include "progression/quests/views/quests_done_panel.h"
#include "progression/results/game_over.h"

namespace game {
namespace {

using namespace theme;

constexpr int kKindsOnSheet = 20;

// Fixed figures for the results page, handed over as a function in place of those of a real ride.
RideFigures SampleRide() {
    return {.IsOver = true, .MatchCoin = 12'450, .TotalDistance = 3482.6f, .CurrentScore = 14, .EachCarCoin = 250};
}

/// The catalogue's hardest quest of that kind, or a made-up one.
Quest SampleQuest(QuestType type) {
    const std::vector<Quest> all = QuestCatalogue::Shipped().Expand();
    // Searches from the back, so the last quest of the kind is found. It is returned as a copy,
    // because the list ends with this function.
    const auto found = std::ranges::find(all.rbegin(), all.rend(), type, &Quest::type);
    return found != all.rend() ? *found : Quest{.type = type, .param = {3, 4}};
}

Node& AddClosablePage(Node& canvas, Vec2 size, const std::function<void(Node&)>& fill) {
    const Page page = AddPage(canvas, "Page", {}, {.Size = size, .CloseName = "Close", .ShowsItself = true});
    // The page starts hidden and waits for its opener; closing only hides it again, so its
    // contents are filled once and kept.
    page.Root.SetActive(false);
    // Captures the root node itself, since the local page is gone by the time the button is
    // pressed.
    page.Close->OnClick.Subscribe(page.Root, [&root = page.Root] { root.SetActive(false); });
    fill(page.Body);
    return page.Root;
}

void AddKindSheet(Node& body, int first) {
    // Stops at a full sheet or at the last kind, whichever comes first: from 40, with 47 kinds, it
    // makes 7 cells.
    for (int i = 0; i < kKindsOnSheet && first + i < kEnumCount<QuestType>; ++i) {
        const Quest quest = SampleQuest(static_cast<QuestType>(first + i));
        Node& cell = AddWell(body, NameOf(quest.type), InGrid(i, 2, {590, 52}, {8, 4}), 10);
        Node& disc = AddRect(cell, "Disc", Inside(anchor::kRight, {0, 0}, {50, 50}));
        ShowQuestIcon(AddImage(disc, "Icon", Fill(), {}), quest);
        // The cell is 52 high and the insets of 26 split it into two lines. The inset of 52 keeps
        // both clear of the disc, which is 50 wide.
        AddText(cell, "Text", Fill(8, 0, 52, 26), quest.GetDescriptionText(), Right(Sized(kBody, 21)));
        AddText(cell, "ToGo", Fill(8, 26, 52, 0), quest.GetToGoText(), Right(Sized(kCaption, 20)));
    }
}

void AddResultOpeners(OpenerGrid& openers, Node& canvas) {
    GameOver& results = BuildGameOver(canvas, SampleRide);
    results.IsAvailbleFreeCoin = [] { return true; };
    // One opener serves all modes through a pointer to the flag to raise. Null stands for the
    // plain ride and raises none.
    const auto addMode = [&](std::string name, bool MainManager::*flag) {
        openers.Add(std::move(name), [&results, flag] {
            if (flag) MainManager::Instance().*flag = true;
            results.GetNode().SetActive(true);
        });
    };
    addMode("Taxi", nullptr);
    addMode("NoBrake", &MainManager::MiniGameNoneBrake);
    addMode("Police", &MainManager::IsPoliceGame);
    addMode("Delivery", &MainManager::IsNissanGame);
}

void AddQuestOpeners(OpenerGrid& openers, Node& canvas) {
    QuestManager& book = QuestManager::Instance();
    BuildQuestDoneNotifier(canvas);
    openers.Add("Toast", [&book] { book._QuestCompleted(0); });
    openers.Add("Progress", [&book] {
        // Reports two fifths of each quest's own target, for instance 4 of 10, so quests of any
        // size move by the same share.
        for (int i = 0; i < kQuestSlots; ++i)
            book.Item(i).ProgressHappened(0.4f * static_cast<float>(book.Item(i).Target()));
    });
    // Finishes the outer two quests and passes the middle one's real state, so the panel can show
    // a mix of done and open.
    openers.Add("QuestsDone", [&book, &panel = BuildQuestsDonePanel(canvas)] {
        book.Item(0).Finish();
        book.Item(2).Finish();
        panel.Activate(true, book.Item(1).Finished(), true);
    });

    const auto addPage = [&](std::string name, Vec2 size, const std::function<void(Node&)>& fill) {
        // The page is built in the capture, as the opener is added. The fill function is therefore
        // used at once and need not outlive this call.
        openers.Add(std::move(name), [&page = AddClosablePage(canvas, size, fill)] { page.SetActive(true); });
    };
    addPage("QuestList", kQuestListSize + Vec2(64, 88), [](Node& body) { AddQuestList(body, Fill()); });
    addPage("QuestSlots", {640, 360}, [](Node& body) {
        for (int i = 0; i < kQuestSlots; ++i) AddQuestSlot(body, InColumn(i, kQuestSlots, {560, 76}), i);
    });
    // Makes one page for every twenty kinds, named after its first: Kinds0, Kinds20 and so on.
    for (int first = 0; first < kEnumCount<QuestType>; first += kKindsOnSheet) {
        addPage("Kinds" + std::to_string(first), {1250, 650}, [first](Node& body) { AddKindSheet(body, first); });
    }
}

}  // namespace

void BuildRewardsScene(Node& root) {
    Node& canvas = AddCanvas(root, "Rewards");
    OpenerGrid openers(canvas);
    AddResultOpeners(openers, canvas);
    AddQuestOpeners(openers, canvas);
}

}  // namespace game
