/*
 * Plays a video that is a card with a countdown. `ShowAd` holds game time and shows the card,
 * `Update` counts down in unscaled time, and `Finish` undoes both before it reports. The card's
 * active flag is what marks a video as playing.
 */
#include "foundation/services/house_video.h"

#include "engine/audio/audio.h"
#include "engine/ui/controls.h"
#include "foundation/text/texts.h"

namespace game {

HouseVideo::HouseVideo(const Parts& parts) : InterestialAdSystemBase("house"), parts_(parts) {
    parts_.Close.OnClick.Subscribe(*this, [this] { Finish(AdShowResult::CancelledByUser); });
    parts_.Card.SetActive(false);
}

void HouseVideo::ShowAd(AdDone done, bool) {
    done_ = std::move(done);
    endTime_ = Time().UnscaledNow() + kSeconds;
    // Kept for `Finish`, since the game may have been paused or slowed already.
    heldScale_ = Time().Scale();
    Time().SetScale(0);

    const std::vector<std::string> slogans = TextList("shell.video.slogans");
    parts_.Slogan.SetText(slogans.at(played_++ % slogans.size()));
    parts_.Card.SetActive(true);
    engine::PlaySound("effects/reward");
}

void HouseVideo::Update() {
    if (!parts_.Card.IsActive()) return;
    const auto left = static_cast<float>(endTime_ - Time().UnscaledNow());
    if (left <= 0) return Finish(AdShowResult::Showed);
    parts_.Ring.SetFill(left / kSeconds);
    // Rounded up: 4.2 left shows 5, and 0 never shows.
    parts_.SecondsLeft.SetText(std::to_string(static_cast<int>(std::ceil(left))));
}

void HouseVideo::Finish(AdShowResult result) {
    parts_.Card.SetActive(false);
    Time().SetScale(heldScale_);
    // Comes last, with `done_` emptied, since the callback may start the next video.
    std::exchange(done_, nullptr)(result, systemName);
}

}  // namespace game
