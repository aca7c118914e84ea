/*
 * Announces the next nickname and builds the window that does so. On opening, `Activating` works
 * out the level reached, fills in the texts and the passenger, and stores the new level last. The
 * builder creates the nodes first and then puts the component on the page's own root, which is
 * also the window it opens and closes.
 */
#include "progression/nicknames/new_nickname_window.h"

#include "art/pictures.h"
#include "engine/audio/audio.h"
#include "foundation/data/enum_names.h"
#include "foundation/data/user.h"
#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets/celebration.h"
#include "progression/nicknames/nickname_settings.h"
#include "progression/quests/quest_settings.h"

namespace game {
namespace {

constexpr Vec2 kDefultPos{0, 44};
constexpr Vec2 kNewPassengerPos{128, 44};

}  // namespace

void NewNicknameWindow::Activating() {
    const NickNameSettings& ladder = NickNameSettings::Instance();
    // Saturating, so a stored level at the top of the int range does not wrap to a negative one.
    const int reached = engine::SaturatingAdd(User::Level(), 1);
    AnnouncePassenger(reached);
    // Has to be read before `SetLevel`, because the ladder looks up the stored level: afterwards
    // this would be the title one rung too far.
    view_.NicknameText.SetText(ladder.NextNickname().title);
    // Levels are stored from 0 and shown from 1: a stored 2 becomes 3 and is shown as 4.
    view_.LevelText.SetText(std::to_string(engine::SaturatingAdd(reached, 1)));
    // On the top rung the window shows `lastNickname` and the stored level stays, so opening it
    // again shows the same.
    if (ladder.HasNextRung()) User::SetLevel(reached);
}

void NewNicknameWindow::AnnouncePassenger(int level) {
    const auto& passengers = NickNameSettings::Instance().Passengers;
    // An exact match: a passenger whose level was passed earlier is not announced again, and of
    // two with the same level the first is shown.
    const auto newcomer = std::ranges::find(passengers, level, &NickNameSettings::PasserClassLevel::MinLevel);
    const bool hasNewcomer = newcomer != passengers.end();
    view_.NewPassengerObj.SetActive(hasNewcomer);
    // The award stands in the middle when alone, and 128 to the side when the passenger's card
    // needs room on the left.
    view_.Award.SetPosition(hasNewcomer ? kNewPassengerPos : kDefultPos);
    if (!hasNewcomer) return;
    view_.PassengerImg.SetPicture(art::PassengerPortrait(newcomer->Type));
    view_.PassengerName.SetText(QuestSettings::Instance().translator.passengerNames.at(ToInt(newcomer->Type)));
}

NewNicknameWindow& BuildNewNicknameWindow(Node& parent) {
    using namespace theme;
    const Page page = AddPage(parent, "NewNickname", Text("quests.nickname.title"),
                              {.Size = {820, 540}, .Icon = "crown", .Heading = Role::Main, .ShowsItself = true});
    page.Root.SetActive(false);

    Node& award = AddRect(page.Body, "Award", At(kDefultPos, {500, 360}));
    AddRays(award, At({0, 76}, {290, 290}));
    Node& medal = AddPicture(award, "Medal", At({0, 66}, {200, 200}), "progression/medal").GetNode();
    engine::AddPulse(medal, 1.05f, 1.4f);
    Label& level = AddText(medal, "Level", At({0, 16}, {110, 100}), {}, Inked(Sized(kBody, 66), kNavy));
    AddText(award, "Lead", At({0, -62}, {480, 44}), Text("quests.nickname.lead"));
    Label& nickname = AddText(award, "Nickname", At({0, -128}, {490, 90}), {}, Sized(kShout, 56));

    Node& card = AddPaper(page.Body, "NewPassenger", Inside(anchor::kTopLeft, {0, 24}, {232, 310}));
    AddText(card, "Caption", TopBand(40, 12, 8), Text("quests.nickname.passenger"), Inked(Sized(kBody, 24), kGreen));
    Image& portrait = AddPortrait(card, "Portrait", At({0, 4}, {184, 184}), kStarPicture);
    Label& name = AddText(card, "Name", BottomBand(46, 12, 8), {}, Inked(kBody, kNavy));
    AddStampMotion(card, 1, [] { engine::PlaySound("effects/popup"); });

    PushButton& ok = AddButton(page.Body, "NicknameOk", Inside(anchor::kBottom, {0, 0}, {300, 84}),
                               Text("quests.nickname.ok"), "check");
    ok.WithKey(engine::Key::Enter);
    // Created before the nickname's motion, whose callback holds a reference to it and so needs it
    // to live as long.
    Confetti& confetti = AddConfetti(page.Root);
    AddStampMotion(nickname.GetNode(), 0.35f, [&confetti] {
        confetti.Burst();
        engine::PlaySound("effects/reward");
    });

    // The order follows the fields of `View`. The labels for nickname and level have the same
    // type, so a swap would go unnoticed.
    auto& window = page.Root.Add<NewNicknameWindow>(
        NewNicknameWindow::View{page.Root, nickname, level, award.Get<Rect>(), card, portrait, name});
    ok.OnClick.Subscribe(window, &NewNicknameWindow::CloseButton_Click2);
    return window;
}

}  // namespace game
