// What shows a hesitating player the next move, and the list of steps.
#pragma once

#include "foundation/vocabulary.h"

namespace game {

/// A hand that taps a point, or drags from one to another, over and over. Points are from the canvas's centre.
class TutFinger : public Component {
public:
    enum class State { TwoPos, OnePos };

    explicit TutFinger(Image& hand) : hand_(hand) {}

    /// Ignored while it is shown.
    void Active(State kind, Vec2 first, Vec2 second = {});
    void Dective() { GetNode().SetActive(false); }

    float LerpTime = 0.004f;  ///< Seconds for each canvas unit of the drag.

private:
    Routine Tap();
    Routine Drag(Vec2 from, Vec2 to);
    void SetDown(bool down);

    Image& hand_;
};

/// An arrow that circles the crank.
class JackHint : public Component {
public:
    explicit JackHint(Animator& animator) : animator_(animator) {}

    void Active(bool right);
    void Deactive() { GetNode().SetActive(false); }

private:
    Animator& animator_;
};

/// A drawer at the screen's edge.
class FlatTyreBox : public Component {
public:
    explicit FlatTyreBox(Animator& drawer) : drawer_(drawer) {}

    /// Opens it, or shuts it when it is open.
    void OpenBox();

private:
    Animator& drawer_;
    bool boxOpen_ = false;
};

}  // namespace game
