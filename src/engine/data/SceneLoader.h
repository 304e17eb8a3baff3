#pragma once

#include <memory>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/data/AssetResolver.h"
#include "engine/data/DataAsset.h"

namespace engine {

// Reads a scene file into a new scene of `manager`, not yet running (call Run()). A broken file throws
// LoadError and leaves no scene behind.
Scene& LoadSceneFile(SceneManager& manager, const std::string& file, std::string name,
                     IAssetResolver* assets = nullptr);

// Reads a data asset file ({"type": "...", fields}). Throws LoadError naming the file and field.
std::shared_ptr<DataAsset> LoadDataAssetFile(const std::string& file, IAssetResolver* assets = nullptr);

// The names of assets/layers.json, installed into Layers.
void LoadLayersFile(const std::string& file);

}  // namespace engine
