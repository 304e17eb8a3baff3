/*
 * Turns JSON files into a scene, a data asset or the layer names. Each loader parses the whole
 * file first, works from that document and names the file in the LoadErrors it throws. Scenes are
 * filled by SceneBuilder; a data asset is created by its registered type, then bound to its
 * fields, then told that it is loaded.
 */
#include "engine/data/SceneLoader.h"

#include "engine/core/Layers.h"
#include "engine/data/JsonFieldReader.h"
#include "engine/data/LoadError.h"
#include "engine/data/SceneBuilder.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

Scene& LoadSceneFile(SceneManager& manager, const std::string& file, std::string name, IAssetResolver* assets) {
    // Parsed before the scene exists, so a file that can't be read leaves nothing to unload. The
    // document also outlives the builder, which keeps pointers into it.
    nlohmann::json document = ReadJsonFile(file);
    Scene& scene = manager.CreateScene(std::move(name), file);
    try {
        SceneBuilder builder(scene, file, assets);
        builder.BuildScene(document);
    } catch (const nlohmann::json::exception& error) {
        // Unwinding has already destroyed the builder, so its references to the scene are gone
        // before the scene is.
        manager.UnloadScene(scene);
        throw LoadError(file, "", error.what());
    } catch (...) {
        manager.UnloadScene(scene);
        throw;
    }
    return scene;
}

std::shared_ptr<DataAsset> LoadDataAssetFile(const std::string& file, IAssetResolver* assets) {
    nlohmann::json document = ReadJsonFile(file);
    if (!document.is_object() || !document.contains("type") || !document["type"].is_string()) {
        throw LoadError(file, "", "a data asset is an object with a \"type\"");
    }
    std::string typeName = document["type"].get<std::string>();
    const DataAssetType* type = TypeRegistry::Current().FindDataAsset(typeName);
    if (type == nullptr) {
        throw LoadError(file, "", "unknown data asset type \"" + typeName + "\"");
    }
    std::shared_ptr<DataAsset> asset = type->create();
    JsonFieldReader reader(document, file, "", typeName, nullptr, assets);
    reader.Read([&](FieldBinder& binder) { asset->Bind(binder); }, {"type"});
    try {
        asset->OnLoaded();
    } catch (const LoadError&) {
        // A LoadError passes unchanged; other GameErrors get the file name below.
        throw;
    } catch (const GameError& error) {
        throw LoadError(file, "", error.what());
    }
    return asset;
}

void LoadLayersFile(const std::string& file) {
    nlohmann::json document = ReadJsonFile(file);
    const nlohmann::json* layers = document.is_object() && document.contains("layers") ? &document["layers"] : nullptr;
    if (layers == nullptr || !layers->is_array() || layers->size() > 32) {
        throw LoadError(file, "", "expected {\"layers\": [up to 32 names]}");
    }
    // A shorter list leaves the remaining names empty.
    std::array<std::string, 32> names{};
    for (size_t i = 0; i < layers->size(); ++i) {
        if (!(*layers)[i].is_string()) {
            throw LoadError(file, "layers[" + std::to_string(i) + "]", "expected a name (\"\" for an unused layer)");
        }
        names[i] = (*layers)[i].get<std::string>();
        for (size_t j = 0; j < i; ++j) {
            // Empty names may repeat: ["UI", "", ""] passes, while ["UI", "", "UI"] fails at
            // layers[2].
            if (!names[i].empty() && names[j] == names[i]) {
                throw LoadError(file, "layers[" + std::to_string(i) + "]", "duplicate layer name \"" + names[i] + "\"");
            }
        }
    }
    // Reached only once the whole list has passed, so a broken file leaves the installed names
    // alone.
    Layers::SetNames(names);
}

}  // namespace engine
