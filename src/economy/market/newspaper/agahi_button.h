#pragma once

#include "foundation/ui/theme.h"

namespace game {

/// The advert of one used bike.
class AgahiButton : public Component {
public:
    struct Parts {
        Button& MyButton;
        Image& Photo;
        Label& TitleText;
        Label& DescriptionText;
        Label& PriceText;
        Node& MyLock;     ///< The stamp on a bike that is sold.
        Node& MyDayere;   ///< The pen's circle on one that was looked at,
        Node& ZirDayere;  ///< and what it is drawn on, turned so that no two circles are alike.
    };

    explicit AgahiButton(const Parts& parts);

    /// Prints that offer of `DataBase::SecondHandCars`, with fresh words.
    void Init(int id);
    void OnClick();

    /// With the offer's number.
    Event<int> OnChosen;

private:
    Parts parts_;
    int id_ = 0;
};

/// For a page that is scaled by `newsprint::kPageScale`.
AgahiButton& AddAgahiButton(Node& page, std::string name, const Place& place);

}  // namespace game
