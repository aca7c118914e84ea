#pragma once

#include "foundation/ui/theme.h"

namespace game {

/// The classifieds page, with an advert for each of the day's used bikes. It is printed anew whenever it is opened,
/// and when the stock is renewed while it lies open.
class Rozname : public Component {
public:
    struct Parts {
        Node& Page;  ///< The adverts hang from the middle of its top.
        engine::ScrollView& Scroll;
        Label& DateText;
        Animator& MyAnimator;  ///< Bool "Show"; int "Random" picks one of two ways to come in.
    };

    explicit Rozname(const Parts& parts);

    /// Brings the paper in.
    void Open();
    /// Folds it away; `Deactive` follows at the end of that.
    void Hide();
    void Deactive();

    /// The player wants to see that offer of `DataBase::SecondHandCars`.
    Event<int> OnAgahiClick;

    /// Of an advert's centre on the page.
    static Vec2 AdvertPosition(int index);
    static constexpr Vec2 kAdvertSize{307, 191};
    static constexpr float kRowPitch = 244;

private:
    void OnEnable() override;
    void OnDisable() override;

    void PrintAdverts();

    Parts parts_;
    Node& adverts_;
};

/// Adds a canvas of its own, hidden. Its buttons are "Advert0", "Advert1" and so on, and "CloseNewspaper".
Rozname& BuildRozname(Node& parent);

}  // namespace game
