/*
 * Finds meshes by name alone and hangs them on nodes. The builder is ignored for a name already
 * held, so different shapes need different names.
 */
#include "art/kit/models.h"

#include <unordered_map>

namespace game::art {

namespace {

struct MeshCache {
    std::unordered_map<std::string, engine::MeshRef> ByName;
};

}  // namespace

engine::MeshRef CachedMesh(const std::string& name, const std::function<Shape()>& build) {
    // A new name gets a null entry, filled below. The reference survives a rehash, so `build` may
    // add other meshes.
    engine::MeshRef& mesh = engine::PerRun<MeshCache>().ByName[name];
    if (!mesh) mesh = engine::MakeMesh(std::move(build().Data));
    return mesh;
}

MeshRenderer& AddModel(Node& node, const std::string& name, const std::function<Shape()>& build,
                       engine::MaterialRef surface) {
    return node.Add<MeshRenderer>(CachedMesh(name, build), std::move(surface));
}

}  // namespace game::art
