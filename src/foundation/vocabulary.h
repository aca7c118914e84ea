// The engine's commonest names, for all code in the namespace `game`. Anything else is written `engine::Name`.
#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace engine {
class Animator;
class AudioSource;
class Button;
class Camera;
class Image;
class Label;
class MeshRenderer;
class Rect;
class Slider;
}  // namespace engine

namespace game {

using engine::Animator;
using engine::AudioSource;
using engine::Button;
using engine::Camera;
using engine::Collider;
using engine::Color;
using engine::Component;
using engine::Event;
using engine::Handle;
using engine::Image;
using engine::Label;
using engine::MeshRenderer;
using engine::Node;
using engine::Quat;
using engine::Random;
using engine::Rect;
using engine::Rgb;
using engine::Routine;
using engine::Seconds;
using engine::Singleton;
using engine::Slider;
using engine::Time;
using engine::Vec2;
using engine::Vec3;

}  // namespace game
