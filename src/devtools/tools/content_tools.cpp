/*
 * Holds the command-line tools that import, derive, check and rearrange the game's content files.
 * A tool takes a ToolCall, opens the documents it needs from the content folder, changes them in
 * memory, saves, and returns the text to show, which may be empty. Faults are thrown, mostly
 * through Require and before Save, so a failed run leaves its file untouched. ContentTools is the
 * table that ties the command names to these functions.
 */
#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "devtools/tools/content_document.h"
#include "devtools/tools/text_import.h"
#include "devtools/tools/tools.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/utf8.h"
#include "foundation/data/car_item.h"
#include "foundation/data/enum_names.h"
#include "foundation/data/road_kinds.h"
#include "progression/league/league_rewards.h"
#include "progression/nicknames/nickname_settings.h"
#include "progression/quests/quest_catalogue.h"

namespace game {
namespace {

using Value = ContentDocument::Value;

constexpr const char* kBikes = "catalogue/bikes.json";
constexpr const char* kPeople = "catalogue/people.json";
constexpr const char* kAccessories = "catalogue/accessories.json";
constexpr const char* kQuests = "quests.json";
constexpr const char* kQuestKinds = "quest_kinds.json";
constexpr const char* kNicknames = "nicknames.json";

void Require(bool holds, const std::string& fault) {
    if (!holds) throw engine::FatalError(fault);
}

/// Short in the file, where a float's own digits would run on.
double Tidy(float value) { return std::round(value * 1000.0) / 1000; }

// Importers. The content holds ordinary Persian, which is shaped when the game loads it.

std::string ImportQuestNames(const ToolCall& call) {
    const struct {
        const char* File;
        const char* Field;
        int Needed;
    } lists[] = {{"cars.txt", "carNames", kEnumCount<CarType>},
                 {"passengers.txt", "passengerNames", kEnumCount<PassengerType>},
                 {"obstacles.txt", "obstacleNames", kEnumCount<ObstacleType>}};
    ContentDocument kinds(call.ContentFolder, kQuestKinds);
    for (const auto& [file, field, needed] : lists) {
        const std::string path = call.Arguments[0] + "/" + file;
        const std::vector<std::string> names = ReadTrimmedLines(path);
        // Blank lines count as names here, and lines beyond the needed number are kept. The fault
        // names the last line that was read.
        Require(std::ssize(names) >= needed,
                fmt::format("{}:{}: ends early; {} lines are needed", path, names.size(), needed));
        kinds[field] = names;
    }
    kinds.Save();
    return {};
}

// Replaces all the rungs, which must not be empty, since the last one sets the points beyond the
// top. Those are only ever raised, to at least twice the last rung: with a last rung of 300, a
// stored 500 becomes 600 and a stored 1000 stays.
void SaveLadder(ContentDocument& ladder, const std::vector<ImportedNickname>& rungs) {
    ladder["nicknames"] = Value::array();
    for (const auto& [title, points] : rungs) ladder["nicknames"].push_back({{"title", title}, {"points", points}});
    Value& beyondTheTop = ladder["lastNickname"].at("points");
    beyondTheTop = std::max(beyondTheTop.get<int>(), engine::SaturatingAdd(rungs.back().Points, rungs.back().Points));
    ladder.Save();
}

std::string ImportNicknames(const ToolCall& call) {
    ContentDocument ladder(call.ContentFolder, kNicknames);
    const std::string path = call.Arguments[0] + "/nicknames.txt";
    const auto rungs = ReadNicknames(path, ladder["firstLevelUpPoints"]);
    // This has to come before the next check, which reads the last rung.
    Require(!rungs.empty(), path + ":1: has no nickname");
    // ReadNicknames adds with saturation, so a ladder that grew too long shows up as a last rung
    // at INT_MAX.
    Require(rungs.back().Points < INT_MAX, path + ": has so many lines that the points overflow");
    SaveLadder(ladder, rungs);
    return fmt::format("{} nicknames imported.", rungs.size());
}

// Keeps the titles and their order and takes new points from NickNameSettings::calculate, so any
// points already in the file are ignored.
std::string CalculateNicknames(const ToolCall& call) {
    ContentDocument ladder(call.ContentFolder, kNicknames);
    NickNameSettings settings{.firstLevelUpPoints = ladder["firstLevelUpPoints"]};
    for (const Value& rung : ladder["nicknames"])
        settings.nicknames.push_back({rung.is_object() ? rung.at("title") : rung});
    Require(!settings.nicknames.empty(), "there are no nicknames");
    settings.calculate();
    std::vector<ImportedNickname> rungs;
    for (const auto& [title, points] : settings.nicknames) rungs.push_back({title, points});
    SaveLadder(ladder, rungs);
    return {};
}

std::string ImportNewspaper(const ToolCall& call) {
    ContentDocument paper(call.ContentFolder, "newspaper.json");
    const std::string path = call.Arguments[0] + "/newspaper.txt";
    const std::vector<std::string> entries = ReadNewspaperEntries(path);
    // The paper's own `combineItems` sets the least number of entries, so raising it there also
    // raises what an import must supply.
    const int needed = paper["combineItems"];
    Require(std::ssize(entries) >= needed, fmt::format("{}: needs at least {} entries", path, needed));
    paper["descs"] = entries;
    paper.Save();
    return fmt::format("{} item(s) added successfully.", entries.size());
}

std::string ExportTips(const ToolCall& call) {
    ContentDocument texts(call.ContentFolder, "texts/shell.json");
    return fmt::format("{}\n", fmt::join(texts["tips"].get<std::vector<std::string>>(), "\n"));
}

// The catalogue

template <void (*Change)(Value& bike, const Value& first, engine::RandomSource& random)>
std::string ForEachBike(const ToolCall& call) {
    ContentDocument bikes(call.ContentFolder, kBikes);
    engine::RandomSource random;
    // A copy, not a reference: the loop also changes the first bike, and the later ones must still
    // see it as it was. An empty list throws here.
    const Value first = bikes["Car"].at(0);
    for (Value& bike : bikes["Car"]) Change(bike, first, random);
    bikes.Save();
    return {};
}

// One random bar fills all four fields. With a RangePower of 0.6 it lies between 0.6 and 0.65, or
// between 0.65 and 0.7 if MyType starts with a P, and it never exceeds 1. A second run draws anew
// from RangePower and does not add to the earlier bars.
void CalcuteCarDetail(Value& bike, const Value&, engine::RandomSource& random) {
    const float least = bike.at("MyType").get<std::string>().starts_with('P') ? 0.05f : 0;
    const float bar =
        std::min(1.0f, bike.at("Driving").at("RangePower").get<float>() + random.Range(least, least + 0.05f));
    for (const char* field : {"MaxSpeed", "AccelerationTime", "BrakeTime", "BodyStrong"}) bike[field] = Tidy(bar);
}

void SetTurnOffRandomToCars(Value& bike, const Value& first, engine::RandomSource&) {
    bike["TurningOffCurve"] = first.at("TurningOffCurve");
}

// RangePower is the only input, so hand-made changes to the seven fields below are lost. The
// update leaves the other fields of Driving alone, and those already present keep their places in
// the file.
void CalcuteDriving(Value& bike, const Value&, engine::RandomSource&) {
    Value& driving = bike.at("Driving");
    DrivingParameters derived{.RangePower = driving.at("RangePower")};
    derived.Calcute();
    driving.update({{"MinSpeed", Tidy(derived.MinSpeed)},
                    {"MaxSpeed", Tidy(derived.MaxSpeed)},
                    {"RangeLevelSpeed", Tidy(derived.RangeLevelSpeed)},
                    {"GasAddTime", Tidy(derived.GasAddTime)},
                    {"BrakeReduceSpeedTime", Tidy(derived.BrakeReduceSpeedTime)},
                    {"IdleReduceSpeedTime", Tidy(derived.IdleReduceSpeedTime)},
                    {"StartChance", Tidy(derived.StartChance)}});
}

// Overwrites the last bike completely, so a blank entry has to be appended to the file first if
// that bike is to be kept.
std::string menu_DuplicatePride(const ToolCall& call) {
    ContentDocument bikes(call.ContentFolder, kBikes);
    bikes["Car"].back() = bikes["Car"].at(0);
    bikes.Save();
    return "The last bike is now a copy of the first; give it its own Name and MyType.";
}

// Gathers copies, which stay valid after the three documents are gone. It reads the files from
// disk, so a caller with unsaved changes must save them first. Decorations are nested by kind, and
// each of their levels counts as one item.
std::vector<Value> StoreItems(const std::string& folder) {
    ContentDocument bikes(folder, kBikes), people(folder, kPeople), accessories(folder, kAccessories);
    std::vector<Value> items;
    const auto add = [&items](const Value& list) { items.insert(items.end(), list.begin(), list.end()); };
    for (const Value* list : {&bikes["Car"], &people["Drivers"], &accessories["Musics"], &accessories["Horns"]})
        add(*list);
    for (const Value& kind : accessories["Decorations"]) add(kind.at("Levels"));
    return items;
}

std::string FindLonggestTitle(const ToolCall& call) {
    ContentDocument accessories(call.ContentFolder, kAccessories);
    for (Value& track : accessories["Musics"]) track.erase("OfferTitle");
    for (Value& horn : accessories["Horns"]) {
        horn["OfferTitle"] = Value::array({"بوق " + horn.at("FarsiName").get<std::string>()});
    }
    // StoreItems opens the accessories again, so the new offer titles must be on disk by now.
    accessories.Save();

    std::vector<std::string> titles;
    for (const Value& item : StoreItems(call.ContentFolder)) {
        titles.push_back(item.at("FarsiName"));
        for (const Value& title : item.value("OfferTitle", Value::array())) titles.push_back(title);
    }
    // Length is counted in characters, not bytes. Among titles of equal length the first one wins.
    return "Longest :" +
           std::ranges::max(titles, {}, [](const auto& title) { return engine::DecodeUtf8(title).size(); });
}

std::string CoinAndNumberOfStoreItems(const ToolCall& call) {
    const std::vector<Value> items = StoreItems(call.ContentFolder);
    std::int64_t coins = 0;
    // An item without a price adds 0 to the coins but still counts as an item. The sum has 64
    // bits, so many large prices do not overflow it.
    for (const Value& item : items) coins += item.value("Price", 0);
    return fmt::format("StoreItems - Count : {} Coins :{}", items.size(), coins);
}

// Quests

std::string FindBadQuests(const ToolCall& call) {
    ContentDocument book(call.ContentFolder, kQuests);
    std::string lines;
    for (std::size_t i = 0; i < book["quests"].size(); ++i) {
        // A missing `param` and an empty one are treated alike. The printed position counts from
        // 0, as swap-quests expects it.
        if (book["quests"][i].value("param", Value::array()).empty()) lines += fmt::format("Quest {} is bad\n", i);
    }
    return lines;
}

/// The positions of the entries that are of one family with the entry before.
std::vector<std::size_t> Repeats(const Value& quests) {
    const auto typeAt = [&quests](std::size_t i) {
        const auto type = ParseEnum<QuestType>(quests[i].at("type").get<std::string>());
        Require(type.has_value(), fmt::format("{}: quests[{}].type: unknown", kQuests, i));
        return *type;
    };
    std::vector<std::size_t> repeats;
    for (std::size_t i = 1; i < quests.size(); ++i) {
        if (Quest::IsThisQuestsFromAFamily(typeAt(i - 1), typeAt(i))) repeats.push_back(i);
    }
    return repeats;
}

// Tries up to 20 random swaps for each repeat and keeps one only if the whole list then has fewer
// repeats, so their number never grows. With families A A B C A, swapping positions 1 and 2 gives
// A B A C A and is kept. Swapping 1 and 3 gives A C B A A, which still has one repeat, and is
// undone. The order is saved even if some repeats remain.
std::string FindRepetetiveQuests(const ToolCall& call) {
    constexpr int kTries = 20;
    ContentDocument book(call.ContentFolder, kQuests);
    Value& quests = book["quests"];
    const std::vector<std::size_t> before = Repeats(quests);
    if (before.empty()) return "No repetetive quests found.";

    engine::RandomSource random;
    std::string lines;
    for (const std::size_t repeat : before) {
        // Counted afresh, since an earlier swap may already have cured this repeat or moved
        // others.
        const std::vector<std::size_t> now = Repeats(quests);
        bool parted = std::ranges::count(now, repeat) == 0;
        for (int tried = 0; tried < kTries && !parted; ++tried) {
            Value& other = quests[random.Index(quests)];
            quests[repeat].swap(other);
            parted = Repeats(quests).size() < now.size();
            if (!parted) quests[repeat].swap(other);
        }
        if (!parted) lines += "error in loop\n";
    }
    book.Save();
    const std::vector<std::size_t> after = Repeats(quests);
    return lines + fmt::format("Found {} repetetive quests before, {} after ({})", before.size(),
                               after.empty() ? "no" : std::to_string(after.size()), fmt::join(after, ","));
}

std::string SwapQuests(const ToolCall& call) {
    ContentDocument book(call.ContentFolder, kQuests);
    // Accepts only a whole number within the list. "12x" fails because the parse stops before the
    // end of the word, and "-1" because an unsigned parse takes no sign.
    const auto entry = [&book](const std::string& word) -> Value& {
        std::size_t index = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), index);
        Require(error == std::errc() && *end == '\0' && index < book["quests"].size(), "there is no quest " + word);
        return book["quests"][index];
    };
    entry(call.Arguments[0]).swap(entry(call.Arguments[1]));
    book.Save();
    return {};
}

