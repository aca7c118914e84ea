// From shapes to things in a scene. A mesh is built once in a run and shared by all its copies.
#pragma once

#include <functional>
#include <string>

#include "art/kit/shape.h"
#include "engine/render/mesh_renderer.h"

namespace game::art {

/// The run's mesh of that name ("props/cone"); `build` runs only the first time.
engine::MeshRef CachedMesh(const std::string& name, const std::function<Shape()>& build);

/// Draws the cached mesh of that name at `node`.
MeshRenderer& AddModel(Node& node, const std::string& name, const std::function<Shape()>& build,
                       engine::MaterialRef surface = nullptr);

}  // namespace game::art
