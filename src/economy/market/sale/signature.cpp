/*
 * Runs the signing of a sale: pen strokes on the pad, then a fingerprint that darkens while the
 * finger rests. The animator opens each step by calling GoToState; touches then fill the ink or
 * the print until MoveOn closes the step and hands control back with a trigger. Presses and
 * releases arrive as pad events, while holding is polled in Update. `finger_` ties the three
 * together: while it is empty, holds and releases are ignored.
 */
#include "economy/market/sale/signature.h"

#include "economy/market/sale/sale_settings.h"
#include "engine/audio/audio.h"
#include "engine/render/screen.h"
#include "foundation/data/data_base.h"
#include "foundation/data/player_information.h"
#include "foundation/text/math_helper.h"
#include "foundation/text/texts.h"

namespace game {
namespace {

constexpr float kPenRestSeconds = 1.5f;
constexpr float kDarkeningRate = 1.3f;  ///< Opacity a second.
constexpr float kSlipInches = 0.5f;
constexpr float kScaleStandard = 3;  ///< A print has its drawn size on a screen of so many inches' height.
constexpr Vec2 kPrintSize{170, 220};

}  // namespace

void FingerPrint::Active(Vec2 position) {
    const engine::ScreenSettings& screen = engine::Screen();
    GetNode().SetLocalPosition({position, 0});
    // Size.y / Dpi is the screen's height in inches, and the scale is 3 divided by it. At 400 dpi,
    // 1200 pixels are 3 inches and give scale 1; 2400 pixels give 0.5.
    GetNode().SetLocalScale(kScaleStandard * screen.Dpi / static_cast<float>(screen.Size.y));
    AddValue(-alpha_);
}

void FingerPrint::AddValue(float opacity) {
    alpha_ += opacity;
    // Only the drawn opacity stops at 1; `alpha_` runs on, so even a target of 1 can be exceeded.
    GetNode().Get<Rect>().Opacity = std::min(alpha_, 1.f);
}

Signature::Signature(const Parts& parts) : parts_(parts) {
    parts_.Pad.OnPress.Subscribe(*this, &Signature::TouchDown);
    parts_.Pad.OnRelease.Subscribe(*this, &Signature::TouchUp);
}

void Signature::OnEnable() {
    GoToState(SignatureState::none);
    points_ = 0;
    parts_.Ink.Lines.clear();
    parts_.Prints.DestroyChildren();

    const AdsedDetail& sale = PlayerInformation::Instance().CurrentAds;
    const DataBase& catalogue = DataBase::Instance();
    parts_.Terms.SetText(Text("market.deed.terms", sale.Car() ? sale.Car()->FarsiName : "",
                              MathHelper::GetStringWithComma(sale.Price()),
                              catalogue.CustomerNames[catalogue.ActiveCustomerNameNumber()]));
}

void Signature::GoToState(SignatureState state) {
    state_ = state;
    finger_.reset();
    parts_.SignatureHint.SetActive(state == SignatureState::Signature);
    parts_.FingerHint.SetActive(state == SignatureState::Finger);
    parts_.DobareBaeza.SetActive(false);
}

void Signature::End() {
    GetNode().SetActive(false);
    OnEndWork.Raise();
    OnFinishSignature.Raise();
}

void Signature::Update() {
    for (const engine::Touch& touch : engine::Input().Touches()) {
        if (touch.Finger == finger_) TouchHold(touch.Position);
    }
    // A held pen renews `lastTouched_` in each frame, so the rest cannot begin before it lifts.
    if (state_ == SignatureState::Signature && points_ > 0 && Time().Now() - lastTouched_ >= kPenRestSeconds) {
        MoveOn("Finger");
    }
}

void Signature::TouchDown(const engine::Pointer& pointer) {
    lastTouched_ = Time().Now();
    const std::vector<engine::Touch>& touches = engine::Input().Touches();
    if (state_ == SignatureState::none || touches.empty() || touches.front().Finger != pointer.Finger) return;

    finger_ = pointer.Finger;
    pressedAt_ = pointer.Position;
    for (Node* hint : {&parts_.SignatureHint, &parts_.FingerHint, &parts_.DobareBaeza}) hint->SetActive(false);
    if (state_ == SignatureState::Signature) {
        // Each press opens a line of its own, so separate strokes are not joined and TouchHold has
        // a line to append to.
        parts_.Ink.Lines.emplace_back();
        engine::PlaySound("effects/pen");
    } else {
        print_ = AddPicture(parts_.Prints, "Print", At({0, 0}, kPrintSize), "market/fingerprint")
                     .GetNode()
                     .Add<FingerPrint>();
        print_->Active(OnPad(pointer.Position));
    }
}

void Signature::TouchHold(Vec2 pixel) {
    lastTouched_ = Time().Now();
    if (state_ == SignatureState::Signature) {
        parts_.Ink.Lines.back().push_back(OnPad(pixel));
        ++points_;
        return;
    }
    const Vec2 slip = glm::abs(pixel - pressedAt_);
    // The larger of the two axes counts: at 400 dpi the finger may stray 200 pixels. Beyond that
    // `finger_` is dropped, so the later release is not judged.
    if (std::max(slip.x, slip.y) <= kSlipInches * engine::Screen().Dpi) {
        print_->AddValue(kDarkeningRate * Time().Delta());
    } else {
        finger_.reset();
        parts_.DobareBaeza.SetActive(true);
    }
}

void Signature::TouchUp(const engine::Pointer& pointer) {
    if (pointer.Finger != finger_) return;
    lastTouched_ = Time().Now();
    finger_.reset();
    const SaleSettings& settings = SaleSettings::Shipped();
    if (state_ == SignatureState::Signature) {
        // Short strokes add up, since `points_` is cleared only in OnEnable.
        if (points_ >= settings.MaxPoint) MoveOn("Finger");
    } else if (print_->Alpha() > settings.TargetFinger) {
        MoveOn("End");
    } else {
        parts_.DobareBaeza.SetActive(true);
    }
}

void Signature::MoveOn(std::string_view trigger) {
    GoToState(SignatureState::none);
    parts_.MyAnimator.SetTrigger(trigger);
}

Vec2 Signature::OnPad(Vec2 pixel) const {
    const Rect& pad = parts_.Pad.GetNode().Get<Rect>();
    // Keeps points one pen width inside the edge. With a pad of 620 by 286 and a width of 5, x
    // stays within 305 of the middle and y within 138.
    const Vec2 reach = pad.ActualSize() / 2.f - parts_.Ink.Width;
    return glm::clamp(pad.FromScreen(pixel), -reach, reach);
}

}  // namespace game
