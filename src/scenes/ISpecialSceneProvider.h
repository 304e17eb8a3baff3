/*
 * Fixes the provider's base to ISpecialScene; virtual inheritance lets an implementation share
 * that base with SceneAssetProvider.
 */
#pragma once

#include "scenes/ISceneAssetProvider.h"
#include "scenes/ISpecialScene.h"

namespace clamber {

class ISpecialSceneProvider : public virtual ISceneAssetProvider<ISpecialScene> {};

}  // namespace clamber
