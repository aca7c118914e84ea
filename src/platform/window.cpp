/*
 * Turns SDL's events into the engine's input and keeps its screen settings in step with the
 * window. `PumpEvents` empties the queue through `Handle`, which passes events on to the key,
 * window, mouse and finger handlers, and then measures the drawable area. Mouse and fingers share
 * one numbering of touches, with 0 for the mouse. Losing focus drops the presses being followed,
 * so their later moves and releases go unreported.
 */
#include "platform/window.h"

#include <SDL.h>

#include <cmath>
#include <optional>
#include <utility>

#include "engine/io/input.h"
#include "engine/render/screen.h"
#include "platform/graphics/gl_surface.h"

namespace platform {
namespace {

using namespace engine;

constexpr int kMouseFinger = 0;
constexpr IVec2 kSmallestSize{320, 180};
/// The window stands for a phone's screen of this height, so that a swipe is the same share of it at any size.
constexpr float kHeightInInches = 3;

/// By the key's place and not its letter, so that the controls work under a Persian layout too.
std::optional<Key> KeyAt(SDL_Scancode code) {
    // Counts on `Key` listing A to Z and Digit1 to Digit9 without gaps, as SDL's scancodes do: D
    // is three after A. SDL puts 0 after 9, hence its own case below.
    const auto after = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return after(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return after(Key::Digit1, code - SDL_SCANCODE_1);
    switch (code) {
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return Key::Shift;
        case SDL_SCANCODE_LALT: return Key::Alt;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_PAGEUP: return Key::PageUp;
        case SDL_SCANCODE_PAGEDOWN: return Key::PageDown;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        default: return std::nullopt;
    }
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyAt(event.keysym.scancode);
    // A held key counts once, except Backspace: each of its repeats is fed as a release and a new
    // press.
    if (!key || (event.repeat && key != Key::Backspace)) return;
    if (event.repeat) Input().FeedKey(*key, false);
    Input().FeedKey(*key, event.state == SDL_PRESSED);
}

}  // namespace

Window::Window(const std::string& title, IVec2 size) {
    // Hints are set before the window is made, so that they hold for it from the start. Without
    // this one a finger would arrive a second time as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    surface_ = std::make_unique<GlSurface>(title, size);
    // The limit may not exceed the size asked for: 200 by 400 gives 200 by 180.
    const IVec2 smallest = glm::min(size, kSmallestSize);
    SDL_SetWindowMinimumSize(surface_->Handle(), smallest.x, smallest.y);
    // Where the driver can, a late picture is shown at once and does not wait for the next refresh.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

// Defined here, where `GlSurface` is a complete type; the header only declares it.
Window::~Window() = default;

void Window::PumpEvents(double waitSeconds) {
    // With a null event SDL only waits and leaves the event queued for the loop below. Rounding up
    // keeps a wait of under a millisecond from becoming none.
    if (waitSeconds > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(waitSeconds * 1000)));
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);

    ScreenSettings& screen = Screen();
    IVec2 size;
    SDL_GL_GetDrawableSize(surface_->Handle(), &size.x, &size.y);
    // At least one pixel each way, so that a share of the size can be worked out without dividing
    // by zero. A height of 1080 gives 360 dpi.
    screen.Size = glm::max(size, 1);
    screen.Dpi = static_cast<float>(screen.Size.y) / kHeightInInches;
    screen.NeverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::Present() { SDL_GL_SwapWindow(surface_->Handle()); }

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(surface_->Handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

// `damaged_` starts out true, so the first call returns true without any event.
bool Window::TakeDamage() { return std::exchange(damaged_, false); }

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closing_ = true; break;
        case SDL_WINDOWEVENT: HandleWindow(event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key); break;
        case SDL_TEXTINPUT: Input().FeedText(event.text.text); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL: HandleMouse(event); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: HandleFinger(event); break;
        default: break;
    }
}

void Window::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: SetFocus(false); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: damaged_ = true; break;
        default: break;
    }
}

void Window::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEWHEEL) {
        if (focused_) Input().FeedWheel(event.wheel.preciseY, ToPixels(event.wheel.mouseX, event.wheel.mouseY));
    } else if (event.type == SDL_MOUSEMOTION) {
        if (mouseDown_) Input().FeedTouch(kMouseFinger, TouchPhase::Moved, ToPixels(event.motion.x, event.motion.y));
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        if (down) SetFocus(true);  // With no window manager, nothing else gives it back.
        // Comes after the focus, since `SetFocus` clears `mouseDown_`. A release whose press was
        // dropped on losing focus changes nothing here and is not fed.
        if (std::exchange(mouseDown_, down) == down) return;
        Input().FeedTouch(kMouseFinger, down ? TouchPhase::Began : TouchPhase::Ended,
                          ToPixels(event.button.x, event.button.y));
    }
}

void Window::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touchpad is the mouse.
    // SDL gives a finger's place as a share of the window: 0.5 across 1920 pixels is 960.
    const Vec2 position = Vec2(touch.x, touch.y) * Vec2(Screen().Size);
    if (event.type == SDL_FINGERDOWN) {
        SetFocus(true);
        // Entered after `SetFocus`, which may empty the map. Numbers start at 1 and rise while a
        // finger is down: if 1 lifts while 2 stays, the next is 3.
        fingers_[touch.fingerId] = ++lastFinger_;
        return Input().FeedTouch(lastFinger_, TouchPhase::Began, position);
    }
    const auto finger = fingers_.find(touch.fingerId);
    if (finger == fingers_.end()) return;
    Input().FeedTouch(finger->second, event.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved, position);
    if (event.type == SDL_FINGERUP) fingers_.erase(finger);
    // With the panel empty the count starts over, and the next finger is 1 again.
    if (fingers_.empty()) lastFinger_ = kMouseFinger;
}

void Window::SetFocus(bool focused) {
    if (std::exchange(focused_, focused) == focused) return;
    // The engine gets no Ended for these presses, only the change of focus.
    mouseDown_ = false;
    fingers_.clear();
    Input().FeedFocus(focused);
}

// Mouse positions come in window units, which can be larger than pixels: in a window 800 wide and
// drawn with 1600 pixels, 400 becomes 800.
Vec2 Window::ToPixels(int x, int y) const {
    IVec2 size;
    SDL_GetWindowSize(surface_->Handle(), &size.x, &size.y);
    return Vec2(x, y) * Vec2(Screen().Size) / Vec2(glm::max(size, 1));
}

}  // namespace platform
