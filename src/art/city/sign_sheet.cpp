/*
 * Paints the shop signs, public boards and murals side by side on one picture, and cuts plates out
 * of it for the street. The cell functions hold the layout for both halves: DrawSheet paints into
 * the cells and the plate functions map the same cells onto rectangles, so a cell that moves does
 * so for both. Icons and colours come from two tables indexed by enum value. The picture is
 * defined by the Sheet behind SignMaterial, while the plates and ColorOf need only the layout and
 * the tables.
 */
#include "art/city/sign_sheet.h"

#include "art/kit/kit.h"
#include "engine/render/pictures.h"
#include "engine/ui/graphics.h"
#include "foundation/data/enum_names.h"
#include "foundation/text/texts.h"

namespace game::art {

namespace {

constexpr const char* kSheet = "street/signs";
// Three bands fill the height: 7 rows of trades at 96 make 672, the murals add 384 to reach 1056,
// and 4 rows of boards at 128 end at 1568. CellPlate divides by this size, so it must change
// together with the layout.
constexpr Vec2 kSheetSize{2048, 1568};

struct Look {
    // Must not be null, since AddIcon appends it to a std::string.
    const char* Icon;
    Color Ground;
    Color Ink;
};

// The rows follow the order of Trade. A trade added without a row still compiles, but leaves a
// null Icon at the end of the table.
constexpr std::array<Look, kEnumCount<Trade>> kTradeLooks{{
    {"barley", Rgb(0xE79A1C), Rgb(0x47240F)},
    {"cart", kRed, kChalk},
    {"fire", Rgb(0x9E1F2B), Rgb(0xFFD84D)},
    {"food-apple", Rgb(0x35A041), kChalk},
    {"pill", Rgb(0x0E9C96), kChalk},
    {"flower", Rgb(0xE2508C), kChalk},
    {"grid", Rgb(0x7E1E3A), Rgb(0xFFDF9E)},
    {"coffee", Rgb(0x14809E), kCream},
    {"cup", kOrange, kChalk},
    {"content-cut", Rgb(0x27408B), kChalk},
    {"cellphone-android", Rgb(0x1E7FE0), kChalk},
    {"book-open-variant", Rgb(0x256B4A), kCream},
    {"bank", kNavy, kGold},
    {"cake-variant", Rgb(0x9A4FC4), kChalk},
    {"wrench", kGold, kCharcoal},
    {"basket", Rgb(0xB5541C), kCream},
    {"home-variant", Rgb(0xF5D327), Rgb(0xB01E24)},
    {"tshirt-crew", Rgb(0xD12F6B), kChalk},
    {"silverware-variant", Rgb(0x1C8A52), Rgb(0xFFE56B)},
    {"camera", kBlue, Rgb(0xFFE56B)},
}};

constexpr Color kRouteGreen = Rgb(0x12804A);
// The rows follow the order of Board, so a board inserted in the enum needs its row at the same
// place, or the later ones take their neighbour's look.
constexpr std::array<Look, kEnumCount<Board>> kBoardLooks{{
    {"arrow-up-bold", kRouteGreen, kChalk},
    {"arrow-left-bold", kRouteGreen, kChalk},
    {"arrow-up-bold", kBlue, kChalk},
    {"map-marker", kBlue, kChalk},
    {"heart", Rgb(0x12A5A0), kChalk},
    {"motorbike", kGold, kNavy},
    {"filmstrip", Rgb(0xB3202C), Rgb(0xFFE56B)},
    {"store", Rgb(0x17449B), kCream},
    {"tree", kGreen, kChalk},
    {"bus", kRed, kChalk},
    {"newspaper", kNavy, kGold},
    {"subway", kGold, kNavy},
    {"subway", kNavy, kChalk},
    {"arrow-up-bold", kGreen, kChalk},
    {"package-variant-closed", kGold, kNavy},
    {"alert", kOrange, kCharcoal},
}};

/// A part of the sheet, in pixels from its top left.
struct Cell {
    Vec2 Corner;
    Vec2 Size;
};

// Three trades to a row, each 680 wide, of which its cells take 384 + 128 + 160 = 672. Nuts, with
// value 15, is in column 0 of row 5, thus at (0, 480). The seven rows hold 21 trades; a 22nd would
// land on the murals.
Vec2 TradeCorner(Trade trade) { return {ToInt(trade) % 3 * 680, ToInt(trade) / 3 * 96}; }
Cell FasciaCell(Trade trade) { return {TradeCorner(trade), {384, 96}}; }
Cell EmblemCell(Trade trade) { return {TradeCorner(trade) + Vec2(384, 0), {128, 96}}; }
Cell WindowCell(Trade trade) { return {TradeCorner(trade) + Vec2(512, 0), {160, 96}}; }
Cell MuralCell(Mural mural) { return {{ToInt(mural) * 256, 672}, {256, 384}}; }
// Four boards fill the width. Exit, with value 13, is in column 1 of row 3, thus at (512, 1440).
// Sixteen reach the lower edge, so a 17th needs a higher sheet.
Cell BoardCell(Board board) { return {{ToInt(board) % 4 * 512, 1056 + ToInt(board) / 4 * 128}, {512, 128}}; }

Node& AddCell(Node& sheet, Cell cell, engine::BoxStyle style) {
    const engine::Place place = engine::Inside(engine::anchor::kTopLeft, cell.Corner, cell.Size);
    return engine::AddImage(sheet, "Cell", place, std::move(style)).GetNode();
}

void AddIcon(Node& parent, const Look& look, Vec2 centre, float size, Color tint) {
    engine::AddPicture(parent, "Icon", engine::At(centre, Vec2(size)), std::string("icons/") + look.Icon, tint);
}

/// A name with its icon to the right, in a thin frame.
void DrawName(Node& sheet, Cell cell, const Look& look, const std::string& name) {
    // All measures are shares of the height, so one drawing serves fascias 96 high and boards 128
    // high.
    const float high = cell.Size.y;
    Node& board = AddCell(sheet, cell, {.Tint = look.Ground});
    engine::AddImage(board, "Frame", engine::Fill(high * 0.05f),
                     {.Tint = engine::kClear, .Radius = high * 0.1f, .Edge = high * 0.035f, .EdgeColor = look.Ink});
    AddIcon(board, look, {cell.Size.x / 2 - high * 0.46f, 0}, high * 0.62f, look.Ink);
    // The inset of 0.84 keeps the name clear of the icon, which reaches 0.46 + 0.31 = 0.77 of the
    // height in from the right edge.
    engine::AddLabel(board, "Name", engine::Fill(high * 0.16f, 0, high * 0.84f, 0), name,
                     {.Size = high * 0.66f, .Ink = look.Ink});
}

// Places are counted from the middle of the window and sizes are fixed for a cell of 160 by 96, so
// they must follow any change to WindowCell.
void DrawWindow(Node& window, Trade trade) {
    constexpr std::array kWares{kRed, kGreen, kOrange, kBlue, Rgb(0x8E4FD1)};
    constexpr std::array kWithoutWares{Trade::Barber, Trade::Bank, Trade::Estate, Trade::Diner};
    const Look& look = kTradeLooks[ToInt(trade)];
    const auto bar = [&](Vec2 centre, Vec2 size, Color color, float radius = 0) {
        engine::AddImage(window, "Bar", engine::At(centre, size), {.Tint = color, .Radius = radius});
    };
    if (std::ranges::count(kWithoutWares, trade) > 0) {
        engine::AddImage(window, "Pane", engine::Fill(), {.Tint = Rgb(0x8FC2DC), .BottomTint = Rgb(0x3F6484)});
        bar({0, -30}, {160, 12}, look.Ground);
        AddIcon(window, look, {0, 4}, 46, kChalk);
    } else if (trade == Trade::Bakery) {
        for (int i = 0; i < 5; ++i) {
            // The smaller, lighter bar over the dark one leaves a rim 4 wide at the sides and 5 at
            // the ends. Odd loaves sit 6 off the others.
            bar({i * 30 - 60, -4 - i % 2 * 6}, {25, 66}, Rgb(0xA85F1E), 12);
            bar({i * 30 - 60, -4 - i % 2 * 6}, {17, 56}, Rgb(0xE0A04A), 8);
        }
    } else if (trade == Trade::Kebab) {
        bar({0, -38}, {160, 20}, kCharcoal);
        bar({0, -27}, {150, 6}, kOrange);
        for (int i = 0; i < 8; ++i) {
            bar({i * 18 - 63, 8}, {3, 72}, kChrome);
            bar({i * 18 - 63, 4}, {11, 46}, i % 3 == 2 ? kRed : Rgb(0x7A3B1C), 5);
        }
    } else {
        for (int shelf = 0; shelf < 3; ++shelf) {
            const float y = 28.f - shelf * 29;
            bar({0, y - 13}, {160, 4}, kLeather);
            for (int i = 0; i < 6; ++i) {
                // Odd places take the trade's own colour, darkened. Even ones step through kWares,
                // starting two further on each shelf: shelf 2 takes entries 4, 6 % 5 = 1 and 8 % 5
                // = 3.
                const Color ware = i % 2 ? look.Ground.Shaded(0.8f) : kWares[(i + shelf * 2) % kWares.size()];
                AddIcon(window, look, {i * 25 - 62.5f, y}, 26, ware);
            }
        }
    }
}

void DrawTrade(Node& sheet, Trade trade) {
    const Look& look = kTradeLooks[ToInt(trade)];
    // The first text goes on the fascia and the last on the emblem, so a list of one serves both,
    // and an empty list is not allowed.
    const std::vector<std::string> words = TextList("street.shops." + SnakeNameOf(trade));
    DrawName(sheet, FasciaCell(trade), look, words.front());

    Node& emblem = AddCell(sheet, EmblemCell(trade), {.Tint = look.Ground});
    AddIcon(emblem, look, {0, 27}, 36, look.Ink);
    engine::AddLabel(emblem, "Word", engine::Fill(7, 32, 7, 0), words.back(), {.Size = 48, .Ink = look.Ink});

    DrawWindow(AddCell(sheet, WindowCell(trade), {.Tint = Rgb(0xB98F5C), .BottomTint = Rgb(0xFFEDBE)}), trade);
}

void DrawSheet(Node& sheet) {
    for (const Trade trade : AllOf<Trade>()) DrawTrade(sheet, trade);
    for (const Mural mural : AllOf<Mural>()) {
        AddCell(sheet, MuralCell(mural), {.Picture = "street/mural-" + SnakeNameOf(mural)});
    }
    for (const Board board : AllOf<Board>()) {
        DrawName(sheet, BoardCell(board), kBoardLooks[ToInt(board)], Text("street.boards." + SnakeNameOf(board)));
    }
}

Shape CellPlate(Cell cell, Vec2 size, float glow) {
    // The margin keeps the neighbouring cells out when the picture is shrunk.
    const Vec2 shown = cell.Size - 4.f;
    Shape plate = Plate(Rectangle(size));
    for (engine::Vertex& vertex : plate.Data.Vertices) {
        // Position over size runs from -0.5 to 0.5, and y is turned over because the sheet counts
        // down from its top. On Bakery's fascia the left edge falls on 192 - 0.5 * 380 = 2 pixels
        // and the right edge on 382.
        vertex.Uv = (cell.Corner + cell.Size / 2.f + Vec2(vertex.Position) / size * Vec2(1, -1) * shown) / kSheetSize;
    }
    return std::move(plate.Glowing(glow));
}

// Keeps the cell's proportions: a board of 512 by 128 at width 2 becomes 2 by 0.5.
Shape CellPlate(Cell cell, float width, float glow) { return CellPlate(cell, cell.Size * (width / cell.Size.x), glow); }

struct Sheet {
    Sheet() { engine::Pictures().DefineStaged(kSheet, kSheetSize, DrawSheet); }
    engine::MaterialRef Surface = engine::MakeMaterial({.Picture = kSheet});
};

}  // namespace

Color ColorOf(Trade trade) { return kTradeLooks[ToInt(trade)].Ground; }

Shape FasciaPlate(Trade trade, float width) { return CellPlate(FasciaCell(trade), width, 0.8f); }
Shape EmblemPlate(Trade trade, float width) { return CellPlate(EmblemCell(trade), width, 0.9f); }
// Takes both measures, so the picture stretches when they are not in the cell's proportion of 160
// to 96.
Shape WindowPlate(Trade trade, Vec2 size) { return CellPlate(WindowCell(trade), size, 0.6f); }
Shape BoardPlate(Board board, float width) { return CellPlate(BoardCell(board), width, 0.9f); }
Shape MuralPlate(Mural mural, float width) { return CellPlate(MuralCell(mural), width, 0.4f); }

engine::MaterialRef SignMaterial() { return engine::PerRun<Sheet>().Surface; }

}  // namespace game::art
