// What makes a reward feel like one. All of it runs on unscaled time and leaves the run's random numbers alone.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/graphics.h"
#include "foundation/vocabulary.h"

namespace game {

/// Scraps that burst from the middle of its rectangle and flutter down, well beyond that rectangle.
class Confetti : public engine::Graphic {
public:
    /// Coloured paper, or copies of `picture`.
    explicit Confetti(std::string picture = {}) : picture_(std::move(picture)) {}

    /// The fastest scraps get about `reach` canvas units away. Takes the place of a burst that is still falling.
    void Burst(int count = 110, float reach = 620);

    void Draw(engine::FlatDraw base, std::vector<engine::FlatDraw>& out) const override;

private:
    struct Scrap {
        Vec2 Throw;
        float Spin;
        float Life;
        Color Tint;
    };

    void OnDisable() override { scraps_.clear(); }

    std::string picture_;
    engine::RandomSource random_;
    std::vector<Scrap> scraps_;
    double burstAt_ = 0;
};

/// Bursts from `position`, measured from the parent's centre.
Confetti& AddConfetti(Node& parent, Vec2 position = {0, 0}, std::string picture = {});

/// Runs the number on its node's label up from 0, ticking, and lands with a bounce.
class CountUp : public Component {
public:
    using Format = std::function<std::string(double)>;

    /// `format` gives the text of a number. Hiding the node in mid-count leaves the final text.
    void Play(double value, Format format, float delay = 0);

    /// The count has arrived at a number above 0.
    Event<> OnLanded;

private:
    void Update() override;
    void OnDisable() override;
    void Show(double number) const;

    Format format_;  ///< Empty at rest.
    double value_ = 0;
    float time_ = 0;
    bool landed_ = false;
};

/// Has `node` slam down like a rubber stamp, `delay` seconds after each time it is shown.
Animator& AddStampMotion(Node& node, float delay = 0, std::function<void()> onImpact = {});

}  // namespace game
