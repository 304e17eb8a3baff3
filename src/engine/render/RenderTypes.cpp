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
#include "engine/render/TrailRenderer.h"

namespace engine {

void RegisterRenderTypes() {
    TypeRegistry& types = TypeRegistry::Instance();
    types.RegisterComponent<Camera>("Camera");
    types.RegisterComponent<SpriteRenderer>("SpriteRenderer", {"Renderer"});
    types.RegisterComponent<MeshFilter>("MeshFilter");
    types.RegisterComponent<MeshRenderer>("MeshRenderer", {"Renderer"});
    types.RegisterComponent<TrailRenderer>("TrailRenderer", {"Renderer"});
    types.RegisterComponent<ParticleSystem>("ParticleSystem", {"Renderer"});
    types.RegisterComponent<TextRenderer>("TextRenderer", {"Renderer"});

    AssetLoaders& loaders = AssetLoaders::Instance();
    loaders.Register("image", [](const std::string& file, IAssetResolver&) -> std::shared_ptr<Asset> {
        return Image::LoadFile(file);
    });
    loaders.Register("font", [](const std::string& file, IAssetResolver&) -> std::shared_ptr<Asset> {
        return Font::LoadFile(file);
    });
}

}  // namespace engine
