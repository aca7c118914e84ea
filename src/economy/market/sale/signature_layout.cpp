/*
 * Builds the deed on which a sale is signed, and the animator that leads through it from Start by
 * way of Signature and Finger to End. Control passes back and forth: a clip's last event calls
 * GoToState or End on the Signature component, and that component sets the trigger for the next
 * clip once the player has done his part. BuildSignature joins the pieces through references in
 * Parts, so the nodes must outlive the component.
 */
#include "economy/market/sale/signature.h"
#include "engine/audio/audio.h"
#include "foundation/text/texts.h"
#include "foundation/ui/widgets/celebration.h"

namespace game {
namespace {

using engine::Clip;
using engine::Ease;
using State = Signature::SignatureState;

constexpr Color kPenInk = Rgb(0x1D3FA8);

// The hints all take the same band, 8 to 60 above the pad's bottom and so below the line at 66.
// They would overlap, so Signature shows one at a time.
Node& AddHint(Node& pad, const char* name, const std::string& text, const char* icon, Color ink) {
    Node& hint = AddRect(pad, name, BottomBand(52, 8, 20));
    theme::AddIconText(hint, "Words", Fill(), text, icon, theme::Inked(theme::kBody, ink));
    engine::AddPulse(hint, 1.05f, 1.1f);
    return hint;
}

/// The buyer has signed already.
void AddBuyersCorner(Node& paper) {
    Node& corner = AddRect(paper, "Buyer", Inside(anchor::kBottomLeft, {52, 52}, {220, 330}));
    theme::AddText(corner, "Caption", TopBand(40), Text("market.deed.buyer"), {.Size = 24, .Ink = theme::kNavy});
    AddPicture(corner, "Signature", At({0, 50}, {210, 130}), "market/buyer_signature");
    AddPicture(corner, "Print", At({10, -76}, {96, 124}), "market/fingerprint").GetNode().SetLocalEuler({0, 0, 14});
}

Node& AddStamp(Node& paper) {
    Node& place = AddRect(paper, "Stamp", At({-170, -40}, {380, 130}));
    // The tilt is set on the outer node and the motion added to the inner one, so each has a
    // transform of its own.
    place.SetLocalEuler({0, 0, 11});
    // The coins hang on the paper, so switching the stamp off leaves their node alone. Their
    // position repeats the stamp's and must be changed with it.
    Confetti& coins = AddConfetti(paper, {-170, -40}, theme::kCoinPicture);
    Node& stamp = AddImage(place, "Rim", Fill(),
                           {.Tint = theme::kCream.WithAlpha(0.9f), .Radius = 18, .Edge = 8, .EdgeColor = theme::kGreen})
                      .GetNode();
    theme::AddText(stamp, "Words", Fill(12), Text("market.deed.stamp"), {.Size = 58, .Ink = theme::kGreen});
    AddStampMotion(stamp, 0.1f, [&coins] {
        coins.Burst(50);
        engine::PlaySound("effects/coin_pour");
    });
    return place;
}

/// Leads from one state of the signature to the next, at the end of each motion.
Animator& AddSteps(Node& root, Node& paper, Node& pad, Node& stamp) {
    constexpr float kComing = 0.5f, kIntro = 0.3f, kFinish = 2.2f;
    auto& animator = root.Add<Animator>();
    // The pad swells to 1.03 at 0.15 seconds and is back at 0.3; only then does the step take
    // touches. The Signature component is looked up when the event fires, since it is added to the
    // root after this animator is built.
    const auto intro = [&](State state) {
        return Clip::Once(kIntro).Scale(pad, {{0, 1}, {kIntro / 2, 1.03f}, {kIntro, 1}}).Event(kIntro, [&root, state] {
            root.Get<Signature>().GoToState(state);
        });
    };
    // The stamp is hidden at the start because a finished run leaves it on.
    animator.AddState("Start", Clip::Once(kComing)
                                   .Move(paper, {{0, {0, 900, 0}}, {kComing, Vec3(0), Ease::Out}})
                                   .Turn(paper, {{0, {0, 0, 9}}, {kComing, Vec3(0), Ease::Out}})
                                   .Event(0, [&stamp] { stamp.SetActive(false); })
                                   .Event(0, [] { engine::PlaySound("effects/paper"); })
                                   .Event(kComing, [&animator] { animator.SetTrigger("Signature"); }));
    animator.AddState("Signature", intro(State::Signature));
    animator.AddState("Finger", intro(State::Finger));
    // The paper rests until 2.2 - 0.3 = 1.9 seconds, so the stamp can be seen, then leaves
    // upwards. End() comes at 2.2, when it is gone, and hides the root.
    animator.AddState("End", Clip::Once(kFinish)
                                 .Move(paper, {{kFinish - 0.3f, Vec3(0)}, {kFinish, {0, 900, 0}, Ease::In}})
                                 .Event(0, [&stamp] { stamp.SetActive(true); })
                                 .Event(kFinish, [&root] { root.Get<Signature>().End(); }));
    animator.AddTransition("Start", "Signature").OnTrigger("Signature");
    animator.AddTransition("Signature", "Finger").OnTrigger("Finger");
    animator.AddTransition("Finger", "End").OnTrigger("End");
    return animator;
}

}  // namespace

Signature& BuildSignature(Node& parent) {
    Node& root = AddRect(parent, "Signature");
    // Hidden before any component is added, so that nothing starts until the caller shows the
    // node.
    root.SetActive(false);
    Node& paper = theme::AddPaper(root, "Deed", At({0, 0}, {980, 670}));
    AddImage(paper, "Border", Fill(10), {.Picture = "market/deed_border", .Fit = engine::PictureFit::Stretch});
    theme::AddText(paper, "Title", TopBand(66, 44), Text("market.deed.title"), {.Size = 44, .Ink = theme::kGreen});
    Label& terms = theme::AddText(paper, "Terms", TopBand(170, 110, 60), {},
                                  theme::Right({.Size = 26, .Ink = theme::kNavy, .Wrap = true}));
    AddBuyersCorner(paper);

    theme::AddText(paper, "Seller", Inside(anchor::kBottomRight, {56, 342}, {620, 40}), Text("market.deed.seller"),
                   {.Size = 24, .Ink = theme::kNavy});
    Node& pad = AddImage(paper, "SignaturePad", Inside(anchor::kBottomRight, {56, 54}, {620, 286}),
                         {.Tint = engine::kWhite, .Radius = 16, .Edge = 3, .EdgeColor = theme::kTeal})
                    .GetNode();
    AddImage(pad, "Line", BottomBand(2, 66, 40), {.Tint = theme::kMist});
    Node& prints = AddRect(pad, "Prints");
    auto& ink = AddRect(pad, "Ink").Add<engine::Strokes>();
    // Signature::OnPad also takes this width as the margin at the pad's edge.
    ink.Width = 5;
    ink.Ink = kPenInk;

    return root.Add<Signature>(Signature::Parts{
        .MyAnimator = AddSteps(root, paper, pad, AddStamp(paper)),
        .Terms = terms,
        .Pad = pad.Add<engine::DragArea>(),
        .Ink = ink,
        .Prints = prints,
        .SignatureHint = AddHint(pad, "SignatureHint", Text("market.deed.sign"), "pen", theme::kNavy),
        .FingerHint = AddHint(pad, "FingerHint", Text("market.deed.press"), "fingerprint", theme::kNavy),
        .DobareBaeza = AddHint(pad, "AgainHint", Text("market.deed.again"), "fingerprint", theme::kRed)});
}

}  // namespace game
