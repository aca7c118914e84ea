#pragma once

#include "foundation/services/ad_service.h"

namespace game {

/// The game's own video provider: a card that plays for five seconds while the game is held still. Closing it sooner
/// cancels it.
class HouseVideo : public InterestialAdSystemBase {
public:
    static constexpr float kSeconds = 5;

    struct Parts {
        Node& Card;
        Label& Slogan;
        Image& Ring;
        Label& SecondsLeft;
        Button& Close;
    };

    explicit HouseVideo(const Parts& parts);

    /// Whenever it is not playing already.
    bool IsAdAvailable() const override { return !parts_.Card.IsActive(); }
    void ShowAd(AdDone done, bool isForce) override;

private:
    void Update() override;
    void Finish(AdShowResult result);

    Parts parts_;
    AdDone done_;
    double endTime_ = 0;
    float heldScale_ = 1;
    std::size_t played_ = 0;
};

/// On a canvas of its own. `logo` and `bike` are the pictures that star in it.
HouseVideo& BuildHouseVideo(Node& parent, const std::string& logo, const std::string& bike);

}  // namespace game
