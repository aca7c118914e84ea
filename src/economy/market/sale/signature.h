#pragma once

#include "foundation/ui/theme.h"

namespace game {

/// An inked thumb, as large as a real one on any screen. It starts invisible.
class FingerPrint : public Component {
public:
    /// Presses it at `position`, from the middle of its parent.
    void Active(Vec2 position);
    void AddValue(float opacity);
    float Alpha() const { return alpha_; }

private:
    float alpha_ = 0;
};

/// The bill of sale. The player signs on its pad, then holds a finger there until the print is dark enough. Only the
/// first finger on the screen counts. It starts afresh whenever its node is shown.
class Signature : public Component {
public:
    enum class SignatureState { none, Signature, Finger };

    struct Parts {
        Animator& MyAnimator;  ///< Triggers "Signature", "Finger" and "End".
        Label& Terms;
        engine::DragArea& Pad;
        engine::Strokes& Ink;  ///< These two cover the pad.
        Node& Prints;
        Node& SignatureHint;
        Node& FingerHint;
        Node& DobareBaeza;  ///< Asks to press again.
    };

    explicit Signature(const Parts& parts);

    SignatureState CurrentState() const { return state_; }
    void GoToState(SignatureState state);
    /// For its animator: the stamp is on the paper. Raises the two events, in their order here.
    void End();

    Event<> OnEndWork;
    Event<> OnFinishSignature;

private:
    void OnEnable() override;
    void Update() override;

    void TouchDown(const engine::Pointer& pointer);
    void TouchHold(Vec2 pixel);
    void TouchUp(const engine::Pointer& pointer);
    /// Takes no more touches until the animator, on that trigger, has led to the next state.
    void MoveOn(std::string_view trigger);
    Vec2 OnPad(Vec2 pixel) const;

    Parts parts_;
    SignatureState state_ = SignatureState::none;
    std::optional<int> finger_;  ///< The one that is followed.
    Vec2 pressedAt_{0};          ///< In pixels.
    int points_ = 0;
    double lastTouched_ = 0;
    Handle<FingerPrint> print_;
};

/// Hidden. Its pad is the node "SignaturePad".
Signature& BuildSignature(Node& parent);

}  // namespace game
