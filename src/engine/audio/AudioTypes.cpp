/*
 * Registers the AudioSource component and an "audio" loader that needs only the file path, so the
 * resolver for nested assets goes unused.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/AssetLoaders.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

void RegisterAudioTypes() {
    TypeRegistry::Current().RegisterComponent<AudioSource>();
    AssetLoaders::Current().Register("audio", [](const std::string& file, IAssetResolver&) -> std::shared_ptr<Asset> {
        return AudioClip::LoadFile(file);
    });
}

}  // namespace engine
