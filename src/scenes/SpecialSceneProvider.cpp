/*
 * Hands the shared scene provider a callback that starts a scene's InitializeAsync and returns its
 * task.
 */
#include "scenes/SpecialSceneProvider.h"

namespace clamber {

SpecialSceneProvider::SpecialSceneProvider(engine::ContentSystem& content)
    : SceneAssetProvider<ISpecialScene>(content, [](ISpecialScene& scene) { return scene.InitializeAsync(); }) {}

}  // namespace clamber
