/*
 * Builds the page that ticks off finished quests and brings in new ones, and wires its three
 * animators to `QuestsDonePanel`. The panel sets bools and triggers on the animators, and clip
 * events call back into it, so part of the page's order lies in the clips here. The stamp reports
 * its lines and then its leaving, the covers fall to show the slots beneath, and the exit fade
 * closes the window. The panel is built before the clips, since they capture it.
 */
#include "engine/audio/audio.h"
#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets/celebration.h"
#include "progression/nicknames/new_nickname_window.h"
#include "progression/nicknames/nickname_bar.h"
#include "progression/quests/views/quest_done_slot.h"
#include "progression/quests/views/quests_done_panel.h"

namespace game {
namespace {

using namespace theme;
using engine::Clip;
using engine::Ease;
using Lines = std::array<QuestDoneSlot*, kQuestSlots>;

constexpr Vec2 kLineSize{876, QuestDoneSlot::kHeight};
constexpr Vec2 kStampSize{120, 150};

Place LinePlace(int line) { return InColumn(line, kQuestSlots, kLineSize, 16, {0, 36}); }

// Called twice with the same places, so that the covers lie exactly over their slots.
Lines AddLines(Node& block) {
    Lines lines{};
    for (int i = 0; i < kQuestSlots; ++i) lines[i] = &AddQuestDoneSlot(block, LinePlace(i));
    return lines;
}

/// A rubber stamp comes down on each finished line in turn, coins jump from it, and the stamp leaves.
void AnimateTicking(Animator& animator, QuestsDonePanel& panel, Node& body) {
    Node& stamp = AddPicture(body, "Stamp", At({0, 0}, kStampSize), "progression/stamp").GetNode();
    stamp.Get<Rect>().Opacity = 0;
    const Vec3 away{kLineSize.x / 2 + 90, 230, 0};
    animator.AddState("Waiting", Clip().Fade(stamp, {{0, 0}}).Move(stamp, {{0, away}}));
    // The stamp's leaving is one of the two operations that the panel counts; without `HandIsDone`
    // the new quests would not come.
    animator.AddState("Leaving", Clip::Once(0.3f).Fade(stamp, {{0, 0}}).Move(stamp, {{0, away}}).Event(0.3f, [&panel] {
        panel.HandIsDone();
    }));

    std::vector<std::string> earlier{"Waiting"};
    for (int line = 0; line < kQuestSlots; ++line) {
        const Vec2 middle = LinePlace(line).Position;
        // The stamp's centre stops 150 × 0.3 = 45 above the middle of the line, so its lower edge,
        // 75 below the centre, reaches 30 past the middle.
        const Vec3 down{kLineSize.x / 2 - QuestDoneSlot::kBoxFromRight, middle.y + kStampSize.y * 0.3f, 0};
        const Vec3 raised = down + Vec3(26, 84, 0);
        Confetti& coins = AddConfetti(body, {-kLineSize.x / 2 + 90, middle.y}, kCoinPicture);
        const std::string name = "Q" + std::to_string(line + 1);
        animator.AddState(name,
                          Clip::Once(0.7f)
                              .Fade(stamp, {{0, 1}})
                              .Move(stamp, {{0.24f, raised}, {0.34f, down, Ease::In}, {0.46f, down}, {0.7f, raised}})
                              .Turn(stamp, {{0.24f, {0, 0, -16}}, {0.34f, Vec3(0)}, {0.7f, {0, 0, -8}}})
                              .Event(0.34f, [&panel, &coins, line] {
                                  panel.LineDone(line);
                                  coins.Burst(14, 190);
                                  engine::PlaySound("effects/stamp");
                                  engine::PlaySound("effects/coin_pour");
                              }));
        // Links from all earlier states let unfinished lines be skipped: with only "Q1" and "Q3"
        // set, the path is Waiting, Q1, Q3, Leaving. With none set the stamp would stay in
        // "Waiting", and `HandIsDone` would not follow.
        for (const std::string& from : earlier) animator.AddTransition(from, name).When(name, true).AtEnd().Blend(0.2f);
        earlier.push_back(name);
    }
    for (int line = 1; line <= kQuestSlots; ++line)
        animator.AddTransition(earlier[line], "Leaving").AtEnd().Blend(0.3f);
}

/// The ticked covers tumble off the page and lay the new quests bare.
void AnimateFall(Animator& animator, const Lines& covers) {
    // `seconds` is the time since the fall began. A cover that is not ticked keeps t at 0 and
    // stays in place, over a slot that got no new quest.
    const auto drop = [covers](float seconds) {
        for (int i = 0; i < kQuestSlots; ++i) {
            // The lowest goes first, so that none falls behind another.
            const float late = 0.1f * static_cast<float>(kQuestSlots - 1 - i);
            // With three lines the delays are 0.2, 0.1 and 0 s from the top, so the last cover is
            // gone at 0.2 + 0.6 = 0.8 s, within the clip's 0.9 s. More lines or longer delays need
            // a longer clip.
            const float t = covers[i]->IsDone() ? engine::Clamp01((seconds - late) / 0.6f) : 0;
            Node& cover = covers[i]->GetNode();
            // A small hop, then the fall: at t = 0.5 the offset is 55 − 160 = −105, and at t = 1
            // it is −530. The opacity stays full until t = 2/3.
            cover.Get<Rect>().SetPosition(LinePlace(i).Position + Vec2(-70 * t, 110 * t - 640 * t * t));
            cover.Get<Rect>().Opacity = engine::Clamp01((1 - t) * 3);
            cover.SetLocalEuler({0, 0, t * (i == 1 ? -14.0f : 18.0f)});
        }
    };
    animator.AddState("Covering", Clip().Drive(drop, {{0, 0}}));
    // The linear key keeps the driven value equal to the clip's time; another ease would distort
    // the delays in `drop`.
    animator.AddState("Falling", Clip::Once(0.9f).Drive(drop, {{0, 0}, {0.9f, 0.9f, Ease::Linear}}).Event(0, [] {
        engine::PlaySound("effects/paper");
    }));
    animator.AddTransition("Covering", "Falling").OnTrigger("fall");
}

void AnimateExit(Animator& animator, QuestsDonePanel& panel) {
    Node& window = panel.GetNode();
    animator.AddState("Open", Clip().Fade(window, {{0, 1}}));
    animator.AddState("Leaving", Clip::Once(0.25f).Fade(window, {{0, 1}, {0.25f, 0}}).Event(0.25f, [&panel] {
        panel.CloseButton_Click();
    }));
    animator.AddTransition("Open", "Leaving").OnTrigger("Out");
}

}  // namespace

QuestsDonePanel& BuildQuestsDonePanel(Node& parent) {
    Node& window = AddRect(parent, "QuestsDonePanel");
    window.SetActive(false);
    const Page page = AddPage(window, "Page", Text("quests.done.title"),
                              {.Size = {940, 560}, .Icon = "clipboard-check", .ShowsItself = true});
    page.Panel.Get<Rect>().SetPosition({0, 0});

    Label& lead = AddText(page.Body, "Lead", TopBand(44, 4), {}, Sized(kBody, 26));
    NicknameBar& bar = AddNicknameBar(page.Body, BottomBand(84, 30));
    const Lines slots = AddLines(AddRect(page.Body, "Slots"));
    Node& coverBlock = AddRect(page.Body, "Covers");
    const Lines covers = AddLines(coverBlock);

    auto& skip = AddRect(window, "QuestsSkip").Add<Button>();
    // Next has the same key. The panel hides this button before it shows Next, so Enter reaches
    // one of them at a time.
    skip.Shortcut = engine::Key::Enter;
    AddIconText(skip.GetNode(), "Hint", At({0, -318}, {420, 36}), Text("quests.done.hurry"), "fast-forward", kCaption);
    PushButton& next = AddButton(page.Panel, "QuestsNext", At(anchor::kBottom, {0, -8}, kButtonSize),
                                 Text("quests.done.next"), "arrow-left");
    next.WithKey(engine::Key::Enter);
    engine::AddEntrance(next.GetNode(), {.Pops = &next.GetNode()});

    const QuestsDonePanel::View view{.Window = window,
                                     .Ticking = page.Body.Add<Animator>(),
                                     .Replacement = coverBlock.Add<Animator>(),
                                     .Exit = window.Add<Animator>(),
                                     .Slots = slots,
                                     .ReplacementQuests = covers,
                                     .Bar = bar,
                                     .NewQuestsText = lead,
                                     .SkipButton = skip,
                                     .NextButton = next.GetNode(),
                                     .NicknameWindow = BuildNewNicknameWindow(window)};
    auto& panel = window.Add<QuestsDonePanel>(view);
    AnimateTicking(view.Ticking, panel, page.Body);
    AnimateFall(view.Replacement, covers);
    AnimateExit(view.Exit, panel);
    // Both buttons call one method, which takes the click as a hurry or as Next, depending on
    // whether the page has ended.
    skip.OnClick.Subscribe(panel, &QuestsDonePanel::SkipNextButton_Click);
    next.OnClick.Subscribe(panel, &QuestsDonePanel::SkipNextButton_Click);
    return panel;
}

}  // namespace game
