#pragma once

namespace engine {
class ContainerBuilder;
}

namespace clamber {

// Registers the six services of one level run in the level scene's scope, each a single instance answering
// for its interface; the play timer is also an entry point so that the container ticks it every frame.
void InstallLevelServices(engine::ContainerBuilder& builder);

}  // namespace clamber
