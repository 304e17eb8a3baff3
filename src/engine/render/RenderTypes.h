#pragma once

namespace engine {

// Registers the render components (Camera, SpriteRenderer, MeshFilter, MeshRenderer, TrailRenderer,
// ParticleSystem, TextRenderer) and the asset kinds "image" (PNG or SVG) and "font".
void RegisterRenderTypes();

}  // namespace engine
