#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assembly/EngineAssembly.h"
#include "engine/core/Engine.h"

namespace engine {
class Catalogue;
class ContentSystem;
class Scene;
struct ResourceLocation;
}  // namespace engine

namespace clamber {

// A headless engine as the game builds it (every game type registered, the layers and a content catalogue read),
// in which the tool reads levels with the engine's own loader: a level the game can't load is refused here with
// the loader's message, and every reference it makes is resolved as in the game.
class LevelSession {
public:
    // `catalogueFile` empty: the game's assets/catalogue.json.
    explicit LevelSession(const std::string& catalogueFile = {});
    ~LevelSession();
    LevelSession(const LevelSession&) = delete;
    LevelSession& operator=(const LevelSession&) = delete;

    engine::ContentSystem& content() { return *_parts.content; }
    const engine::Catalogue& catalogue() const;
    // The catalogue entry of a file, or nullptr when it has none.
    const engine::ResourceLocation* LocationOf(const std::string& file) const;

    // Builds the scene of `file` as loading does, without starting it: none of its components has run. Throws
    // LoadError as the loader does.
    engine::Scene& Build(const std::string& file);
    // Builds the scene, starts it as loading does and runs its first frame without input, so that everything made
    // at load and at start (colliders and meshes made from splines, surface bands) is there. What the level logs as
    // errors meanwhile (a component that fails to start) is added to `errors`.
    engine::Scene& Start(const std::string& file, std::vector<std::string>& errors);
    void Unload(engine::Scene& scene);

    // Unloads a scene of the session when it goes out of scope.
    class Loaded {
    public:
        Loaded(LevelSession& session, engine::Scene& scene) : _session(session), _scene(scene) {}
        ~Loaded() { _session.Unload(_scene); }
        Loaded(const Loaded&) = delete;
        Loaded& operator=(const Loaded&) = delete;
        engine::Scene& scene() const { return _scene; }

    private:
        LevelSession& _session;
        engine::Scene& _scene;
    };

private:
    engine::Engine _engine;
    engine::AssembledEngine _parts;
};

}  // namespace clamber