/// Puts the test slots on the first entry at which the points so far are not negative, and the two after it.
template <bool OnlyIfNeeded>
std::string FixQuests(const ToolCall& call) {
    ContentDocument book(call.ContentFolder, kQuests);
    int first = 0;
    std::int64_t points = 0;
    for (const Value& quest : book["quests"]) {
        // With xp of -5, 2 and 4 the sums are -5, -3 and 1, so `first` is 2 and the slots become
        // 2, 3 and 4.
        if ((points += quest.at("xp").get<int>()) >= 0) break;
        ++first;
    }
    Value& slots = book["currentQuestIndexes"];
    // Leaves the slots alone only when `first` is 0 and no slot is negative. Without OnlyIfNeeded
    // the old slots are not read at all.
    if (OnlyIfNeeded && std::min(0, std::ranges::min(slots.get<std::array<int, kQuestSlots>>())) >= first) return {};
    slots = {first, first + 1, first + 2};
    book.Save();
    return {};
}

std::string ReplaceQuestWords(const ToolCall& call) {
    constexpr std::pair<std::string_view, std::string_view> kWords[] = {{"مسافر", "بار"},       {"ماشین", "موتور"},
                                                                        {"ﺮﻓﺎﺴﻣ", "ﺭﺎﺑ"},       {"ﻦﻴﺷﺎﻣ", "ﺭﻮﺗﻮﻣ"},
                                                                        {"ﻮﺘﻨﯿﺷﺎﻣ", "ﻮﺗﺭﻮﺗﻮﻣ"}, {"ﺖﻨﯿﺷﺎﻣ", "ﺕﺭﻮﺗﻮﻣ"}};
    ContentDocument kinds(call.ContentFolder, kQuestKinds);
    for (Value& kind : kinds["kinds"]) {
        Value& entry = kind.at("descText");
        auto& text = (entry.is_object() ? entry.at("display") : entry).get_ref<std::string&>();
        for (const auto& [from, to] : kWords) {
            // Searches from the start until the word is gone. This ends only because no
            // replacement contains the word it replaces, a rule that any new pair must keep.
            for (std::size_t at; (at = text.find(from)) != std::string::npos;) text.replace(at, from.size(), to);
        }
    }
    kinds.Save();
    return {};
}

