/*
 * Runs the viewer that leafs through the gallery's pages. A page is rebuilt from scratch whenever
 * it is shown: its camera comes first, then its surroundings, then its exhibits on a stage. The
 * buttons for turning and acting work on that stage, so they affect just the current page, and
 * what they did is gone after a change of page.
 */
#include "devtools/gallery/gallery.h"

#include "art/kit/kit.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "foundation/ui/theme.h"

namespace game {
namespace {

std::vector<GalleryPage> AllPages() {
    std::vector<GalleryPage> pages;
    for (const auto& chapter : {CastPages(), CityPages()}) pages.insert(pages.end(), chapter.begin(), chapter.end());
    return pages;
}

void DressStudio(Node& scene, Camera& camera) {
    camera.Air.SunDirection = {-0.35f, -0.75f, -0.55f};
    // Background and haze get the same colour in one assignment. The haze closes at 60, well
    // before the floor's edge 100 from the middle, so the floor seems to melt into the background.
    camera.Air.Haze = *(camera.Background = Rgb(0xCFE4EE));
    camera.Air.HazeStart = 20;
    camera.Air.HazeEnd = 60;
    art::AddModel(scene.AddChild("Floor"), "gallery/floor", [] {
        return art::Plate(art::Rectangle({200, 200}), Rgb(0x8F949C)).Turned({90, 0, 0});
    });
}

class Gallery : public Component {
public:
    // Showing a page here relies on the default values of pages_ and page_, which are set before
    // the constructor's body runs.
    Gallery(Node& room, Label& title) : room_(room), title_(title) { Show(0); }

    void Next() { Show(page_ + 1); }
    // Adds the size less one instead of subtracting, since the index is unsigned: from page 0 of
    // 40 this gives 39.
    void Previous() { Show(page_ + pages_.size() - 1); }

    void Turn() {
        for (const auto& exhibit : stage_->Children()) {
            // Children with a Rect belong to a flat layout and stay as they are.
            if (!exhibit->Find<Rect>()) exhibit->Rotate({0, 45, 0});
        }
    }

    void Act() {
        const auto& acts = pages_[page_].Acts;
        if (acts.empty()) return;
        for (Animator* animator : stage_->FindAll<Animator>()) {
            // Clears the previous act before setting the next, so a parameter named in both ends
            // with its new value. On the first press the previous act is the list's last, whose
            // parameters are simply set to 0.
            for (const auto& [name, value] : acts[(act_ + acts.size() - 1) % acts.size()]) animator->SetFloat(name, 0);
            for (const auto& [name, value] : acts[act_ % acts.size()]) animator->SetFloat(name, value);
        }
        ++act_;
    }

private:
    void Show(std::size_t index) {
        page_ = index % pages_.size();
        // A new page has new animators, so its acts start over from the first.
        act_ = 0;
        const GalleryPage& page = pages_[page_];
        title_.SetText(page.Title);
        room_.DestroyChildren();
        room_.Instantiate("Page", [&](Node& node) {
            Node& tripod = node.AddChild("Camera", page.Eye);
            tripod.LookAt(page.Target);
            Camera& camera = tripod.Add<Camera>();
            camera.FieldOfView = page.FieldOfView;
            page.Dress ? page.Dress(node, camera) : DressStudio(node, camera);
            stage_ = &node.AddChild("Stage");
            page.Build(*stage_);
        });
    }

    Node& room_;
    Label& title_;
    Node* stage_ = nullptr;
    std::vector<GalleryPage> pages_ = AllPages();
    std::size_t page_ = 0;
    std::size_t act_ = 0;
};

}  // namespace

void BuildGallery(Node& scene) {
    // Pages live in a room of their own, so clearing it leaves the title and the buttons alone.
    Node& room = scene.AddChild("Room");
    Node& canvas = AddCanvas(scene, "Controls", theme::order::kScenePage);
    engine::TextStyle style = theme::Sized(theme::kOverScene, 24);
    style.PersianDigits = false;
    Gallery& gallery = scene.Add<Gallery>(room, theme::AddText(canvas, "Title", TopBand(44), "", style));

    const auto addButton = [&](const char* name, Vec2 corner, const char* icon, void (Gallery::*action)()) {
        theme::AddRoundButton(canvas, name, Inside(corner, {12, 12}, {72, 72}), icon)
            .OnClick.Subscribe(gallery, action);
    };
    addButton("Next", anchor::kBottomLeft, "chevron-left", &Gallery::Next);
    addButton("Previous", anchor::kBottomRight, "chevron-right", &Gallery::Previous);
    addButton("Turn", anchor::kTopLeft, "rotate-3d", &Gallery::Turn);
    addButton("Act", anchor::kTopRight, "play", &Gallery::Act);
}

}  // namespace game
