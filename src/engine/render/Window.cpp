/*
 * Opens an SDL window or an in-memory surface, turns SDL's events into engine input, and runs the
 * frame loop. OnPlatformEvents drains SDL's queue through HandleEvent, which maps buttons, keys,
 * mouse and fingers to calls on Input and sets `_redrawRequested` when the picture may be lost;
 * TakeRedrawRequest reports and clears that flag. RunWindowLoop waits for the start the pacer
 * plans, then calls Engine::RunFrame, and it reads vsync() and presentedLastFrame() back from the
 * window to tell whether the display does part of the waiting.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include <glm/common.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Display.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/FrameRate.h"
#include "engine/platform/GameClock.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/PartPresenter.h"

namespace engine {
namespace {

// A frame after a long stall (a debugger, a dragged window) counts as this much time at most.
constexpr double kLongestFrame = 0.25;
// The end of a frame's wait that is spun rather than slept, seconds.
constexpr double kSpinSeconds = 0.0002;

// Returns false and leaves `key` unset for a button without a mapping, so the result must be
// checked before `key` is read.
bool MapGamepadButton(uint8_t button, Key& key) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            key = Key::GamepadSouth;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            key = Key::GamepadEast;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            key = Key::GamepadDpadUp;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            key = Key::GamepadDpadDown;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            key = Key::GamepadDpadLeft;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            key = Key::GamepadDpadRight;
            return true;
        default:
            return false;
    }
}

// Same contract as MapGamepadButton. Some codes share a key: the system's back button counts as
// Escape, and the keypad's Enter as Enter.
bool MapKey(SDL_Keycode code, Key& key) {
    switch (code) {
        case SDLK_SPACE:
            key = Key::Space;
            return true;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            key = Key::Escape;
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            key = Key::Enter;
            return true;
        case SDLK_BACKSPACE:
            key = Key::Backspace;
            return true;
        case SDLK_LEFT:
            key = Key::Left;
            return true;
        case SDLK_RIGHT:
            key = Key::Right;
            return true;
        case SDLK_UP:
            key = Key::Up;
            return true;
        case SDLK_DOWN:
            key = Key::Down;
            return true;
        case SDLK_F11:
            key = Key::F11;
            return true;
        case SDLK_F12:
            key = Key::F12;
            return true;
        default:
            return false;
    }
}

}  // namespace

Window::Window(WindowOptions options) : _options(std::move(options)), _vsyncRequested(_options.vsync) {
    // Clamped per component, so a size of 0×720 becomes 1×720.
    glm::ivec2 size = glm::max(_options.size, glm::ivec2(1));
    // The software renderer draws straight into the surface's memory, so this branch starts no SDL
    // subsystem and `_window` stays null. Other methods use that null to tell the two modes apart.
    if (_options.offscreen) {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
        _renderer = _surface != nullptr ? SDL_CreateSoftwareRenderer(_surface) : nullptr;
        if (_renderer == nullptr) {
            throw GameError(std::string("Can't make an offscreen renderer: ") + SDL_GetError());
        }
    } else {
        // SDL can imitate mouse events from touches and touches from the mouse. With both switched
        // off, one tap doesn't arrive twice, once as a finger and once as the mouse.
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            throw GameError(std::string("Can't start video: ") + SDL_GetError());
        }
        _videoStarted = true;
        // Gamepads are optional: without the subsystem the game still runs on touch, mouse and keys.
        _gamepadsStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        _window = SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (_window == nullptr) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            throw GameError(std::string("Can't open a window: ") + SDL_GetError());
        }
        Uint32 flags = SDL_RENDERER_ACCELERATED | (_options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        _renderer = SDL_CreateRenderer(_window, -1, flags);
        if (_renderer == nullptr) {
            Log::Warning("No accelerated renderer ({}); drawing in software", SDL_GetError());
            _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
        }
        if (_renderer == nullptr) {
            SDL_DestroyWindow(_window);
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            throw GameError(std::string("Can't make a renderer: ") + SDL_GetError());
        }
        SDL_RendererInfo info;
        // Taken from what the renderer reports, not from what was asked: a driver may not grant
        // vsync, and the software fallback above doesn't request it.
        _vsync = SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        // Without a display SDL quietly picks an invisible driver: say which one we got.
        Log::Info("Window {}×{} on the {} video driver, {} renderer{}", size.x, size.y, SDL_GetCurrentVideoDriver(),
                  info.name, _vsync ? " with vsync" : "");
        _partPresenter = PartPresenter::For(_window, _renderer);
    }
    _device = std::make_unique<GraphicsDevice>(_renderer, _surface);
    // This must come after the device is made, because size() asks the device. With no current
    // engine the size reaches Input later, through OnPlatformEvents.
    if (Engine* engine = Engine::TryCurrent()) {
        engine->input().SetScreenSize(this->size());
    }
}

// The order matters. The presenter and the device were made from the renderer, so they go first;
// the renderer goes before the window or the surface it draws into; SDL's subsystems are shut down
// last.
Window::~Window() {
    _partPresenter.reset();
    _device.reset();
    if (_renderer != nullptr) {
        SDL_DestroyRenderer(_renderer);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    if (_surface != nullptr) {
        SDL_FreeSurface(_surface);
    }
    // SDL counts the starts of a subsystem, so a quit must match a start that succeeded. Both
    // flags stay false for an offscreen window.
    if (_gamepadsStarted) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    if (_videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

glm::ivec2 Window::size() const {
    return _device->outputSize();
}

std::string Window::rendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(_renderer, &info) == 0 ? info.name : "unknown";
}

void Window::SetVSync(bool value) {
    // Remembered even if the switch below fails or the window is offscreen, since RunWindowLoop
    // compares this value with the wanted one.
    _vsyncRequested = value;
    if (_window == nullptr) {
        return;
    }
    if (SDL_RenderSetVSync(_renderer, value ? 1 : 0) != 0) {
        Log::Warning("Can't switch vsync {}: {}", value ? "on" : "off", SDL_GetError());
    }
    SDL_RendererInfo info;
    _vsync = SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

void Window::SetFullscreen(bool value) {
    if (_window == nullptr || value == _fullscreen) {
        return;
    }
    // The flag changes only if SDL made the switch, so after a failure the next F11 tries the same
    // switch again.
    if (SDL_SetWindowFullscreen(_window, value ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
        _fullscreen = value;
    } else {
        Log::Warning("Can't switch fullscreen: {}", SDL_GetError());
    }
}

void Window::OnPlatformEvents() {
    Input& input = Engine::Current().input();
    if (_window != nullptr) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            HandleEvent(event, input);
        }
    }
    // Also done when no resize event came: an offscreen window polls no events, yet Input and
    // Display still need its size.
    input.SetScreenSize(size());
    Display::Current().SetSize(glm::vec2(size()));
}

void Window::Present(const SDL_Rect* part) {
    const glm::ivec2 whole = size();
    // Without a part presenter the whole picture is shown and `part` is ignored.
    if (_partPresenter == nullptr) {
        SDL_RenderPresent(_renderer);
        _presentedPixels += static_cast<int64_t>(whole.x) * whole.y;
        return;
    }
    const SDL_Rect all{0, 0, whole.x, whole.y};
    SDL_Rect shown;
    // The part is clipped to the picture. With 1280×720 pixels, a part at (1200, 700) of 200×100
    // shows 80×20 and counts 1600 pixels. A part wholly outside shows nothing and counts nothing.
    if (SDL_IntersectRect(part != nullptr ? part : &all, &all, &shown) == SDL_TRUE) {
        _partPresenter->Present(shown);
        _presentedPixels += static_cast<int64_t>(shown.w) * shown.h;
    }
}

void Window::SetPartPresenter(std::unique_ptr<PartPresenter> presenter) {
    _partPresenter = std::move(presenter);
    // The picture on screen was shown by the previous means, so a fresh one is asked for.
    _redrawRequested = true;
}

// Reading clears the request, so it suits a single consumer: a second caller in the same frame
// would get false. Several events before the call merge into one request.
bool Window::TakeRedrawRequest() {
    const bool requested = _redrawRequested;
    _redrawRequested = false;
    return requested;
}

glm::vec2 Window::ToPixels(float x, float y) const {
    // Mouse coordinates are in window points; drawing is in pixels, which differ on high-DPI screens.
    if (_window == nullptr) {
        return {x, y};
    }
    int pointsW = 1;
    int pointsH = 1;
    SDL_GetWindowSize(_window, &pointsW, &pointsH);
    // A window 640 points wide with 1280 pixels of output turns x = 100 into 200. The lower bound
    // of 1 keeps a window of zero size from causing a division by zero.
    glm::vec2 pixels = glm::vec2(size());
    return {x * pixels.x / static_cast<float>(std::max(1, pointsW)),
            y * pixels.y / static_cast<float>(std::max(1, pointsH))};
}

// Maps SDL's finger ids, which can be any 64-bit number, to small pointer ids. The whole table is
// searched for the finger before a free slot is claimed, so one finger never holds two. The lowest
// free slot wins: with A in 0 and B in 1, lifting A lets a new finger take 0 while B keeps 1.
// Returns -1 for an unknown finger when not claiming, or when all ten slots are taken.
int32_t Window::FingerSlot(int64_t finger, bool claim) {
    for (size_t i = 0; i < _fingers.size(); ++i) {
        if (_fingerUsed[i] && _fingers[i] == finger) {
            return static_cast<int32_t>(i);
        }
    }
    if (!claim) {
        return -1;
    }
    for (size_t i = 0; i < _fingers.size(); ++i) {
        if (!_fingerUsed[i]) {
            _fingerUsed[i] = true;
            _fingers[i] = finger;
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

void Window::HandleEvent(const SDL_Event& event, Input& input) {
    glm::vec2 pixels = glm::vec2(size());
    AppLifecycle::Current().HandleEvent(event);
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // SDL sends button and axis events for a controller once it has been opened. In this
            // event `which` is the device index that the open call takes, not the instance id that
            // later events carry.
            if (SDL_GameControllerOpen(event.cdevice.which) == nullptr) {
                Log::Warning("Can't open gamepad {}: {}", event.cdevice.which, SDL_GetError());
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            // The south button presses, the east button goes back, the d-pad moves the focus.
            Key key;
            if (MapGamepadButton(event.cbutton.button, key)) {
                input.PushKey(key, event.type == SDL_CONTROLLERBUTTONDOWN);
            }
            break;
        }
        case SDL_CONTROLLERAXISMOTION:
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                // SDL's axis values run from -32768 to 32767, so one end gives exactly 1 and the
                // other a hair below -1. The axes arrive in separate events, and `_stick` is told
                // of one at a time.
                _stick.SetAxis(
                    event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? GamepadStick::Axis::X : GamepadStick::Axis::Y,
                    static_cast<float>(event.caxis.value) / 32767.0f, input);
            }
            break;
        case SDL_QUIT:
            if (Engine* engine = Engine::TryCurrent()) {
                engine->RequestQuit();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Mouse events that SDL made from a touch are skipped, as the finger events below
            // cover them. The left button is pointer 0, the id that finger slot 0 has too.
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                input.PushPointer(event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up, 0,
                                  ToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            // Moves are passed on whether or not a button is held, so Input also hears of a
            // hovering mouse.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                input.PushPointer(PointerPhase::Move, 0,
                                  ToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            bool down = event.type == SDL_FINGERDOWN;
            // Only a finger going down may claim a slot. Motion or lifting of a finger that has
            // none, such as an eleventh one, gives -1 and is dropped.
            int32_t slot = FingerSlot(event.tfinger.fingerId, down);
            if (slot < 0) {
                break;
            }
            // Finger positions are 0…1 of the window.
            glm::vec2 at{event.tfinger.x * pixels.x, event.tfinger.y * pixels.y};
            PointerPhase phase = down                         ? PointerPhase::Down
                                 : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                              : PointerPhase::Move;
            input.PushPointer(phase, slot, at);
            // The slot is released after the Up has been pushed with its id; the next finger down
            // may then reuse it.
            if (phase == PointerPhase::Up) {
                _fingerUsed[static_cast<size_t>(slot)] = false;
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key key;
            // Repeats of a held key are dropped, so holding it gives a single press. Without this,
            // holding F11 would flip fullscreen back and forth.
            if (event.key.repeat != 0 || !MapKey(event.key.keysym.sym, key)) {
                break;
            }
            bool down = event.type == SDL_KEYDOWN;
            input.PushKey(key, down);
            if (key == Key::F11 && down) {
                SetFullscreen(!_fullscreen);
            }
            break;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // Set at once, so pointer events later in the same queue are handled with the new
                // size already known to Input.
                input.SetScreenSize(size());
            }
            // Shown, uncovered, resized, moved between displays: whatever happened, the picture is drawn again.
            _redrawRequested = true;
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            _redrawRequested = true;
            break;
        default:
            break;
    }
}

void RunWindowLoop(Engine& engine, Window& window, bool virtualClock) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    auto now = [&] { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency; };
    FramePacer pacer;
    double last = now();
    while (!engine.quitRequested()) {
        // Read every frame: a scene (FPSSetup) or the settings may change it while the game runs.
        const FrameRate& rate = FrameRate::Current();
        // Compared with the requested state, not the actual one: where the renderer can't give
        // vsync, the two would differ forever and the switch would be tried again each frame.
        if (rate.vSync() != window.vsyncRequested()) {
            window.SetVSync(rate.vSync());
        }
        // A frame left unpresented (nothing changed) doesn't wait for the display: the cap alone paces it.
        const double shortest = rate.ShortestFrame();
        const double start = pacer.NextStart(now(), shortest, window.vsync() && window.presentedLastFrame());
        // Slept to within a fraction of a millisecond (the system's sleeps overrun by some tens of microseconds),
        // then spun out the rest, so that waiting costs next to no CPU.
        const double sleep = start - now() - kSpinSeconds;
        // For a start 5 ms ahead this sleeps 4.8 ms. The value is negative when the start is
        // nearer than the spin time or already past, and then there is no sleep.
        if (sleep > 0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
        }
        double started = now();
        // A late frame doesn't enter this loop, as its start has already passed.
        while (started < start) {
            started = now();
        }
        pacer.Start(started, shortest);
        // Measured from start to start, so it covers the previous frame's work and the wait before
        // this one.
        const double elapsed = started - last;
        last = started;
        // After a stall of 2 s, the frame below gets 0.25 s and the game clock is advanced here by
        // the other 1.75 s.
        if (!virtualClock && elapsed > kLongestFrame) {
            // The game's time of day still counts the stall: a day in the background is a day.
            GameClock::Current().Advance(elapsed - kLongestFrame);
        }
        engine.RunFrame(virtualClock ? Time::kFixedDeltaTime : static_cast<float>(std::min(elapsed, kLongestFrame)));
    }
}

}  // namespace engine
