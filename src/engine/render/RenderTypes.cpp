/*
 * Makes the render components and two asset kinds known to the rest of the engine. Components go
 * into the current TypeRegistry, where those that draw are also entered as Renderer. A loader
 * function for each asset kind goes into the current AssetLoaders.
 */
#include "engine/render/RenderTypes.h"

#include "engine/data/AssetLoaders.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TextureScroll.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WorldFrameRate.h"

namespace engine {

void RegisterRenderTypes() {
    TypeRegistry& types = TypeRegistry::Current();
    types.RegisterComponent<Camera>();
    types.RegisterComponent<SpriteRenderer>().As<Renderer>();
    types.RegisterComponent<MeshFilter>();
    // Besides counting as a Renderer, this one names MeshFilter as a type it needs.
    types.RegisterComponent<MeshRenderer>().As<Renderer>().Needs<MeshFilter>();
    types.RegisterComponent<TrailRenderer>().As<Renderer>();
    types.RegisterComponent<ParticleSystem>().As<Renderer>();
    types.RegisterComponent<TextRenderer>().As<Renderer>();
    types.RegisterComponent<TextureScroll>();
    types.RegisterComponent<WorldFrameRate>();

    AssetLoaders& loaders = AssetLoaders::Current();
    // The return type is spelled out so that the lambda yields a pointer to the base Asset; the
    // resolver goes unused, as the file alone is enough.
    loaders.Register("image", [](const std::string& file, IAssetResolver&) -> std::shared_ptr<Asset> {
        return Image::LoadFile(file);
    });
    loaders.Register("font", [](const std::string& file, IAssetResolver&) -> std::shared_ptr<Asset> {
        return Font::LoadFile(file);
    });
}

}  // namespace engine
