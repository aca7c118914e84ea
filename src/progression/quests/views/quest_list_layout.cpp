/*
 * Builds two quest displays and hands their nodes to the components that keep them current. The
 * list stacks the nickname bar over one card per quest slot; the card's labels, bar, button and
 * animator go into a `QuestSlut`, whose `Skip` answers the button. The single line is simpler: a
 * `QuestSlot` gets two labels and a tick, and then its quest.
 */
#include "engine/audio/audio.h"
#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets/celebration.h"
#include "progression/nicknames/nickname_bar.h"
#include "progression/quests/quest_catalogue.h"
#include "progression/quests/views/quest_list.h"

namespace game {
namespace {

using namespace theme;
using engine::Clip;
using engine::Ease;

// Three rows fill the height of `kQuestListSize` exactly: 84 + 3 × (12 + 112) = 456. If one of
// these changes, that size has to follow.
constexpr float kHeaderHeight = 84;
constexpr float kRowHeight = 112;
constexpr float kRowGap = 12;

// No transition leads out of "Done" or "Stamping", so after either trigger the mark stays.
Animator& AddDoneMark(Node& row, Node& seal, Node& note) {
    Confetti& confetti = AddConfetti(*seal.Parent());
    auto& animator = row.Add<Animator>();
    animator.Unscaled = true;
    animator.AddState("Open", Clip().Fade(seal, {{0, 0}}).Fade(note, {{0, 0}}));
    animator.AddState("Done", Clip().Fade(seal, {{0, 1}}).Fade(note, {{0, 1}}).Scale(seal, {{0, 1}}));
    // The seal stays hidden until 0.25 s, shrinks from 2.6 to 0.9 of its size by 0.4 s and settles
    // at 1. Burst and sound sit on 0.4 s, the moment of impact.
    animator.AddState("Stamping", Clip::Once(0.6f)
                                      .Fade(seal, {{0.25f, 0}, {0.4f, 1}})
                                      .Fade(note, {{0.4f, 0}, {0.6f, 1}})
                                      .Scale(seal, {{0.25f, 2.6f}, {0.4f, 0.9f, Ease::In}, {0.6f, 1}})
                                      .Event(0.4f, [&confetti] {
                                          confetti.Burst(30, 200);
                                          engine::PlaySound("effects/quest_done");
                                      }));
    animator.AddTransition("Open", "Stamping").OnTrigger("Finish");
    animator.AddTransition("Open", "Done").OnTrigger("Finished");
    return animator;
}

void AddRow(Node& list, int index) {
    const float top = kHeaderHeight + kRowGap + static_cast<float>(index) * (kRowHeight + kRowGap);
    Node& row = AddCard(list, "Quest" + std::to_string(index), TopBand(kRowHeight, top)).GetNode();

    // The margins clear both sides: the button ends at 14 + 146 = 160 and the disc takes 16 + 76 =
    // 92 on the right, which leaves gaps of 12.
    Node& middle = AddRect(row, "Middle", Fill(172, 6, 104, 10));
    engine::TextStyle tight = Right(Sized(kParagraph, 26));
    tight.LineSpacing = 1.2f;  // A long quest takes two lines in a narrow list.
    Label& text = AddText(middle, "Text", TopBand(52), {}, tight);
    Label& reward = AddPrice(middle, "Reward", Inside(anchor::kBottomLeft, {0, 2}, {124, 40}));
    Node& track = AddRect(middle, "Track", Fill(138, 58, 2, 6));
    Slider& bar = AddBar(track, "Progress", Fill(), kGreen);
    const engine::TextStyle onBar{.Size = 20, .Ink = kCream};
    Label& toGo = AddText(track, "ToGo", Fill(), {}, onBar);
    // Fills the same track as "ToGo", so it starts faded out.
    Node& note = AddText(track, "Note", Fill(), Text("quests.collect"), onBar).GetNode();

    PushButton& skip = AddButton(row, "SkipQuest" + std::to_string(index), Inside(anchor::kLeft, {14, 2}, {146, 74}),
                                 Text("quests.skip"), "skip-previous", Role::Second);
    Node& disc = AddWell(row, "Disc", Inside(anchor::kRight, {16, 0}, {76, 76}), 38);
    Image& icon = AddImage(disc, "Icon", Fill(), {});
    Node& seal = AddPicture(disc, "Seal", Fill(-10), "progression/seal").GetNode();

    auto& slot =
        row.Add<QuestSlut>(index, QuestSlut::View{icon, text, toGo, reward, bar, skip, AddDoneMark(row, seal, note)});
    skip.OnClick.Subscribe(slot, &QuestSlut::Skip);
}

}  // namespace

Node& AddQuestList(Node& parent, const Place& place) {
    Node& list = AddRect(parent, "QuestList", place);
    AddNicknameBar(list, TopBand(kHeaderHeight));
    for (int index = 0; index < kQuestSlots; ++index) AddRow(list, index);
    return list;
}

QuestSlot& AddQuestSlot(Node& parent, const Place& place, int questIndex) {
    Node& line = AddWell(parent, "QuestSlot", place);
    Label& description = AddText(line, "Text", Fill(16, 2, 76, 32), {}, Right(Sized(kBody, 24)));
    Label& toGo = AddText(line, "ToGo", Fill(16, 42, 76, 4), {}, Right(Sized(kCaption, 20)));
    AddIcon(line, "Icon", Inside(anchor::kRight, {20, 0}, {36, 36}), "flag", kTeal);
    // Shares its centre with the flag, 38 from the right (8 + 60 / 2 and 20 + 36 / 2), so the
    // larger seal lies over it.
    Node& tick = AddPicture(line, "Tick", Inside(anchor::kRight, {8, 0}, {60, 60}), "progression/seal").GetNode();
    auto& slot = line.Add<QuestSlot>(description, &toGo, &tick);
    slot.SetQuest(questIndex);
    return slot;
}

}  // namespace game
