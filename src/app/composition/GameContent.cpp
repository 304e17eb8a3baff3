/*
 * Looks up the content system of the current engine. No engine at all and an engine without that
 * system both end as null, and so in the same GameError.
 */
#include "app/composition/GameContent.h"

#include <string>

#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameError.h"

namespace clamber {

engine::ContentSystem& GameContent(std::string_view who) {
    engine::Engine* engine = engine::Engine::TryCurrent();
    engine::ContentSystem* content = engine != nullptr ? engine->GetSystem<engine::ContentSystem>() : nullptr;
    if (content == nullptr) {
        throw engine::GameError(std::string(who) + " needs the content catalogue, and no ContentSystem runs");
    }
    return *content;
}

}  // namespace clamber
