// The tab of decorations: a strip with one card for each kind. A kind is bought level by level, and every level raises
// the fares.
#pragma once

#include <vector>

#include "economy/store/store_scene.h"
#include "foundation/data/catalogue.h"

namespace game {

/// One kind's card: the level that the player has and, unless that is the last, the next one for sale.
class DecorationsPart : public Component {
public:
    struct Parts {
        Rect& Current;
        Label& CurrentName;
        Image& CurrentImage;
        Node& Next;  ///< All about the next level, its button included.
        Label& NextName;
        Image& NextImage;
        Label& Price;
        Label& Ratio;
        Node& Complete;
        std::vector<Node*> Stars;
    };

    DecorationsPart(Catalogue::DecorationsType type, Parts parts);

    void Refresh();
    bool AllUpdated() const;
    /// Buys the next level. A second call within a double tap does nothing.
    void Purchase();

    Event<> OnPurchased;

private:
    int CurrentNumber() const;
    const std::vector<Catalogue::Decoration>& Levels() const;

    Catalogue::DecorationsType type_;
    Parts parts_;
    Vec2 notFullPos_;
};

class StoreTabDecorations : public StoreTab {
public:
    static constexpr float kCardPitch = 640;  ///< Card i lies this many times i to the right of the strip's middle.

    struct Parts {
        Rect& Strip;
        std::vector<Image*> Dots;  ///< One for each card.
        Button& Left;
        Button& Right;
    };

    explicit StoreTabDecorations(Parts parts);

    void Right() { SelectCard(selected_ + 1); }
    void Left() { SelectCard(selected_ - 1); }
    void PointerDrag(const engine::Pointer& pointer);
    /// Settles on the card that is nearest to the middle.
    void PointerUp(const engine::Pointer& pointer);

private:
    void Open() override { SelectCard(0); }
    void Update() override;
    void SelectCard(int number);

    Parts parts_;
    int selected_ = 0;
    bool touched_ = false;
};

StoreTabDecorations& BuildDecorationsTab(Node& root);

}  // namespace game
