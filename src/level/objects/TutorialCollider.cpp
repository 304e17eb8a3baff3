/*
 * Binds the area's tutorial id to the level data.
 */
#include "level/objects/TutorialCollider.h"

#include "engine/data/FieldBinder.h"

namespace clamber {

void TutorialCollider::Bind(engine::FieldBinder& binder) {
    binder.Field("_tutorialId", _tutorialId);
}

}  // namespace clamber
