/*
 * Keeps the pictures that the game defines, by name, as pixels or as a stage to be photographed
 * later. A new definition replaces the whole entry and takes a fresh version number, so a renderer
 * can tell that its copy is stale. `Exists` also asks the host's art for names not found here.
 */
#include "engine/render/pictures.h"

#include "engine/core/per_run.h"
#include "engine/ports.h"
#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "engine/scene/lifecycle.h"
#include "engine/ui/interface.h"

namespace engine {
namespace {

/// Counts across runs, since a renderer and its copies may outlive one.
std::uint64_t NextVersion() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

void PictureLibrary::Define(const std::string& name, Pixels pixels) {
    const IVec2 size = pixels.Size;
    entries_[name] = {.Size = size, .Bitmap = std::move(pixels), .Version = NextVersion()};
}

void PictureLibrary::DefineStaged(const std::string& name, IVec2 size, std::function<void(Node&)> stage) {
    entries_[name] = {.Size = size, .Stage = std::move(stage), .Version = NextVersion()};
}

const PictureLibrary::Entry* PictureLibrary::Find(const std::string& name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : &found->second;
}

// `entry` must come from `DefineStaged`: one made from pixels has an empty `Stage`, and calling
// that throws.
void PictureLibrary::Photograph(const Entry& entry, const std::function<void(const Frame&)>& draw) const {
    Lifecycle::Get().Offstage([&](Node& root) {
        entry.Stage(root);
        Frame frame{.Size = entry.Size};
        ComposeViews(root, frame);
        ComposeSheet(root, frame);
        // Must be finished with the frame on return, as it points into nodes that go when
        // `Offstage` ends.
        draw(frame);
    });
}

bool PictureLibrary::Exists(const std::string& name) const { return Find(name) || Host().Art.HasPicture(name); }

void PictureLibrary::Check(const std::string& name) const {
    if (!name.empty() && !Exists(name)) ReportProblem("missing picture " + name);
}

PictureLibrary& Pictures() { return PerRun<PictureLibrary>(); }

}  // namespace engine
