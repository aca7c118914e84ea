/*
 * Builds the league page and its registration form, then wires their buttons to one
 * `LeagueManager`. The widgets come first because the manager's `View` holds references to them;
 * the subscriptions come last because they need the manager. What the page shows at a given moment
 * is left to `RefreshLayout` and `ShowTab`, so parts that replace each other are simply built in
 * the same place.
 */
#include "foundation/text/texts.h"
#include "progression/league/league_manager.h"
#include "progression/league/league_pages.h"
#include "progression/league/league_reward_room.h"

namespace game {
namespace {

using namespace theme;

// The tab bar is 76 high, so 92 leaves a gap of 16 below it.
Place BelowTabs() { return Fill(0, 92, 0, 0); }

// Both pages made here start hidden, and their close button only hides them again, so they can be
// reopened without being rebuilt. The close button is named after the page, as in
// "LeagueFormClose".
Page AddClosablePage(Node& parent, const std::string& name, std::string_view titleKey, Vec2 size) {
    const Page page = AddPage(parent, name, Text(titleKey),
                              {.Size = size, .Icon = "trophy", .CloseName = name + "Close", .ShowsItself = true});
    page.Root.SetActive(false);
    page.Close->OnClick.Subscribe(page.Root, [&root = page.Root] { root.SetActive(false); });
    return page;
}

}  // namespace

LeagueManager& BuildLeagueManager(Node& parent) {
    const Page page = AddClosablePage(parent, "League", "league.title", {1020, 560});
    // The order of the tabs has to match `TabBodies` and the first three values of `TabState`,
    // since a tab's index is used for both.
    TabBar& tabs = AddTabs(page.Body, "Tabs", TopBand(76),
                           {{"LeagueAwards", Text("league.tabs.awards"), "gift"},
                            {"LeagueCurrent", Text("league.tabs.current"), "format-list-numbers"},
                            {"LeaguePast", Text("league.tabs.past"), "history"}});

    Node& awards = AddRect(page.Body, "Awards", BelowTabs());
    Node& stand = AddWell(awards, "Stand", Inside(anchor::kRight, {0, 0}, {400, 380}));
    AddRays(stand, At({0, 36}, {300, 300}));
    AddPicture(stand, "Trophy", At({0, 36}, {220, 220}), "progression/trophy");
    Label& firstPrize = AddText(stand, "FirstPrize", BottomBand(60, 14, 12), {}, Sized(kNumber, 28));

    // The stand takes 400 units on the right, so 424 leaves a gap of 24 beside it.
    const Place besideStand = Fill(0, 0, 424, 0);
    Node& offer = AddRect(awards, "RegisterParts", besideStand);
    Label& prize = AddStatRow(offer, "Prize", TopBand(80), Text("league.prize"), "trophy");
    Label& entry = AddStatRow(offer, "Entry", TopBand(80, 92), Text("league.entry"), "tag");
    // The gifts button fills the lowest 84 units; an offset of 100 puts this one 16 above it.
    PushButton& join = AddButton(offer, "LeagueRegister", BottomBand(84, 100), Text("league.register.title"), "check");
    PushButton& gifts =
        AddButton(offer, "LeagueGifts", BottomBand(84), Text("league.gifts"), kStarPicture, Role::Second);

    // Shares its place with `offer`; `RefreshLayout` shows one of the two.
    Node& outdated = AddRect(awards, "NotAvailableParts", besideStand);
    Label& message = AddText(outdated, "Message", Fill(20, 0, 20, 100), {}, kParagraph);
    PushButton& update = AddButton(outdated, "LeagueUpdate", BottomBand(84), Text("league.update"), "download");

    Node& current = AddRect(page.Body, "Current", BelowTabs());
    // The lowest 100 units stay free for the start button, which is 84 high.
    AddLeagueTable(current, Fill(0, 0, 0, 100), Text("league.table.wait"));
    PushButton& start = AddButton(current, "LeagueStart", Inside(anchor::kBottom, {0, 0}, {320, 84}),
                                  Text("league.start"), "motorbike");
    Node& past = AddLeagueTable(page.Body, BelowTabs(), Text("league.table.none"));
    // The room lies where the tab bodies lie, but is not one of them: it has no tab and is opened
    // by the gifts button.
    auto& room = AddRect(page.Body, "RewardRoom", BelowTabs()).Add<LeagueRewardRoom>();

    // The form hangs on the league page's root, so hiding that page hides the form with it.
    const Page form = AddClosablePage(page.Root, "LeagueForm", "league.register.title", {700, 430});
    PushButton& confirm = AddButton(form.Body, "LeagueConfirm", Inside(anchor::kBottom, {0, 0}, kButtonSize),
                                    Text("league.register.confirm"), "check");

    // Braced initialisers run in the order written, so the form's three texts are created here as
    // entry, award and match.
    auto& league = page.Root.Add<LeagueManager>(LeagueManager::View{
        .Tabs = tabs,
        .TabBodies = {&awards, &current, &past},
        .RewardRoom = room,
        .RegisterParts = offer,
        .NotAvailableParts = outdated,
        .NotAvailableText = message,
        .FirstPrizeText = firstPrize,
        .PrizeText = prize,
        .EntryText = entry,
        .RegisterPage = form.Root,
        .RegisterEntryText = AddText(form.Body, "Entry", TopBand(56, 10), {}),
        .RegisterAwardText = AddText(form.Body, "Award", TopBand(56, 70), {}, Sized(kNumber, 30)),
        .RegisterMatchText = AddStatRow(form.Body, "Match", TopBand(72, 150), Text("league.register.match"), "flag")});
    // The plain cast works because the tab indexes 0 to 2 equal `Awards`, `CurrentLeague` and
    // `PastLeague`.
    tabs.OnSelected.Subscribe(league,
                              [&league](int tab) { league.SetTabs(static_cast<LeagueManager::TabState>(tab)); });
    join.OnClick.Subscribe(league, &LeagueManager::ActiveRegisterPage);
    confirm.OnClick.Subscribe(league, &LeagueManager::RegisterToLeague);
    gifts.OnClick.Subscribe(league, &LeagueManager::OnRewardRoomClick);
    update.OnClick.Subscribe(league, LeagueManager::OnUpdateClick);
    start.OnClick.Subscribe(league, &LeagueManager::OnStartGameClick);
    return league;
}

}  // namespace game
