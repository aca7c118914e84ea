#include "foundation/scenes/splash.h"

#include "engine/render/screen.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/controls.h"
#include "foundation/scenes/scene_loader.h"

namespace game {
namespace {

/// The load takes only a few steps; bar and sprouts follow it no faster than this, so that they are seen to grow.
constexpr float kGrowthPerSecond = 0.65f;

}  // namespace

FirstLoading::FirstLoading(Slider& loadingSlider, Image& sabzeImage)
    : loadingSlider_(loadingSlider), sabzeImage_(sabzeImage) {}

void FirstLoading::Start() { engine::Screen().NeverSleep = true; }

void FirstLoading::Update() {
    const auto grown = [](float shown, float target) {
        return engine::MoveTowards(shown, engine::Clamp01(target), kGrowthPerSecond * Time().Delta());
    };
    loadingSlider_.SetValue(grown(loadingSlider_.Value(), progress_ + 0.1f));
    sabzeImage_.SetFill(grown(sabzeImage_.Style.FillAmount, 2 * progress_));
}

void FirstLoading::GoLoad() { StartRoutine(LoadLastingObjects()); }

Routine FirstLoading::LoadLastingObjects() {
    const auto load = engine::SceneTree().LoadAsync(LoadingName(Scenes::Loader), engine::LoadMode::Additive);
    while (!load->IsDone) {
        co_await engine::NextStep();
        progress_ = load->Progress;
    }
    load_ = true;
    MoveOnIfReady();
}

void FirstLoading::CanDelete() {
    endAnimation_ = true;
    MoveOnIfReady();
}

// The splash stays in sight while the black page fades in, and goes with its scene.
void FirstLoading::MoveOnIfReady() {
    if (load_ && endAnimation_) SceneLoader::Instance().Load(Scenes::Menu);
}

}  // namespace game
