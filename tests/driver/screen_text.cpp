#include "driver/screen_text.h"

#include <algorithm>
#include <utility>

#include "engine/core/utf8.h"
#include "engine/ui/interface.h"
#include "foundation/text/texts.h"

namespace driver {
namespace {

/// Unicode lists the joined forms of letters in runs: each letter has two or four, one after the other.
struct FormRun {
    char32_t FirstForm;
    std::u32string_view Letters;
    std::string_view FormCounts;
};

constexpr FormRun kFormRuns[] = {
    {0xFE80, U"ءآأؤإئابةتثجحخدذرزسشصضطظعغفقكلمنهوىي", "122224242444442222444444444444444224"},
    {0xFB56, U"پ", "4"},
    {0xFB7A, U"چ", "4"},
    {0xFB8A, U"ژڑکگ", "2244"},
    {0xFBA4, U"ۀ", "2"},
    {0xFBE8, U"ى", "2"},
    {0xFBFC, U"ی", "4"},
};
static_assert(std::ranges::all_of(kFormRuns,
                                  [](const FormRun& run) { return run.Letters.size() == run.FormCounts.size(); }));

constexpr char32_t kFirstLamAlef = 0xFEF5;
constexpr std::u32string_view kAlefsAfterLam = U"آآأأإإاا";
constexpr std::u32string_view kUnseen = U"\u200C\u200D\u200E\u200F";
constexpr std::u32string_view kLookAlikes = U"كيى٠١٢٣٤٥٦٧٨٩۰۱۲۳۴۵۶۷۸۹";
constexpr std::u32string_view kTheirEquals = U"کیی01234567890123456789";

char32_t LetterOf(char32_t form) {
    for (const FormRun& run : kFormRuns) {
        char32_t end = run.FirstForm;
        for (std::size_t i = 0; i < run.Letters.size() && form >= end; ++i) {
            end += run.FormCounts[i] - '0';
            if (form < end) return run.Letters[i];
        }
    }
    return form;
}

/// A text in display form as one line of plain letters, still from left to right.
std::u32string Plain(const std::string& display) {
    std::u32string line, earlierLines;
    for (const char32_t form : engine::DecodeUtf8(display)) {
        if (form == '\n') {
            // Persian goes on to the left, so that is where the next line belongs.
            earlierLines = U' ' + std::exchange(line, {}) + earlierLines;
        } else if (form >= kFirstLamAlef && form < kFirstLamAlef + kAlefsAfterLam.size()) {
            line += {kAlefsAfterLam[form - kFirstLamAlef], U'ل'};
        } else if (kUnseen.find(form) == kUnseen.npos) {
            const char32_t letter = LetterOf(form);
            const std::size_t alike = kLookAlikes.find(letter);
            line += alike == kLookAlikes.npos ? letter : kTheirEquals[alike];
        }
    }
    return line + earlierLines;
}

}  // namespace

bool ScreenShows(const std::string& text) {
    const std::u32string wanted = Plain(game::Display(text));
    return std::ranges::any_of(engine::Ui().VisibleTexts(), [&wanted](const std::string& shown) {
        return Plain(shown).find(wanted) != std::u32string::npos;
    });
}

}  // namespace driver
