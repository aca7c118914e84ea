/*
 * Checks the text helpers with tables of inputs and outputs: letters get their joined shapes,
 * lines are put into the left-to-right order in which they are drawn, and numbers, durations and
 * line breaks are written out. Display combines shaping and reordering, and keeps numbers, Latin
 * words and placeholders readable. Text looks up a key and yields text in that same display form.
 */
#include "foundation/storage/bitwise_flag.h"
#include "foundation/text/math_helper.h"
#include "foundation/text/persian_char.h"
#include "foundation/text/texts.h"
#include "support/engine_test.h"

namespace game {
namespace {

// Three Behs in a row take the initial, medial and final forms FE91, FE92 and FE90; a lone one is
// FE8F. Lam followed directly by Alef becomes one ligature, so two letters yield one character.
TEST(PersianChar, ShapesEachLetterByItsNeighbours) {
    const std::pair<std::u32string, std::u32string> cases[] = {
        {U"\u0628", U"\uFE8F"},
        {U"\u0628\u0628\u0628", U"\uFE91\uFE92\uFE90"},
        {U"\u0628\u062F\u0628", U"\uFE91\uFEAA\uFE8F"},  // Dal joins only backwards.
        {U"\u0644\u0627", U"\uFEFB"},
        {U"\u0628\u0644\u0622", U"\uFE91\uFEF6"},
        {U"\u0644\u064E\u0627", U"\uFEDF\u064E\uFE8E"},  // A diacritic keeps the join but prevents the ligature,
        {U"\u0628\u064B\u0628", U"\uFE8F\u064B\uFE8F"},  // and a tanween breaks the join.
        {U"\u0664\u0621a", U"\u0664\uFE80a"},
    };
    for (const auto& [logical, shaped] : cases) EXPECT_EQ(PersianChar::reshape(logical), shaped);
}

// GetText also turns Latin round and leaves brackets as they are, unlike Display: "(c]" becomes
// "]c(".
TEST(PersianChar, ReversesAllButNumbers) {
    EXPECT_EQ(PersianLang::GetText("جمعه 12/5"), "12/5 ﻪﻌﻤﺟ");
    EXPECT_EQ(PersianLang::GetText("a-b (c]"), "]c( b-a");
    EXPECT_EQ(PersianLang::GetText(""), "");
}

// "1 2" becomes "2 1" because the space separates two numbers, while "1,500" is one number and
// stays whole. The zero-width non-joiner breaks the join and leaves no character. Text already in
// presentation forms, as in the last row, must come back unchanged.
TEST(Display, KeepsWhatReadsForwardsAndTheOrderOfLines) {
    const std::pair<const char*, const char*> cases[] = {
        {"جمعه 1,500 و 02:05.", ".02:05 ﻭ 1,500 ﻪﻌﻤﺟ"},
        {"جمعه Ali Reza!", "!Ali Reza ﻪﻌﻤﺟ"},
        {"{0} و {1}/{12}", "{1}/{12} ﻭ {0}"},
        {"1 2", "2 1"},
        {"-5 و 7%", "%7 ﻭ -5"},
        {"(جمعه) «و»", "«ﻭ» (ﻪﻌﻤﺟ)"},
        {"\u0628\u200C\u0628", "\uFE8F\uFE8F"},
        {"جمعه\n\nشنبه", "ﻪﻌﻤﺟ\n\nﻪﺒﻨﺷ"},
        {".ﻪﻌﻤﺟ 12", ".ﻪﻌﻤﺟ 12"},
    };
    for (const auto& [persian, display] : cases) EXPECT_EQ(Display(persian), display) << persian;
}

TEST(Display, APercentSignStandsLeftOfItsNumber) {
    // Read from right to left, the sign comes after the digits, wherever the number stands.
    const std::pair<const char*, const char*> cases[] = {
        {"{0}٪ بیشتر", "ﺮﺘﺸﯿﺑ ٪{0}"},
        {"با ۵۰٪ تخفیف", "ﻒﯿﻔﺨﺗ ٪۵۰ ﺎﺑ"},
        {"از 10% تا 1,500%", "%1,500 ﺎﺗ %10 ﺯﺍ"},
        {"{0}٪", "٪{0}"},
    };
    for (const auto& [persian, display] : cases) EXPECT_EQ(Display(persian), display) << persian;
}

// The "{0}" that fills {1} is not filled again, and {2}, which has no argument, stays as written.
TEST(Display, PlaceholdersAreFilledOnce) { EXPECT_EQ(FillPlaceholders("{1} {0} {2} {", {"a", "{0}"}), "{0} a {2} {"); }

using Texts = test::EngineTest;

TEST_F(Texts, AnUnknownKeyIsAProblem) {
    EXPECT_EQ(Text("calendar.Friday"), "ﻪﻌﻤﺟ");
    EXPECT_EQ(Text("calendar.Someday"), "calendar.Someday");
    EXPECT_EQ(TakeProblems().size(), 1u);
}

// The sign goes left whether a text uses ٪ or %. In the last row the argument is already in
// display form and must not be reversed again.
TEST_F(Texts, EveryPageShowsAPercentSignLeftOfItsNumber) {
    const std::pair<std::string, std::string> cases[] = {
        {Text("menu.maps.fares", 50), "ﺮﺘﺸﯿﺑ ٪50"},
        {Text("menu.first.discount", 30), "٪30"},
        {Text("repair.percent", 40), "٪40"},
        {Text("repair.left", 40), "ﻩﺪﻧﻮﻣ ٪40"},
        {Text("store.reduction", 25), "ﻒﯿﻔﺨﺗ ٪25"},
        {Text("police.play.percent", 60), "%60"},
        {Text("results.offer", "ﻩﻼﻛ", 10), "ﻩﻼﻛ ﺪﯾﺮﺧ\nﻒﯿﻔﺨﺗ %10 ﺎﺑ "},
    };
    for (const auto& [shown, expected] : cases) EXPECT_EQ(shown, expected);
}

// 3725 is 1 hour, 2 minutes and 5 seconds. Exactly 3600 still reads as 60 minutes, negative time
// is clamped to 00:00, and the Farsi form called with false drops the seconds, so 59 gives an
// empty text.
TEST(MathHelper, WritesNumbersAndDurations) {
    const std::pair<std::string, std::string> cases[] = {
        {MathHelper::GetStringWithComma(999), "999"},
        {MathHelper::GetStringWithComma(-150000), "-150,000"},
        {MathHelper::GetStringWithComma(1234567), "1,234,567"},
        {MathHelper::GetTimeString(3725), "1:2':5\""},
        {MathHelper::GetTimeString(3600), "60':0\""},
        {Tools::TimeToString(125), "02:05"},
        {Tools::TimeToString(-3), "00:00"},
        {Tools::TimeToStringFarsi(3725, false), "ﻪﻘﯿﻗﺩ 2 و ﺖﻋﺎﺳ 1"},
        {Tools::TimeToStringFarsi(59, false), ""},
        {MathHelper::GetLongTimeString(86405), "ﻪﻴﻧﺎﺛ 5 و زور 1"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(MathHelper, BreaksLinesByCharacters) {
    EXPECT_EQ(MathHelper::BreakIntoLines("یک دو سه", 5, true), "سه\nیک دو");
    EXPECT_EQ(MathHelper::BreakIntoLines("lengthy a", 4, false), "\nlengthy\na");

    int count = 0;
    // Six characters hold "aa bb" but not "aa bb cc". The later line of a paragraph comes first
    // while the paragraphs keep their order; the blank line is neither written nor counted.
    EXPECT_EQ(MathHelper::BreakIntoLines("aa bb cc dd\n\nunbreakable", 6, &count), "cc dd\naa bb\nunbreakable\n");
    EXPECT_EQ(count, 3);
}

TEST(BitwiseFlag, MapsFlagsToAnInt) {
    BitwiseFlag flags = BitwiseFlag::FromInt(5);
    EXPECT_EQ(flags.ToString(), "0000000000000000000000000000101=5");
    EXPECT_EQ(BitwiseFlag::FromInt(-1).ToInt(), 0);
    EXPECT_THROW(flags.SetItem(31, true), std::out_of_range);
}

}  // namespace
}  // namespace game
