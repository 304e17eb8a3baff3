/*
 * Puts an engine together from its options, adding systems one by one; the order of the AddSystem
 * calls is their order in a frame, so moving a call changes behaviour. Optional systems that are
 * left out keep a null pointer in the result. The engine owns the systems, and the returned
 * pointers are plain views of them. Type registration is separate and needs no engine.
 */
#include "engine/assembly/EngineAssembly.h"

#include <memory>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/TweenSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "engine/core/InputRecorder.h"
#include "engine/core/InputScript.h"
#include "engine/di/ContainerTicker.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiPressLocator.h"
#include "engine/ui/UiTypes.h"

namespace engine {

AssembledEngine AssembleEngine(Engine& engine, const EngineOptions& options) {
    // The base class stands for any system, so one of whatever kind is enough to refuse. A failure
    // further down leaves the earlier systems in place, so a second try on the same engine ends
    // here too.
    if (engine.GetSystem<EngineSystem>() != nullptr) {
        throw GameError("AssembleEngine needs an engine without systems");
    }
    AssembledEngine assembled;
    engine.AddSystem(std::make_unique<ContainerTicker>());
    engine.AddSystem(std::make_unique<Scheduler>());
    if (options.draws) {
        assembled.window = &engine.AddSystem(std::make_unique<Window>(options.window));
    }
    if (!options.inputScript.empty()) {
        // After the window, which sets the screen's size.
        glm::vec2 centre = glm::vec2(engine.input().screenSize()) * 0.5f;
        // Its `press NAME` lines tap UI elements where they lie when their frame comes.
        engine.AddSystem(std::make_unique<InputScriptPlayer>(InputScript::LoadFile(options.inputScript, centre),
                                                             UiPressLocator::Locate));
    }
    if (!options.recordInput.empty()) {
        // After everything that feeds the input, so it hears the whole of each frame's.
        assembled.recorder =
            &engine.AddSystem(std::make_unique<InputRecorder>(options.recordInput, options.recordHeader));
    }
    engine.AddSystem(std::make_unique<EventSystem>());
    assembled.physics = &engine.AddSystem(std::make_unique<PhysicsWorld>());
    // Calling an empty std::function would throw, hence the test.
    if (options.afterPhysics) {
        options.afterPhysics(engine);
    }
    assembled.audio = &engine.AddSystem(std::make_unique<AudioSystem>(options.audioDevice));
    engine.AddSystem(std::make_unique<AnimatorSystem>());
    engine.AddSystem(std::make_unique<TweenSystem>());
    // The renderer needs the window, so without `draws` both are left out, and the UI canvases
    // with them.
    if (assembled.window != nullptr) {
        assembled.render = &engine.AddSystem(std::make_unique<RenderSystem>(*assembled.window));
        CanvasRenderer::Install(*assembled.render);
    }
    // The catalogues are merged before the content system takes the result over by move. Without a
    // main catalogue, moreCatalogues is ignored.
    if (!options.catalogue.empty()) {
        Catalogue catalogue = Catalogue::LoadFile(options.catalogue);
        for (const std::string& more : options.moreCatalogues) {
            catalogue.Add(Catalogue::LoadFile(more));
        }
        assembled.content = &engine.AddSystem(std::make_unique<ContentSystem>(std::move(catalogue)));
    }
    return assembled;
}

void RegisterEngineTypes() {
    RegisterRenderTypes();
    RegisterAnimTypes();
    RegisterAudioTypes();
    RegisterUiTypes();
    RegisterPhysicsTypes();
}

}  // namespace engine
