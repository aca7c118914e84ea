/*
 * Lays out one page in three equal columns: buttons, then parts that show or take a value, then
 * tabs above a scrolling list of cards. BuildThemeScene makes the canvas and the page, and gives
 * each helper a rectangle of the page's body to fill. The values are fixed samples, and the only
 * behaviour wired up here is the choice of a card.
 */
#include "devtools/theme_scene.h"

#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"

namespace game {
namespace {

using namespace theme;

void AddButtons(Node& column) {
    // The 5 is the number of buttons in the column and the index runs from 0 to 4, so another
    // button needs both a new index and a higher count here.
    const auto place = [](int index) { return InColumn(index, 5, {250, 80}, 12); };
    AddButton(column, "Main", place(0), Display("بزن بریم"), "motorbike").WithKey(engine::Key::Enter);
    AddButton(column, "Second", place(1), "12,500", kCoinPicture, Role::Second);
    AddButton(column, "Danger", place(2), Display("بفروش"), "tag", Role::Danger);
    AddButton(column, "Success", place(3), Display("قبوله"), {}, Role::Success);
    AddButton(column, "Locked", place(4), Display("قفله"), "lock").Interactable = false;
}

// Parts with the same last InGrid number share a row: the two toggles at 256, and the three round
// parts at 344. A part added to a row changes the second argument of all its neighbours. Persian
// text goes through Display, while digits are passed as they are.
void AddReadOuts(Node& column) {
    AddStatRow(column, "Fares", TopBand(56, 8), Display("مسافرها"), "account").SetText("24");
    AddPrice(column, "Price", Inside(anchor::kTopRight, {0, 80}, {190, 48}), "48,000");
    AddBadge(column, "New", Inside(anchor::kTopLeft, {20, 84}, {100, 40}), Display("جدید"));
    AddBar(column, "Bar", TopBand(24, 150), kLime).SetValue(0.7f);
    AddSlider(column, "Volume", TopBand(72, 184, 20)).SetValue(0.4f);
    AddToggle(column, "On", InGrid(0, 2, {120, 72}, {40, 0}, 256), true);
    AddToggle(column, "Off", InGrid(1, 2, {120, 72}, {40, 0}, 256));
    AddRoundButton(column, "Horn", InGrid(0, 3, kRoundSize, {30, 0}, 344), "bullhorn", Role::Second, Display("بوق"))
        .WithKey(engine::Key::H);
    AddRing(column, "Ring", InGrid(1, 3, kRoundSize, {30, 0}, 344)).SetFill(0.65f);
    AddPortrait(column, "Portrait", InGrid(2, 3, kRoundSize, {30, 0}, 344), kStarPicture);
}

void AddList(Node& column) {
    AddTabs(column, "Tabs", TopBand(76, 8),
            {{"Bikes", Display("موتور"), "motorbike"}, {"Tunes", Display("آهنگ"), "music-note"}});
    Node& well = AddWell(column, "Well", Fill(0, 100, 0, 0));
    ScrollList& list = AddScrollList(well, "List", Fill(6), ScrollList::Axis::Vertical, {156, 150}, 2);
    for (int i = 0; i < 8; ++i) {
        Card& card = AddCard(list.Content(), fmt::format("Card{}", i), list.NextPlace());
        // Exactly one card starts out selected, and the click handler below keeps it so.
        card.SetSelected(i == 0);
        // The handler outlives this pass of the loop. That works because `list` and `card` are
        // references, so the capture refers to the objects themselves and not to the loop's
        // variables.
        card.Tappable().OnClick.Subscribe(card, [&list, &card] {
            // The cards are looked up at the time of the click, so those added after this one are
            // found too.
            for (Card* other : list.Content().FindAll<Card>()) other->SetSelected(other == &card);
        });
        AddPicture(card.GetNode(), "Pile", TopBand(90, 12), kCoinPilePicture);
        AddIconText(card.GetNode(), "Amount", BottomBand(40, 6), std::to_string(500 * (i + 1)), kCoinPicture);
    }
}

}  // namespace

void BuildThemeScene(Node& root) {
    Node& canvas = AddCanvas(root, "Theme");
    AddWallpaper(canvas);
    const Page page = AddPage(canvas, "Page", Display("همه‌ی قطعه‌ها"),
                              {.Size = {1180, 570}, .Icon = "palette", .CloseName = "Close", .ShowsItself = true});
    AddButtons(AddRect(page.Body, "Buttons", Share(0, 3, 24)));
    AddReadOuts(AddRect(page.Body, "ReadOuts", Share(1, 3, 24)));
    AddList(AddRect(page.Body, "List", Share(2, 3, 24)));
}

}  // namespace game
