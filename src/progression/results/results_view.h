#pragma once

#include <string>

#include "foundation/ui/theme.h"
#include "progression/results/offer_maker.h"

namespace game {

/// How the game-over page looks: the rider's remark, the coins and the score counting up, a card for an offer or a
/// high score beside them, and a row of buttons. It decides nothing.
class ResultsView : public Component {
public:
    enum class ScoreKind { Distance, Arrests };

    /// Builds into `page`, on whose root it stands.
    explicit ResultsView(const theme::Page& page);

    /// Starts a showing, with no card and only the buttons for a new ride and the menu. `remarks` is the key of the
    /// texts from which the rider picks one.
    void ShowFigures(int coins, float score, ScoreKind kind, const std::string& remarks);
    /// Also brings the store's button. An offer without an item gets no card.
    void ShowOffer(const OfferMaker::OfferClass& offer);
    void ShowHighScore(float best, bool isNew);
    void ShowFreeCoin(bool shown);

    theme::PushButton& Restart;
    theme::PushButton& Store;
    theme::PushButton& Menu;
    theme::PushButton& FreeCoin;
    theme::PushButton* Offer = nullptr;  ///< Never null once built.

private:
    void AddFigures(Node& column);
    void AddOfferCard(Node& card);
    void AddRecordCard(Node& card);
    /// Fits the panel and the row of buttons to what is shown.
    void Arrange();

    Rect& panel_;
    Image* rider_;
    Label* remark_;
    Label* coins_;
    Label* score_;
    Label* scoreCaption_;
    Image* scoreIcon_;

    Node* offerCard_;
    Image* offerPicture_;
    Label* offerTitle_;
    Label* offerDescription_;
    Label* offerBadge_;
    Label* oldPrice_;

    Node* recordCard_;
    Label* highScore_;
    Node* newRecord_;
};

}  // namespace game
