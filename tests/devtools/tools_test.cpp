/*
 * Runs the content tools by name on a private copy of the content, then restarts the engine and
 * reads the result back through the game's own loaders. Input files are written to the data
 * folder, which also holds the copy, so a tool's whole effect stays within one test. Use() ties
 * this together: it runs the tool, restarts, checks the content and returns the tool's message. A
 * tool that throws skips the restart and the check.
 */
#include "devtools/tools/tools.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "devtools/tools/content_document.h"
#include "engine/core/log.h"
#include "engine/io/data_files.h"
#include "foundation/content/content.h"
#include "foundation/data/data_base.h"
#include "foundation/services/game_services.h"
#include "foundation/text/texts.h"
#include "progression/league/league_rewards.h"
#include "progression/nicknames/nickname_settings.h"
#include "progression/quests/quest_catalogue.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// The tools work on a copy of the content, which the game then loads.
class Tools : public test::EngineTest {
protected:
    Tools() {
        const std::string copy = Options.DataFolder + "/content";
        // The copy must exist before ContentFolder points to it. As it lies inside the data
        // folder, the data file functions reach it too, under "content/".
        std::filesystem::copy(Options.ContentFolder + "/", copy, std::filesystem::copy_options::recursive);
        Options.ContentFolder = copy;
    }

    std::string Use(const std::string& name, std::vector<std::string> arguments = {}) {
        // Import tools read from the data folder, so any arguments passed for them are replaced.
        if (name.starts_with("import")) arguments = {Options.DataFolder};
        std::string answer =
            std::ranges::find(ContentTools(), name, &Tool::Name)->Run({Options.ContentFolder, arguments});
        // Without the restart the game would go on with the content it loaded before the tool ran.
        Restart();
        CheckContent();
        return answer;
    }

    static std::string Lines(int count, const std::string& line) {
        std::string lines;
        while (count-- > 0) lines += line + "\n";
        return lines;
    }
};

TEST_F(Tools, ImportedNamesReachTheQuestsTexts) {
    engine::WriteDataFile("cars.txt", Lines(11, "موتور"));
    engine::WriteDataFile("obstacles.txt", Lines(18, "مانع"));
    // The file mixes a byte order mark, stray spaces, Windows line ends and an empty line. Type 0
    // must still find the first name, and type 2 the one after the gap.
    engine::WriteDataFile("passengers.txt", "\xEF\xBB\xBF  خاله \r\n\r\nدایی\r\n" + Lines(11, "عمو"));
    Use("import-quest-names");
    EXPECT_NE((Quest{QuestType::PickUpSpecificPassenger, {1, 0}}).GetDescriptionText().find(Display(" خاله ")),
              std::string::npos);
    EXPECT_NE((Quest{QuestType::PickUpSpecificPassenger, {1, 2}}).GetDescriptionText().find(Display("دایی")),
              std::string::npos);
}

TEST_F(Tools, NicknamesGrowByHalfUntilTheyAreCalculated) {
    engine::WriteDataFile("nicknames.txt", "یک\nدو\n\nچهار");
    EXPECT_EQ(Use("import-nicknames"), "3 nicknames imported.");
    const int step = NickNameSettings::Instance().firstLevelUpPoints;
    // Whole numbers round down after each growth, so the order of the operations matters: a step
    // of 5 gives 7, then 10, where 5 * 9 / 4 would give 11.
    EXPECT_EQ(NickNameSettings::Instance().nicknames.at(2).points, step * 3 / 2 * 3 / 2);
    EXPECT_EQ(NickNameSettings::Instance().nicknames.at(2).title, Display("چهار"));
    Use("calculate-nicknames");
    // For a step of 5 this is 12, against 10 before the calculation.
    EXPECT_EQ(NickNameSettings::Instance().nicknames.at(2).points, 2 * step + 2);
}

TEST_F(Tools, NewspaperBlocksBecomeAlternatives) {
    // The lines between - and + become one item joined by |, and each of the other eight is an
    // item of its own, which makes nine.
    engine::WriteDataFile("newspaper.txt", "-\nنو\nکهنه\n+\n" + Lines(8, "تمیز"));
    EXPECT_EQ(Use("import-newspaper"), "9 item(s) added successfully.");
    EXPECT_EQ(Json::Load("newspaper.json")["descs"].Items().at(0).As<std::string>(), "نو|کهنه");
}

