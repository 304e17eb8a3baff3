#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Window.h"

namespace engine {

class AudioSystem;
class ContentSystem;
class Engine;
class InputRecorder;
class PhysicsWorld;
class RenderSystem;

// What an engine is made of beyond the systems every engine has.
struct EngineOptions {
    // A window (offscreen when `window.offscreen`) and the renderer that draws into it.
    bool draws = false;
    WindowOptions window;
    // An input script file played as the frames' input (format in engine/core/InputScript.h); taps without a
    // position land in the middle of the screen.
    std::string inputScript;
    // A file the frames' input is recorded into as an input script (engine/core/InputRecorder.h), with
    // `recordHeader`'s lines as its opening comments; empty: no recording.
    std::string recordInput;
    std::string recordHeader;
    // Whether sound goes to the device; otherwise the game runs silent.
    bool audioDevice = false;
    // The catalogue.json the content system reads; empty: no content system.
    std::string catalogue;
    // More catalogue files whose entries join the first one's (tests add their fixture levels this way).
    std::vector<std::string> moreCatalogues;
    // Adds systems right after the physics world, so they see each physics step before anyone else (traces).
    std::function<void(Engine&)> afterPhysics;
};

// The systems an assembly added that callers reach directly; nullptr where the options left one out.
struct AssembledEngine {
    Window* window = nullptr;
    RenderSystem* render = nullptr;
    ContentSystem* content = nullptr;
    PhysicsWorld* physics = nullptr;
    AudioSystem* audio = nullptr;
    InputRecorder* recorder = nullptr;
};

// Adds the engine's systems in their frame order: container ticker, scheduler, window, input script, input
// recorder, event system, physics world, [afterPhysics], audio, animator, tweens, renderer (with the UI
// canvases), content.
// The ticker comes first so that the scopes built later find it; the content system last, so that loading a
// scene finds every other system in place. The engine must have no systems yet.
AssembledEngine AssembleEngine(Engine& engine, const EngineOptions& options);

// The component, data-asset and asset-kind registrations of every engine library.
void RegisterEngineTypes();

}  // namespace engine
