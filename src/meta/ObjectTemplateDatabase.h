#pragma once

#include <memory>

#include "engine/data/SceneTemplate.h"
#include "meta/ADataProvider.h"

namespace clamber {

// Object templates attached to the names of an entry database.
class ObjectTemplateDatabase : public ADataProvider<std::shared_ptr<engine::SceneTemplate>> {};

}  // namespace clamber
