/*
 * Builds the four small pages around a league's end and holds their behaviour. An opener calls
 * `Active` with a callback, which `LeaguePage` keeps until `Close` hides the page and runs it.
 * Each build function makes a hidden page, fills it, puts the component on its root and subscribes
 * the foot buttons to that component. The empty ranking table and a small digit test for texts are
 * here too.
 */
#include "progression/league/league_pages.h"

#include "engine/audio/audio.h"
#include "foundation/data/main_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/text/math_helper.h"
#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets/celebration.h"
#include "progression/league/league_rewards.h"

namespace game {
namespace {

using namespace theme;

Page AddHiddenPage(Node& parent, std::string name, std::string_view titleKey) {
    const Page page =
        AddPage(parent, std::move(name), Text(titleKey), {.Size = {760, 540}, .Icon = "trophy", .ShowsItself = true});
    page.Root.SetActive(false);
    return page;
}

// Lays the button out as number `index` of `count` in a centred row at the foot. The first gets
// the main role and later ones the quiet role. The click event is returned so that the caller can
// subscribe in the same expression.
Event<>& AddFootButton(const Page& page, std::string name, std::string_view key, const std::string& icon, int index = 0,
                       int count = 1) {
    const Place place = InRow(index, count, {300, 84}, 20, {0, 42}, anchor::kBottom);
    return AddButton(page.Body, std::move(name), place, Text(key), icon, index == 0 ? Role::Main : Role::Quiet).OnClick;
}

void AddTrophy(Node& body, std::string_view captionKey) {
    AddRays(body, At({0, 104}, {270, 270}));
    AddPicture(body, "Trophy", At({0, 104}, {190, 190}), "progression/trophy");
    AddText(body, "Caption", At({0, -26}, {660, 50}), Text(captionKey));
}

}  // namespace

void LeaguePage::Active(std::function<void()> onEnd) {
    // A second call before `Close` replaces the earlier callback, which then never runs.
    onEnd_ = std::move(onEnd);
    GetNode().SetActive(true);
}

void LeaguePage::Close() {
    GetNode().SetActive(false);
    // The field is emptied before the call, so a callback runs once, and it may open this page
    // again without its new callback being wiped afterwards. An empty callback is skipped.
    if (const auto onEnd = std::exchange(onEnd_, {})) onEnd();
}

void LeagueRewardPageUi::GetReward() {
    // `Close` runs the opener's callback at once, so that callback still sees the balance without
    // the prize.
    Close();
    MainManager::Instance().EarnCoin(LeagueRewards::Instance().Rewards.front());
}

// Leaves without `Close`, so the opener's callback does not run on this way out.
void GameOverEndOfLeague::ShowResult() const { SceneLoader::Instance().Load(Scenes::Menu); }

void LeagueEndPageUI::Active(int myRank, std::function<void(int)> onEnd) {
    rankText_.SetText(Text("league.end.rank", myRank));
    // The wrapper fits the rank into a callback without arguments, which is what `LeaguePage`
    // stores. It is never empty itself, so the check in `Close` cannot notice an empty `onEnd`;
    // that is why it is tested again inside.
    LeaguePage::Active([myRank, onEnd = std::move(onEnd)] {
        if (onEnd) onEnd(myRank);
    });
}

LeagueRewardPageUi& BuildLeagueRewardPage(Node& parent) {
    const Page page = AddHiddenPage(parent, "LeagueRewardPage", "league.reward.title");
    AddTrophy(page.Body, "league.reward.lead");
    Label& prize = AddPrice(page.Body, "Prize", At({0, -88}, {280, 62}),
                            MathHelper::GetStringWithComma(LeagueRewards::Instance().Rewards.front()));
    auto& reward = page.Root.Add<LeagueRewardPageUi>();
    AddFootButton(page, "LeagueReward", "league.reward.take", "gift").Subscribe(reward, &LeagueRewardPageUi::GetReward);
    // The motion goes on the label's parent, so that the whole price moves and not just its text.
    // The confetti is created right here, in the capture, and the lambda keeps only a reference to
    // it.
    AddStampMotion(*prize.GetNode().Parent(), 0.4f, [&confetti = AddConfetti(page.Root)] {
        confetti.Burst();
        engine::PlaySound("effects/reward");
    });
    return reward;
}

GameOverEndOfLeague& BuildGameOverEndOfLeague(Node& parent) {
    const Page page = AddHiddenPage(parent, "EndOfLeaguePage", "league.over.title");
    AddTrophy(page.Body, "league.over.lead");
    AddText(page.Body, "Hint", At({0, -80}, {660, 40}), Text("league.over.hint"), kCaption);
    auto& over = page.Root.Add<GameOverEndOfLeague>();
    AddFootButton(page, "LeagueResult", "league.over.result", "format-list-numbers", 0, 2)
        .Subscribe(over, &GameOverEndOfLeague::ShowResult);
    AddFootButton(page, "LeagueLater", "league.over.later", "close", 1, 2).Subscribe(over, &LeaguePage::Close);
    return over;
}

GameOverLeagueTableUi& BuildGameOverLeagueTable(Node& parent) {
    const Page page = AddHiddenPage(parent, "LeagueRankingPage", "league.table.title");
    AddLeagueTable(page.Body, Fill(0, 0, 0, 104), Text("league.table.wait"));
    auto& table = page.Root.Add<GameOverLeagueTableUi>();
    AddFootButton(page, "LeagueTableClose", "league.ok", "check").Subscribe(table, &LeaguePage::Close);
    return table;
}

LeagueEndPageUI& BuildLeagueEndPage(Node& parent) {
    const Page page = AddHiddenPage(parent, "LeagueEndPage", "league.end.title");
    // Leaves 70 units above for the rank line, which is 60 high, and 104 below for the foot
    // button, which is 84 high.
    AddLeagueTable(page.Body, Fill(0, 70, 0, 104), Text("league.table.wait"));
    auto& end = page.Root.Add<LeagueEndPageUI>(AddText(page.Body, "Rank", TopBand(60), {}, kNumber));
    AddFootButton(page, "LeagueEndOk", "league.ok", "check").Subscribe(end, &LeagueEndPageUI::OnClickOk);
    return end;
}

Node& AddLeagueTable(Node& parent, const Place& place, std::string notice) {
    Node& table = AddWell(parent, "LeagueTable", place);
    Node& headings = AddImage(table, "Headings", TopBand(52, 8, 8), {.Tint = kSlate, .Radius = 14}).GetNode();
    // The text list alone decides how many columns there are; each takes its share of the
    // heading's width.
    const std::vector<std::string> columns = TextList("league.table.columns");
    for (int i = 0; i < std::ssize(columns); ++i) {
        AddText(headings, "Column", Share(i, static_cast<int>(columns.size())), columns[i], Sized(kBody, 24));
    }
    engine::AddPulse(AddIcon(table, "Icon", At({0, 6}, {84, 84}), "timer-sand", kTeal).GetNode());
    AddText(table, "Notice", At({0, -70}, {640, 48}), std::move(notice), Inked(kBody, kMist));
    return table;
}

// The character at `i` itself is not looked at: in "a1b" positions 0 and 2 give true and position
// 1 gives false. Positions outside the text count as no digit, so both ends and an empty text are
// fine. Only 0 to 9 count, not Persian digits.
bool hasDigitAround(std::u32string_view text, std::size_t i) {
    const auto isDigitAt = [text](std::size_t at) { return at < text.size() && text[at] >= U'0' && text[at] <= U'9'; };
    return (i > 0 && isDigitAt(i - 1)) || isDigitAt(i + 1);
}

}  // namespace game
