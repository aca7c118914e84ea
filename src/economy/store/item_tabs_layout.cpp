/*
 * Lays out the store pages for riders, horns and music, and makes the tab component that runs
 * each. `AddItemPage` builds what the three pages share and calls a `Dress` function for the rest,
 * then hands back references to the widgets as `Parts`. On the horn and music pages one audio
 * source ties things together: `SoundMotion` components read its state each step and move the
 * bars, the horn or the record by it. Widgets that have no field in `Parts` are found by node
 * name, so a page must be built before its tab is wired.
 */
#include <cmath>

#include "economy/store/furniture.h"
#include "economy/store/item_tabs.h"
#include "economy/store/turntable.h"
#include "engine/audio/audio.h"
#include "foundation/text/texts.h"

namespace game {
namespace {

using engine::Clip;

/// Calls `apply` every step with the seconds that the source has played and its loudness, which is 0 in silence.
class SoundMotion : public Component {
public:
    using Apply = std::function<void(float seconds, float loudness)>;
    SoundMotion(AudioSource& source, Apply apply) : source_(source), apply_(std::move(apply)) {}

private:
    void LateUpdate() override {
        // Silence still calls `apply_`, with a loudness of 0, which is what brings the bars and
        // the horn back to rest.
        const float loudness = source_.IsPlaying() ? source_.Volume : 0;
        // Time is weighted by loudness, so motion slows down as a sound fades and keeps its phase
        // in silence. At a volume of 0.5, a step of 0.02 s adds 0.01.
        seconds_ += loudness * Time().Delta();
        apply_(seconds_, loudness);
    }

