// What comes up on the driving display for a moment. None of it takes touches.
#pragma once

#include <string>
#include <vector>

#include "foundation/data/road_kinds.h"
#include "foundation/vocabulary.h"

namespace game {

/// A glow along the screen's edges that tells of a traffic rule.
class BorderColorSystem : public Component, public Singleton<BorderColorSystem> {
public:
    /// `glow` are strips that fade from their top to their bottom.
    BorderColorSystem(Animator& animator, std::vector<Image*> glow) : animator_(animator), glow_(std::move(glow)) {}

    void Show(Color color);
    void Show(TrafficLightState light);
    void Hide();

private:
    Animator& animator_;
    std::vector<Image*> glow_;
};

/// Praise for going through the gap of a speed bump.
class BumpNotfication : public Component, public Singleton<BumpNotfication> {
public:
    /// `notice` hides itself.
    explicit BumpNotfication(Node& notice) : notice_(notice) {}

    void Show();

private:
    Node& notice_;
};

/// The cloud that says that the engine has stalled. It goes by itself after a few seconds.
class CloudMessage : public Component {
public:
    void Show() { GetNode().SetActive(true); }
    void Deactive() { GetNode().SetActive(false); }
};

/// The toast.
class NotficationGamePlay : public Component {
public:
    NotficationGamePlay(Animator& animator, Label& text) : animator_(animator), text_(text) {}

    /// In display form. Dropped while another is up.
    void Show(std::string text);
    void Hide();

    float ShowTime = 3;

private:
    Animator& animator_;
    Label& text_;
};

/// The flash of a near miss.
class Mooii : public Component {
public:
    /// The effects hide themselves.
    Mooii(Node& effectRight, Node& effectLeft) : effectRight_(effectRight), effectLeft_(effectLeft) {}

    /// `right` is the way the bike swerved, so the flash is on the other side.
    void Show(bool right);

private:
    Node& effectRight_;
    Node& effectLeft_;
};

/// Asks the player to wait while a passenger gets off.
class WaitingAlert : public Component, public Singleton<WaitingAlert> {
public:
    explicit WaitingAlert(Animator& animator) : animator_(animator) {}

    void Show();
    void Hide();

private:
    Animator& animator_;
};

/// Each takes its own place on a parent that covers the screen.
BorderColorSystem& BuildBorder(Node& parent);
Node& BuildSirenLights(Node& parent);
BumpNotfication& BuildBumpNotice(Node& parent);
CloudMessage& BuildCloudMessage(Node& parent);
NotficationGamePlay& BuildToast(Node& parent);
Mooii& BuildMooii(Node& parent);
WaitingAlert& BuildWaitingAlert(Node& parent);

}  // namespace game
