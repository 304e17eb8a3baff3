#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include <glm/vec2.hpp>

#include "engine/data/EnumNames.h"
#include "engine/render/IHasTextureOffset.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UiRect.h"

struct SDL_Surface;

namespace engine {

class FieldBinder;
class Image;
class UiMesh;

enum class ImageType { Simple, Sliced, Filled };
inline std::span<const EnumName> EnumNames(ImageType) {
    static constexpr EnumName names[] = {{"Simple", 0}, {"Sliced", 1}, {"Filled", 2}};
    return names;
}

enum class FillMethod { Horizontal, Vertical, Radial360 };
inline std::span<const EnumName> EnumNames(FillMethod) {
    static constexpr EnumName names[] = {{"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 2}};
    return names;
}

// Where a fill starts. Horizontal: Left, Right; vertical: Bottom, Top; radial: the edge the sweep starts at.
enum class FillOrigin { Left, Right, Bottom, Top };
inline std::span<const EnumName> EnumNames(FillOrigin) {
    static constexpr EnumName names[] = {{"Left", 0}, {"Right", 1}, {"Bottom", 2}, {"Top", 3}};
    return names;
}

// Edges of an image that a sliced draw keeps unstretched, in the image's own pixels.
struct SliceBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    void Bind(FieldBinder& binder);
};

// A picture in a canvas, or a flat rectangle of its colour when it has no sprite (also the usual invisible
// tap area: colour alpha 0 draws nothing but still takes taps).
//  Simple   the sprite stretched over the rectangle (or fitted inside it, keeping its aspect);
//  Sliced   corners and edges kept at their size (the border, in image pixels, divided by
//           pixelsPerUnitMultiplier), the middle stretched: panels and buttons of any size from one picture;
//  Filled   a part of the sprite, fillAmount 0..1 of it: horizontally, vertically or as a 360° sweep.
// With an alpha hit-test threshold above 0, taps on parts of the sprite more transparent than it pass through.
// The sprite may be drawn shifted (textureOffset, wrapping round: the loading screen's clouds) and with its hue
// turned (degrees round the colour wheel, before the colour: cards in other colours).
class UiImage : public Graphic, public ILayoutElement, public IHasTextureOffset {
public:
    ~UiImage() override;
    void Bind(FieldBinder& binder) override;

    const std::shared_ptr<Image>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Image> sprite);
    ImageType type() const { return _type; }
    void SetType(ImageType value) { _type = value; }
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value) { _preserveAspect = value; }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod value) { _fillMethod = value; }
    FillOrigin fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin value) { _fillOrigin = value; }
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float value);
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool value) { _fillClockwise = value; }
    const SliceBorder& border() const { return _border; }
    void SetBorder(const SliceBorder& value) { _border = value; }
    bool fillCenter() const { return _fillCenter; }
    void SetFillCenter(bool value) { _fillCenter = value; }
    float pixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value) { _pixelsPerUnitMultiplier = value; }
    float alphaHitTestMinimumThreshold() const { return _alphaHitTestMinimumThreshold; }
    void SetAlphaHitTestMinimumThreshold(float value) { _alphaHitTestMinimumThreshold = value; }
    glm::vec2 textureOffset() const override { return _textureOffset; }
    void SetTextureOffset(glm::vec2 value) override { _textureOffset = value; }
    float hue() const { return _hue; }
    void SetHue(float degrees) { _hue = degrees; }

    // The natural size is the sprite's own size in pixels, taken as canvas units.
    LayoutSizes LayoutSizesAlong(int axis) override;
    bool IsRaycastLocationValid(glm::vec2 local) override;
    void Draw(const UiDrawContext& context) override;

    // The triangles Draw would submit, in local space; exposed for tests of the fill shapes.
    void BuildMesh(UiMesh& mesh);

private:
    UiRect DrawRect();
    // The texture coordinate (v from the top) under a local point, or a negative u where nothing is drawn.
    glm::vec2 LocalToUv(glm::vec2 local);
    void BuildSliced(UiMesh& mesh, const UiRect& rect) const;
    void BuildFilled(UiMesh& mesh, const UiRect& rect) const;
    void BuildRadial(UiMesh& mesh, const UiRect& rect) const;
    float AlphaAt(glm::vec2 uv);
    void ReleaseHitSurface();

    std::shared_ptr<Image> _sprite;
    ImageType _type = ImageType::Simple;
    bool _preserveAspect = false;
    FillMethod _fillMethod = FillMethod::Radial360;
    FillOrigin _fillOrigin = FillOrigin::Bottom;
    float _fillAmount = 1;
    bool _fillClockwise = true;
    SliceBorder _border;
    bool _fillCenter = true;
    float _pixelsPerUnitMultiplier = 1;
    float _alphaHitTestMinimumThreshold = 0;
    glm::vec2 _textureOffset{0.0f};
    float _hue = 0;

    // Art that holds still for kSteadyFrames in a software target is drawn from a picture of it at its drawn
    // size (GraphicsDevice::DrawBaked): the key of the picture its triangles would make, and for how many
    // frames in a row it has been the same.
    static constexpr int32_t kSteadyFrames = 30;
    uint64_t _bakeKey = 0;
    int32_t _steadyFrames = 0;

    // Pixels read by the alpha hit test; an SVG sprite is rasterised once for it.
    SDL_Surface* _hitSurface = nullptr;
    bool _ownsHitSurface = false;
    uint64_t _hitSurfaceSerial = 0;
};

}  // namespace engine