    AudioSource& source_;
    Apply apply_;
    float seconds_ = 0;
};

Animator& AddLock(Node& stage) {
    Node& lock = AddImage(stage, "Lock", At({190, -150}, {88, 88}),
                          {.Tint = theme::kDeep, .Radius = 44, .Edge = 4, .EdgeColor = theme::kYellow})
                     .GetNode();
    Image& icon = theme::AddIcon(lock, "Icon", Fill(18), "lock", theme::kYellow);
    auto& animator = lock.Add<Animator>();
    // "Shut" sets size, opacity and picture itself, because "Open" ends with the lock faded out,
    // at 1.8 times its size and with the other picture.
    animator.AddState("Shut", Clip::Once(0.2f)
                                  .Scale(lock, {{0, 0.6f}, {0.2f, 1, engine::Ease::Overshoot}})
                                  .Fade(lock, {{0, 1}})
                                  .Event(0, [&icon] { icon.SetPicture("icons/lock"); }));
    animator.AddState(
        "Open",
        Clip::Once(0.7f).Scale(lock, {{0, 1}, {0.7f, 1.8f}}).Fade(lock, {{0.3f, 1}, {0.7f, 0}}).Event(0, [&icon] {
            icon.SetPicture("icons/lock-open");
        }));
    animator.AddTransition("Shut", "Open").OnTrigger("Open");
    return animator;
}

/// Where a tab puts what is its own.
struct Showcase {
    Node& Stage;
    Node& PanelTop;  ///< 348×230.
    AudioSource& Audio;
};

/// `dress` adds the tab's own things, and returns the item's picture among them.
StoreItemTab::Parts AddItemPage(Node& root, engine::Bus bus, PriceTag::Format format,
                                const std::function<Image&(const Showcase&)>& dress) {
    Node& canvas = AddCanvas(root, "Items");
    // Stage and panel both hang under this node, so hiding it hides everything about the item in
    // one go.
    Node& item = AddRect(canvas, "Item");
    Node& stage = AddStage(item);
    Node& panel = AddSidePanel(item);
    // The arrows get a stage of their own on the canvas, outside `item`, and so stay when the item
    // is hidden.
    const Arrows arrows = AddArrows(AddStage(canvas));
    auto& audio = root.Add<AudioSource>("", bus);
    // Buy and Use are both put in this band, so if both were shown, one would lie over the other.
    const Place action = BottomBand(84);
    // A braced list is evaluated from top to bottom, so `dress` has filled the stage and the
    // panel's top before the counter and the lock are added.
    return {
        .Item = item,
        .Avatar = dress({stage, AddRect(panel, "Top", TopBand(230, 6)), audio}),
        .Name = theme::AddHeading(panel, TopBand(68, 240), {}),
        .Description = theme::AddText(panel, "Description", TopBand(82, 312), {}, theme::Sized(theme::kParagraph, 23)),
        .Counter =
            theme::AddBadge(stage, "Counter", Inside(anchor::kBottom, {0, 24}, {110, 44}), {}, theme::Role::Quiet),
        .Price = AddPriceTag(panel, BottomBand(62, 94), format),
        .Buy = theme::AddButton(panel, "Buy", action, Text("store.buy"), "cart"),
        .Use = theme::AddButton(panel, "Use", action, Text("store.item.select"), "check"),
        .Lock = AddLock(stage),
        .Left = arrows.Left,
        .Right = arrows.Right,
        .Audio = audio,
    };
}

std::string PlainNumber(int amount) { return std::to_string(amount); }

/// Hovers over the turntable.
Node& AddExhibit(Node& stage) {
    // The bob moves this parent, which leaves a child free to set its own scale and rotation
    // without disturbing the hover.
    Node& exhibit = AddRect(stage, "Exhibit", At({0, 62}, {340, 340}));
    engine::AddBob(exhibit, {0, 10, 0}, 2.4f);
    return exhibit;
}

/// Bars that dance while the source plays.
void AddEqualizer(Node& parent, const Place& place, AudioSource& audio) {
    constexpr int kBars = 13;
    Node& well = theme::AddWell(parent, "Equalizer", place);
    for (int i = 0; i < kBars; ++i) {
        Node& bar = AddImage(well, "Bar", theme::InRow(i, kBars, {15, 15}, 9),
                             {.Tint = theme::kYellow, .BottomTint = theme::kTeal, .Radius = 8})
                        .GetNode();
        const auto n = static_cast<float>(i);
        // `n` is copied because the lambda outlives the loop; `rect` refers to the bar that
        // carries the component.
        bar.Add<SoundMotion>(audio, [&rect = bar.Get<Rect>(), n](float seconds, float loudness) {
            // Each bar has its own speed and starting phase, so neighbours do not move together:
            // the speeds of the first three are 4.3, 6.0 and 4.6.
            const float beat = std::abs(std::sin(seconds * (4.3f + std::fmod(n * 1.7f, 3.1f)) + n * 2));
            // The arch makes the middle bars tallest. Adding 1 to both parts of the fraction keeps
            // the end bars above zero: about 0.22 at the ends, 1 for the seventh bar.
            const float arch = std::sin(engine::kPi * (n + 1) / (kBars + 1));
            // The middle bar stands at 15 + 22 = 37 in silence and reaches 15 + 94 = 109 at full
            // loudness; an end bar goes from about 20 to 36.
            rect.Size.y = 15 + arch * (22 + 72 * beat * loudness);
        });
    }
}

Image& DressRider(const Showcase& page) {
    theme::AddRays(page.PanelTop, At({0, 0}, {250, 250}));
    return theme::AddPortrait(page.PanelTop, "Avatar", At({0, 2}, {210, 210}), {});
}

Image& DressHorn(const Showcase& page) {
    AddEqualizer(page.PanelTop, TopBand(134), page.Audio);
    // The button's own sound is emptied, so a press is not heard on top of the horn.
    theme::AddButton(page.PanelTop, "TryHorn", BottomBand(78, 6), Text("store.item.tryHorn"), "volume-high",
                     theme::Role::Danger)
        .Sound.clear();
    Image& horn = AddPicture(AddExhibit(page.Stage), "Avatar", Fill(-20), {});
    horn.GetNode().Add<SoundMotion>(page.Audio, [&node = horn.GetNode()](float seconds, float loudness) {
        // At full loudness the scale swings between 1.05 and 1.11, and in silence it is exactly 1.
        // Scale and rotation are overwritten every step, so a value set elsewhere on this node
        // does not last.
        node.SetLocalScale(1 + loudness * (0.08f + 0.03f * std::sin(seconds * 38)));
        node.SetLocalEuler({0, 0, loudness * 3 * std::sin(seconds * 23)});
    });
    return horn;
}

/// A record spins half out of its sleeve.
Image& DressMusic(const Showcase& page) {
    AddEqualizer(page.PanelTop, TopBand(134), page.Audio);
    auto& modes =
        theme::AddTabs(page.PanelTop, "Modes", BottomBand(78, 6),
                       {{"PlayAll", Text("store.item.playAll"), {}}, {"PlayOne", Text("store.item.playOne"), {}}});
    for (const int mode : {0, 1}) modes.At(mode).Caption().Style.Size = 24;

    Node& exhibit = AddExhibit(page.Stage);
    Node& record = AddPicture(exhibit, "Record", At({84, 0}, {290, 290}), "store/record").GetNode();
    // Only the seconds are used, so the record stops at the angle it has reached instead of
    // jumping back. At full loudness a turn takes 360 / 200 = 1.8 s.
    record.Add<SoundMotion>(page.Audio, [&record](float seconds, float) {
        record.SetLocalEuler({0, 0, -200 * seconds});
    });
    // Added after the record in order to cover its left part. The picture goes inside, so it
    // shares the sleeve's tilt.
    Node& sleeve = AddRect(exhibit, "Sleeve", At({-72, 0}, {306, 306}));
    sleeve.SetLocalEuler({0, 0, 3});
    theme::AddShadow(sleeve, 10);
    return AddPicture(sleeve, "Avatar", Fill(), {});
}

}  // namespace

StoreTabDriver& BuildDriverTab(Node& root) {
    // The rider's tab keeps the turntable, since its figure stands there; for the other two tabs
    // it is only scenery.
    return root.Add<StoreTabDriver>(AddItemPage(root, engine::Bus::Dialog, CoinsText, DressRider), AddTurntable(root));
}

StoreTabHorn& BuildHornTab(Node& root) {
    AddTurntable(root);
    auto& tab = root.Add<StoreTabHorn>(AddItemPage(root, engine::Bus::Sfx, PlainNumber, DressHorn));
    // The button comes from `DressHorn`, so this lookup must follow `AddItemPage`, and the name
    // must match the one given there.
    root.FindChild("TryHorn")->Get<Button>().OnClick.Subscribe(tab, &StoreTabHorn::OnPlayHornClick);
    return tab;
}

StoreTabMusics& BuildMusicTab(Node& root) {
    AddTurntable(root);
    // Built in a statement of its own because "Modes" exists only afterwards, and C++ does not fix
    // the order in which a call's arguments are evaluated.
    const StoreItemTab::Parts parts = AddItemPage(root, engine::Bus::Music, PlainNumber, DressMusic);
    return root.Add<StoreTabMusics>(parts, root.FindChild("Modes")->Get<theme::TabBar>());
}

}  // namespace game
