/*
 * Checks enum names, typed JSON reads and the game's own content, on good and on broken input. The
 * JSON tests parse short texts into Sample, whose Read gives each field its range or fallback, and
 * ErrorOf turns a FatalError into a text to compare. BrokenContent does the same for a whole
 * start: it spoils one file in a copy of the content folder and expects AddGameServices to stop
 * with the file and field named. CatalogueContent reads the real catalogue and holds it to rules
 * that the game's texts depend on.
 */
#include "foundation/content/content.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "foundation/data/data_base.h"
#include "foundation/data/road_kinds.h"
#include "foundation/text/strings.h"
#include "services_fixture.h"

namespace game {
namespace {

struct Sample {
    int Count;
    CarType Model;
    Color Tint;
    engine::Curve Shape;

    static Sample Read(const Json& json) {
        // Count has no fallback, so leaving it out is an error, while the other three may be
        // absent. A fallback does not excuse a wrong value: the Model "Cart" still fails below.
        return {json["Count"].Between(1, 9), json["Model"].Or(CarType::Rex), json["Tint"].Or(Color{}),
                json["Shape"].Or(engine::Curve{})};
    }
};

std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const engine::FatalError& error) {
        return error.what();
    }
    return "no error";
}

// The gap at 1 catches code that treats the values as an unbroken run: 1 has no enumerator, so it
// is named by its digits and does not convert from an int.
enum class Gapped { Zero, Two = 2, Three };

TEST(EnumNames, FollowTheDeclaration) {
    EXPECT_EQ(NameOf(CarType::Suzuki250), "Suzuki250");
    EXPECT_EQ(ParseEnum<CarType>("HondaSport"), CarType::HondaSport);
    EXPECT_EQ(ParseEnum<CarType>("Hond"), std::nullopt);
    EXPECT_EQ(SnakeNameOf(PassengerType::PesarBache_m), "pesar_bache_m");
    EXPECT_EQ(SnakeNameOf(PassengerType::New_Girl), "new_girl");

    EXPECT_EQ(AllOf<Gapped>(), (std::array{Gapped::Zero, Gapped::Two, Gapped::Three}));
    EXPECT_EQ(NameOf(Gapped::Three), "Three");
    EXPECT_EQ(NameOf(static_cast<Gapped>(1)), "1");
    EXPECT_EQ(EnumFromInt<Gapped>(1), std::nullopt);
    EXPECT_EQ(ParseEnum<Gapped>("Two"), Gapped::Two);
    EXPECT_EQ(Json::Parse(R"({"At": "Three"})", "a.json")["At"].As<Gapped>(), Gapped::Three);
}

TEST(Json, ReadsTypedFields) {
    const Sample sample = Json::Parse(R"({"Count": 2, "Tint": "#FFC21A", "Shape": [[0, 0], [4, 8]]})", "a.json");
    EXPECT_EQ(sample.Count, 2);
    EXPECT_EQ(sample.Model, CarType::Rex);
    EXPECT_EQ(sample.Tint, Rgb(0xFFC21A));
    // The curve goes from 0 at time 0 to 8 at time 4, so at time 1 it has risen by 8 / 4 = 2.
    EXPECT_FLOAT_EQ(engine::Evaluate(sample.Shape, 1), 2);
}

TEST(Json, ErrorsNameTheFileAndTheField) {
    // The count 4294967297 is 2^32 + 1, which would pass as a valid 1 if it were cut to 32 bits
    // before the range check.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"Count": 1}, {}])", "a.json: [1].Count: the field is missing"},
        {R"([{"Count": 1.5}])", "a.json: [0].Count: expected a whole number"},
        {R"([{"Count": 10}])", "a.json: [0].Count: expected at most 9"},
        {R"([{"Count": 4294967297}])", "a.json: [0].Count: the number is too large"},
        {R"([{"Count": 1, "Model": "Cart"}])", "a.json: [0].Model: expected one of Honda, Comex"},
        {R"([{"Count": 1, "Tint": "#12345G"}])", "a.json: [0].Tint: expected a colour"},
        {R"([{"Count": 1, "Shape": [[1, 0], [1, 2]]}])", "a.json: [0].Shape[1]: the times must rise"},
        {"[\n{", "a.json: parse error at line 2"},
    };
    for (const auto& [text, expected] : cases) {
        const std::string error = ErrorOf([text = text] { Json::Parse(text, "a.json").As<std::vector<Sample>>(); });
        EXPECT_TRUE(error.starts_with(expected)) << error;
    }
}

using BrokenContent = test::EngineTest;

TEST_F(BrokenContent, StopsTheStart) {
    struct Case {
        const char *File, *What, *With, *Error;
    };
    const Case cases[] = {
        // Nothing reads these two at the start, and they are checked all the same.
        {"services.json", "\"gifts\": \"\"", "\"gifts\": 1", "services.json: gifts: expected a text"},
        {"texts/calendar.json", "\"ﻪﻌﻤﺟ\"", "5", "texts/calendar.json: Friday.display: expected a text"},
        {"catalogue/bikes.json", "\"MyType\"", "\"CashPrice\": true, \"MyType\"", "catalogue/bikes.json: Car: no bike"},
        // A surface that the road cannot lay, as after a rename on one side only.
        {"maps.json", "\"Cobbles\"", "\"MapTextureStone\"",
         "maps.json: Maps[1].TextureName: there is no road surface \"MapTextureStone\""},
    };
    const std::string original = Options.ContentFolder;
    // The edits go into a copy below the data folder, so the real content stays as it is and can
    // serve as the source for each case.
    Options.ContentFolder = Options.DataFolder + "/content";
    for (const auto& [file, what, with, expected] : cases) {
        using std::filesystem::copy_options;
        // Copying everything again overwrites the file that the previous case spoiled, so one file
        // is wrong at a time.
        std::filesystem::copy(original, Options.ContentFolder,
                              copy_options::recursive | copy_options::overwrite_existing);
        std::ostringstream text;
        text << std::ifstream(original + "/" + file).rdbuf();
        std::ofstream(Options.ContentFolder + "/" + file) << ReplaceAll(text.str(), what, with);
        Restart();
        const std::string error = ErrorOf([] { AddGameServices(engine::SceneTree().Lasting()); });
        EXPECT_TRUE(error.starts_with(expected)) << error;
    }
}

using CatalogueContent = test::ServicesTest;

TEST_F(CatalogueContent, AgreesWithWhatTheTextsPromise) {
    const DataBase& catalogue = DataBase::Instance();
    const CarItem& fastest =
        *std::ranges::max_element(catalogue.Car, {}, [](auto& car) { return car.Driving.MaxSpeed; });
    for (const CarItem& car : catalogue.Car) {
        EXPECT_TRUE(car.IsSoldSecondHand() && !car.NotAvailbleToPurchase) << car.Name;
        EXPECT_LE(car.Price, 600'000) << "a counter-offer could not top the buyer's";
        // Comparing addresses lets a single bike carry the mark. If two share the top speed,
        // max_element gives the first, and the second must not be marked.
        EXPECT_EQ(car.IsFastestCar, &car == &fastest) << car.Name;
    }
    for (const auto& kind : catalogue.DecorationBases) {
        // The first level is left out of the check. subspan(1) needs each kind to have at least
        // one level.
        for (const auto& level : std::span(kind.Levels).subspan(1)) EXPECT_FLOAT_EQ(level.Ratio, 0.05f) << level.Name;
    }
}

}  // namespace
}  // namespace game
