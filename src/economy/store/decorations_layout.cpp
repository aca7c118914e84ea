/*
 * Builds the decorations tab: a row of cards, one for each kind in kSlots, with dots and arrows to
 * move between them. Each card shows the current level on the right and the offer on the left, and
 * hands its changing pieces to a DecorationsPart. The strip of cards lies inside a window that
 * takes the drags, and the tab moves the strip. Cards and dots are made in the same loop, because
 * the tab uses one index for both.
 */
#include "economy/store/decorations.h"
#include "economy/store/furniture.h"
#include "economy/store/turntable.h"
#include "foundation/data/data_base.h"
#include "foundation/data/enum_names.h"
#include "foundation/text/texts.h"
#include "foundation/ui/widgets/celebration.h"

namespace game {
namespace {

using Kind = Catalogue::DecorationsType;

/// From the left.
constexpr Kind kSlots[] = {Kind::Bogir, Kind::ChairCover, Kind::Farmon, Kind::Mirror, Kind::Radio};
// Narrower than the card pitch of 640, which leaves 36 between neighbours.
constexpr Vec2 kCardSize{604, 500};

struct Exhibit {
    Node& Block;
    Image& Picture;
    Label& Name;
};

/// A level's picture on the kind's backdrop, with its name below.
Exhibit AddExhibit(Node& parent, float x, const std::string& backdrop, const char* caption, theme::Role role) {
    // With centres at 152 and -152 and a width of 240, the two blocks leave 64 between them,
    // enough for the arrow of 60.
    Node& block = AddRect(parent, "Level", At({x, 16}, {240, 268}));
    Node& frame =
        AddImage(block, "Backdrop", TopBand(220), {.Picture = backdrop, .Fit = engine::PictureFit::Cover, .Radius = 22})
            .GetNode();
    // The clear tint leaves only the edge to be seen, laid 2 outside the backdrop to cover its
    // rim.
    AddImage(frame, "Frame", Fill(-2),
             {.Tint = engine::kClear, .Radius = 24, .Edge = 5, .EdgeColor = theme::ColorOf(role)});
    Image& picture = AddPicture(frame, "Picture", Fill(10, 16, 10, 6), {});
    theme::AddBadge(frame, "Caption", At(anchor::kTop, {0, 0}, {124, 34}), Text(caption), role);
    return {block, picture, theme::AddText(block, "Name", BottomBand(44), {}, theme::Sized(theme::kBody, 26))};
}

// The dark socket always stays in view. Only the star on it is returned, so switching that off
// leaves an empty place.
std::vector<Node*> AddStars(Node& card, int count) {
    std::vector<Node*> stars;
    for (int i = 0; i < count; ++i) {
        const Place place = theme::InRow(i, count, {40, 40}, 6, {0, -58}, anchor::kTop);
        Node& socket = theme::AddIcon(card, "Socket", place, "star", theme::kDeep).GetNode();
        stars.push_back(&AddPicture(socket, "Star", Fill(), theme::kStarPicture).GetNode());
        engine::AddEntrance(*stars.back(), {.Pops = stars.back()});
    }
    return stars;
}

void AddKindCard(Node& strip, const Place& place, Kind kind) {
    const Catalogue::DecorationBase& base = DataBase::Instance().GetDecorationBase(kind);
    Node& card = theme::AddPanel(strip, NameOf(kind), place);
    theme::AddHeading(card, At(anchor::kTop, {0, 4}, {340, 70}), base.Name);

    const Exhibit current = AddExhibit(card, 152, base.Bg, "store.decorations.current", theme::Role::Second);
    // Everything about the next level goes under this node, so that one switch hides it all when
    // the kind is complete.
    Node& offer = AddRect(card, "Offer");
    const Exhibit next = AddExhibit(offer, -152, base.Bg, "store.decorations.next", theme::Role::Main);
    engine::AddPulse(next.Picture.GetNode(), 1.05f, 1.6f);
    engine::AddBob(theme::AddIcon(offer, "Arrow", At({4, 40}, {60, 60}), "chevron-left", theme::kYellow).GetNode(),
                   {-8, 0, 0});
    Node& gain = theme::AddWell(offer, "Gain", Inside(anchor::kBottomRight, {28, 32}, {268, 76}));
    // The "0" only stands in until the part's constructor fills in the price. With no level left
    // to buy it stays, but the offer is hidden.
    auto& buy = theme::AddButton(offer, "Buy" + NameOf(kind), Inside(anchor::kBottomLeft, {28, 28}, {260, 84}), "0",
                                 theme::kCoinPicture);
    // Lies at the bottom of the card, where the offer's gain and button were.
    Label& complete = theme::AddIconText(card, "Complete", BottomBand(76, 32, 30), Text("store.decorations.complete"),
                                         "trophy", theme::kNumber);

    // The constructor refreshes the card at once, so every label and picture must exist by now.
    // One star for each level keeps star i in step with level i.
    auto& part = card.Add<DecorationsPart>(
        kind, DecorationsPart::Parts{
                  .Current = current.Block.Get<Rect>(),
                  .CurrentName = current.Name,
                  .CurrentImage = current.Picture,
                  .Next = offer,
                  .NextName = next.Name,
                  .NextImage = next.Picture,
                  .Price = buy.Caption(),
                  .Ratio = theme::AddText(gain, "Ratio", Fill(8), {}, theme::Inked(theme::kBody, theme::kLime)),
                  .Complete = complete.GetNode(),
                  .Stars = AddStars(card, static_cast<int>(base.Levels.size())),
              });
    buy.OnClick.Subscribe(part, &DecorationsPart::Purchase);
    // Hangs on the current level's block and so goes with it when the last purchase moves that to
    // the middle.
    Confetti& confetti = AddConfetti(current.Block);
    // The captured reference stands for the component itself, not for the local name, so it holds
    // after this function returns.
    part.OnPurchased.Subscribe(confetti, [&confetti] { confetti.Burst(70, 380); });
}

}  // namespace

StoreTabDecorations& BuildDecorationsTab(Node& root) {
    // Drags on this tab are meant for the strip.
    AddTurntable(root).SetTouchable(false);
    Node& canvas = AddCanvas(root, "Decorations");
    theme::AddBackdrop(canvas, 0.5f);
    Node& page = AddRect(canvas, "Page", Fill(0, kStoreBarHeight, 0, 0));
    engine::AddEntrance(page, {.SlideFrom = {0, -40}, .Seconds = 0.2f});
    // The window stays in place while the strip moves, so the area that takes the drags does not
    // slide away with the cards.
    Node& window = AddRect(page, "Window");
    auto& drags = window.Add<engine::DragArea>();
    Node& strip = AddRect(window, "Strip", At({0, 0}, kCardSize));

    constexpr int kCount = std::ssize(kSlots);
    std::vector<Image*> dots;
    for (int i = 0; i < kCount; ++i) {
        AddKindCard(strip, At({StoreTabDecorations::kCardPitch * static_cast<float>(i), 0}, kCardSize), kSlots[i]);
        // The dots take the row's places in reverse, card 0 the place 4 and card 4 the place 0.
        // The vector itself keeps the order of the cards, which SelectCard relies on.
        dots.push_back(
            &AddImage(page, "Dot", theme::InRow(kCount - 1 - i, kCount, {16, 16}, 18, {0, -280}), {.Radius = 8}));
    }
    const Arrows arrows = AddArrows(page);
    for (auto* arrow : {&arrows.Left, &arrows.Right}) {
        Rect& rect = arrow->GetNode().Get<Rect>();
        // Keeps each arrow's side but draws it in from 378 to 320. That is the middle of the gap
        // between a card's edge at 302 and its neighbour's at 338.
        rect.SetPosition({std::copysign(StoreTabDecorations::kCardPitch / 2, rect.Position().x), 30});
    }

    auto& tab =
        root.Add<StoreTabDecorations>(StoreTabDecorations::Parts{strip.Get<Rect>(), dots, arrows.Left, arrows.Right});
    arrows.Left.OnClick.Subscribe(tab, &StoreTabDecorations::Left);
    arrows.Right.OnClick.Subscribe(tab, &StoreTabDecorations::Right);
    drags.OnDrag.Subscribe(tab, &StoreTabDecorations::PointerDrag);
    drags.OnRelease.Subscribe(tab, &StoreTabDecorations::PointerUp);
    return tab;
}

}  // namespace game