// The league

/// Puts the game's blank contests of the speed bands and of jumping in their places, each waiting for its titles. A
/// contest's name is its type in the file.
std::string CreateLeagueMatches(const ToolCall& call) {
    const std::vector<LeagueSettings::LeagueMatch> created = LeagueSettings::NewLeagueMatches();
    ContentDocument league(call.ContentFolder, "league.json");
    Value& contests = league["LeagueMatchs"];
    // Takes the last created contest to have the highest type; if that type were 9, the file would
    // need 10 entries. The check comes before the writes because indexing past the end of a JSON
    // array would fill it up with nulls.
    const int needed = ToInt(created.back().Type) + 1;
    Require(std::ssize(contests) >= needed,
            fmt::format("league.json: LeagueMatchs: needs at least {} entries", needed));
    for (const LeagueSettings::LeagueMatch& contest : created) {
        // Replaces the whole entry, so fields other than these three are dropped. Contests of
        // types that were not created stay as they are.
        contests[ToInt(contest.Type)] = {
            {"Type", NameOf(contest.Type)}, {"FarsiTitle", contest.FarsiTitle}, {"AlertTitle", contest.AlertTitle}};
    }
    league.Save();
    return {};
}

}  // namespace

// The table is static, so the returned span stays valid until the program ends. The functions
// index Arguments directly, so the argument names listed for a tool must match in number and order
// what its function reads.
std::span<const Tool> ContentTools() {
    static const Tool kTools[] = {
        {"import-quest-names",
         {"FOLDER"},
         "Reads cars.txt, passengers.txt and obstacles.txt into the quests' word lists",
         ImportQuestNames},
        {"import-nicknames", {"FOLDER"}, "Reads nicknames.txt into the ladder", ImportNicknames},
        {"import-newspaper", {"FOLDER"}, "Reads newspaper.txt into the adverts' phrases", ImportNewspaper},
        {"calculate-nicknames", {}, "Gives the ladder evenly growing steps", CalculateNicknames},
        {"export-tips", {}, "Prints the loading tips", ExportTips},
        {"calculate-bike-bars",
         {},
         "Sets each bike's shop bars a little above its power class",
         ForEachBike<CalcuteCarDetail>},
        {"calculate-driving",
         {},
         "Derives each bike's speeds and times from its power class",
         ForEachBike<CalcuteDriving>},
        {"share-stall-curve",
         {},
         "Gives every bike the stalling curve of the first",
         ForEachBike<SetTurnOffRandomToCars>},
        {"duplicate-first-bike", {}, "Makes the last bike a copy of the first", menu_DuplicatePride},
        {"find-longest-title",
         {},
         "Resets the offer titles of tracks and horns, and prints the longest title",
         FindLonggestTitle},
        {"count-store-items", {}, "Counts the store's items and adds up their prices", CoinAndNumberOfStoreItems},
        {"find-bad-quests", {}, "Lists the quests that have no target", FindBadQuests},
        {"find-repetitive-quests", {}, "Moves neighbouring quests of one family apart", FindRepetetiveQuests},
        {"swap-quests", {"A", "B"}, "Swaps two quests, counted from 0", SwapQuests},
        {"fix-quests", {}, "Puts the test mode's slots on the first quests that are worth points", FixQuests<false>},
        {"guess-quests", {}, "As fix-quests, but only when the slots need it", FixQuests<true>},
        {"create-league-matches",
         {},
         "Makes the contests from the first one over 40 to the one of jumps blank contests of their types, in order",
         CreateLeagueMatches},
        {"cargo-quest-texts",
         {},
         "Rewrites the quests' descriptions to speak of loads instead of passengers",
         ReplaceQuestWords},
    };
    return kTools;
}

}  // namespace game
