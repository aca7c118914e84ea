// Fingers and keys.
#include "driver/commands/commands.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"

namespace driver {
namespace {

using engine::TouchPhase;

engine::Vec2 ReadPixel(Words& words) {
    const double x = words.Number();
    return {x, words.Number()};
}

// A last word that reads as a number is taken as the share of a slider, unless a control in reach
// bears the whole text as its name. So "tap Level 3" taps a control named "Level 3" if there is
// one, and otherwise slides "Level" to 3.
void Tap(Driver& driver, Words& words) {
    const std::string text = words.Text();
    const std::size_t blank = text.rfind(' ');
    const std::optional<double> share = blank == text.npos ? std::nullopt : ParseNumber(text.substr(blank + 1));
    if (share && !FindReachable(text)) {
        driver.Fingers.Slide(Words(text.substr(0, blank)).Text(), static_cast<float>(*share));
    } else {
        driver.Fingers.Tap(text);
    }
}

void Touch(Driver& driver, Words& words) {
    TouchPhase phase = TouchPhase::Moved;
    if (!words.Take("move")) phase = words.Either("down", "up") ? TouchPhase::Began : TouchPhase::Ended;
    const int finger = words.Integer();
    driver.Fingers.Touch(finger, phase, ReadPixel(words));
}

void Drag(Driver& driver, Words& words) {
    const int finger = words.Integer();
    const engine::Vec2 from = ReadPixel(words);
    const engine::Vec2 to = ReadPixel(words);
    driver.Fingers.Drag(finger, from, to, words.Steps());
}

/// Where the main camera sees the node that the next word names.
engine::Vec2 ReadNodePixel(Words& words) {
    const std::string name = words.Word();
    const engine::Node* scene = engine::SceneTree().FindRoot(engine::SceneTree().ActiveName());
    const engine::Node* node = scene ? scene->FindChild(name) : nullptr;
    // One message covers four cases: no root for the active scene, no such node in it, a hidden
    // node and no main camera.
    if (!node || !node->IsShown() || !engine::Camera::Main()) throw Failure("the scene shows no " + name);
    return engine::Camera::Main()->WorldToScreen(node->Position());
}

// Both pixels are worked out before the finger goes down. A node or camera that moves during the
// drag is not followed.
void Carry(Driver& driver, Words& words) {
    const engine::Vec2 from = ReadNodePixel(words);
    const engine::Vec2 to = ReadNodePixel(words);
    driver.Fingers.Drag(0, from, to, words.Steps());
}

// The finger starts at an offset of (0, -90) from the node and goes on by equal angles. One turn
// in 4 steps passes (90, 0), (0, 90) and (-90, 0) and comes back to (0, -90). Negative turns go
// round the other way, and the centre stays where the node was at the start.
void Circle(Driver& driver, Words& words) {
    constexpr float kRadius = 90;
    const engine::Vec2 centre = ReadNodePixel(words);
    const double turns = words.Number();
    // `at` divides by this, so zero steps would give a pixel that is not a number.
    const int steps = std::max(1, words.Steps());
    const auto at = [&](int step) {
        const double angle = 2 * engine::kPi * turns * step / steps;
        return centre + kRadius * engine::Vec2(std::sin(angle), -std::cos(angle));
    };
    // Both ends are included, which makes one touch more than there are steps. The finger is then
    // lifted at the very pixel it reached last.
    for (int step = 0; step <= steps; ++step) {
        driver.Fingers.Touch(0, step == 0 ? TouchPhase::Began : TouchPhase::Moved, at(step));
    }
    driver.Fingers.Touch(0, TouchPhase::Ended, at(steps));
}

// A name alone is a whole strike. With "down" or "up" just that half is fed, so a key put down
// stays held until a later command lets it up.
void Key(Driver& driver, Words& words) {
    const std::string name = words.Word();
    const std::optional<engine::Key> key = engine::KeyNamed(name);
    if (!key) throw game::UsageError("there is no key " + name);
    if (words.AtEnd()) return driver.Fingers.Strike(*key);
    engine::Input().FeedKey(*key, words.Either("down", "up"));
    driver.Game.Step();
}

void Type(Driver& driver, Words& words) {
    engine::Input().FeedText(words.Text());
    // Fed input waits for a step, so one is taken here for the text to reach the game before the
    // next command.
    driver.Game.Step();
}

void Focus(Driver& driver, Words& words) {
    engine::Input().FeedFocus(words.Either("on", "off"));
    driver.Game.Step();
}

constexpr Command kCommands[] = {
    {"tap NAME [SHARE]", Tap},
    {"press NAME", [](Driver& driver, Words& words) { driver.Fingers.Press(words.Text()); }},
    {"release NAME", [](Driver& driver, Words& words) { driver.Fingers.Release(words.Text()); }},
    {"touch down|move|up FINGER X Y", Touch},
    {"drag FINGER X1 Y1 X2 Y2 S", Drag},
    {"carry NODE NODE S", Carry},
    {"circle NODE TURNS S", Circle},
    {"swipe left|right",
     [](Driver& driver, Words& words) { driver.Fingers.Swipe(words.Either("left", "right") ? -1 : 1); }},
    {"back", [](Driver& driver, Words&) { driver.Fingers.Strike(engine::Key::Escape); }},
    {"key NAME [down|up]", Key},
    {"type TEXT", Type},
    {"focus on|off", Focus},
    {"monkey N", [](Driver& driver, Words& words) { PlayMonkey(driver, words.Integer()); }},
};

}  // namespace

Commands InputCommands() { return kCommands; }

}  // namespace driver