TEST_F(Tools, ABadFileIsNamedWithItsLineAndChangesNothing) {
    const struct {
        const char *Tool, *File, *Bytes, *Changed, *Fault;
    } cases[] = {
        {"import-nicknames", "other.txt", "", "nicknames.json", "nicknames.txt: cannot be read"},
        {"import-nicknames", "nicknames.txt", "ok\n\xE3\xC7\n", "nicknames.json", "nicknames.txt:2: not UTF-8"},
        {"import-newspaper", "newspaper.txt", "a\n-\nb\n-\nc\n+\n", "newspaper.json", "newspaper.txt:2: this block"},
        {"import-quest-names", "cars.txt", "a\nb\n", "quest_kinds.json", "cars.txt:2: ends early"},
    };
    for (const auto& [tool, file, bytes, changed, fault] : cases) {
        engine::WriteDataFile(file, bytes);
        // This is read before the tool runs, so that a half-written result would differ from it
        // afterwards.
        const auto before = engine::ReadDataFile(std::string("content/") + changed);
        try {
            Use(tool);
            // This records a failure without throwing, so the handler below doesn't take it for
            // the tool's error.
            ADD_FAILURE() << "accepted: " << fault;
        } catch (const engine::FatalError& error) {
            EXPECT_NE(std::string(error.what()).find(fault), std::string::npos) << error.what();
        }
        EXPECT_EQ(engine::ReadDataFile(std::string("content/") + changed), before);
    }
}

TEST_F(Tools, QuestsOfOneFamilyAreMovedApart) {
    EXPECT_EQ(Use("find-repetitive-quests"), "No repetetive quests found.");
    const auto quests = QuestCatalogue::Shipped().quests;
    // The catalogue is held as a copy, so this index refers to the order before the swap.
    const auto twin = std::ranges::find(quests, QuestType::CoverDistanceOneGame, &Quest::type) - quests.begin();
    Use("swap-quests", {"1", std::to_string(twin)});
    // The finder also repairs: it reports one repeat before its work and none after it.
    EXPECT_EQ(Use("find-repetitive-quests"), "Found 1 repetetive quests before, no after ()");
    EXPECT_THROW(Use("swap-quests", {"0", "9999"}), engine::FatalError);
}

TEST_F(Tools, LeagueContestsOfTheFastBandsAndJumpsAreMadeAfreshAsTheGameMakesThem) {
    {
        ContentDocument league(Options.ContentFolder, "league.json");
        league["LeagueMatchs"][12]["Type"] = "JumpAll";
        league.Save();
    }
    Restart();
    // The expected result is made from the same file before the tool overwrites it, so both start
    // from equal contests.
    auto inGame = Json::Load("league.json").As<LeagueSettings>();
    inGame.CreateLeagueMatches();
    Use("create-league-matches");
    const auto contests = Json::Load("league.json").As<LeagueSettings>().LeagueMatchs;

    ASSERT_EQ(contests.size(), inGame.LeagueMatchs.size());
    for (int i = 0; i < std::ssize(contests); ++i) {
        const auto& contest = contests[i];
        // Both ends belong to the range. Contests outside it must keep at least one of their
        // titles.
        const bool made = i >= ToInt(LeagueType::TotalDistanceOverSpeed40Match) && i <= ToInt(LeagueType::JumpMatch);
        // A contest that already had its type loses its titles too.
        EXPECT_EQ(contest.FarsiTitle.empty() && contest.AlertTitle.empty(), made) << i;
        if (made) {
            EXPECT_EQ(ToInt(contest.Type), i);
        }
        const auto& same = inGame.LeagueMatchs[i];
        // Only these four fields are compared, entry by entry.
        EXPECT_EQ(std::tie(contest.Name, contest.Type, contest.FarsiTitle, contest.AlertTitle),
                  std::tie(same.Name, same.Type, same.FarsiTitle, same.AlertTitle))
            << i;
    }
}

TEST_F(Tools, TheGameStillLoadsAfterTheOtherCommands) {
    for (const Tool& tool : ContentTools()) {
        // Tools that need arguments are left out. The others build on each other's results, as the
        // content isn't put back between them.
        if (tool.Arguments.empty() && tool.Name != "duplicate-first-bike") Use(tool.Name);
    }
    AddGameServices(Root());
    const CarItem& bike = DataBase::Instance().Car.back();
    // The limits let BodyStrong lie from 0.001 below RangePower to 0.051 above it.
    EXPECT_NEAR(bike.BodyStrong, bike.Driving.RangePower + 0.025f, 0.026f);
    // A RangePower of 0.5, for example, calls for a top speed of 27.5.
    EXPECT_NEAR(bike.Driving.MaxSpeed, 25 + 5 * bike.Driving.RangePower, 0.001f);
    EXPECT_EQ((Quest{QuestType::PickUpPassengers, {2}}).GetDescriptionText().find(Display("مسافر")), std::string::npos);
}

}  // namespace
}  // namespace game
