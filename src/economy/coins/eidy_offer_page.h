#pragma once

#include "foundation/vocabulary.h"

namespace game {

/// The new year's present of coins, which each player may take once. It lasts for the whole run.
class EidyOfferPage : public Component, public Singleton<EidyOfferPage> {
public:
    EidyOfferPage(Node& page, Button& freeCoinButton, Node& takenMark, int freeCoinValue);

    void Active();
    void Deactive() { page_.SetActive(false); }
    void OnFreeCoinClick();

    bool FreeCoinUsed() const;

private:
    void Update() override;
    void Refresh();

    Node& page_;
    Button& freeCoinButton_;
    Node& takenMark_;
    int freeCoinValue_;
};

/// Hidden, on a canvas of its own.
EidyOfferPage& BuildEidyOfferPage(Node& parent);

}  // namespace game
