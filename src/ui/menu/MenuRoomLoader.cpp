/*
 * Loads the scene named by `_room` through the content system at start, and throws an error naming
 * that scene when no such system is present.
 */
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
    content->LoadScene(_room);
}

}  // namespace clamber
