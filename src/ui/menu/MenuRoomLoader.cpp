#include "ui/menu/MenuRoomLoader.h"

#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

void MenuRoomLoader::Bind(engine::FieldBinder& binder) {
    binder.Field("_room", _room);
}

void MenuRoomLoader::Start() {
    auto* content = engine::Engine::Current().GetSystem<engine::ContentSystem>();
    if (content == nullptr) {
        throw engine::GameError("MenuRoomLoader: no content system runs to load " + _room);
    }
    _loaded = content->LoadScene(_room);
}

void MenuRoomLoader::OnDestroy() {
    if (!_loaded.valid()) {
        return;
    }
    // A frame later: this may be going with a scene being unloaded just now. Not while the engine itself goes:
    // it unloads every scene then.
    engine::Engine* running = engine::Engine::TryCurrent();
    if (auto* content = running != nullptr ? running->GetSystem<engine::ContentSystem>() : nullptr) {
        content->UnloadSceneAsync(_loaded).Forget();
    }
}

}  // namespace clamber
