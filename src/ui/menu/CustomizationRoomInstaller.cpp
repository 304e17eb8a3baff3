/*
 * Passes the scope's services to the room's objects at initialization; `_room` is registered as a
 * needed field, so it is dereferenced directly.
 */
#include "ui/menu/CustomizationRoomInstaller.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/data/SceneInjection.h"
#include "engine/di/Container.h"

namespace clamber {

void CustomizationRoomInstaller::Bind(engine::FieldBinder& binder) {
    SceneInstaller::Bind(binder);
    binder.Field("_room", _room);
}

void CustomizationRoomInstaller::Initialize() {
    engine::InjectGameObject(Scope(), *_room);
}

}  // namespace clamber
