/*
 * Turns a sprite or a plain colour into triangles in local space and hands them to the device, and
 * answers whether a tap lands on a visible part. Draw calls BuildMesh, which takes its rectangle
 * from DrawRect and its shape from the image type, then shifts the texture coordinates, picks a
 * texture and submits. Hit testing runs the other way: LocalToUv takes a point back to a texture
 * coordinate and AlphaAt reads the pixel there. The two paths share DrawRect but each works out
 * the slice borders itself, so a change to that mapping belongs in both BuildSliced and LocalToUv.
 */
#include "engine/ui/UiImage.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/data/FieldBinder.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiMesh.h"

namespace engine {
namespace {

// An SVG is rasterised for the alpha hit test at its own size, but never larger than this on its long side.
constexpr float kLargestHitRaster = 512.0f;

// Where the sweep of a radial fill starts, in degrees counter-clockwise from the right.
float RadialStartAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right:
            return 0.0f;
        case FillOrigin::Top:
            return 90.0f;
        case FillOrigin::Left:
            return 180.0f;
        // Shares the return below the switch, which the compiler needs anyway for values outside
        // the enum.
        case FillOrigin::Bottom:
            break;
    }
    return -90.0f;
}

// The point of the square [-1, 1]² hit by a ray from its centre at `degrees`.
glm::vec2 SquareEdgePoint(float degrees) {
    float radians = glm::radians(degrees);
    glm::vec2 direction(std::cos(radians), std::sin(radians));
    // Dividing by the larger component pushes the point out to the nearest side: 45° gives (0.707,
    // 0.707), which becomes (1, 1). The larger of the two is at least about 0.707, so the divisor
    // can't be zero.
    return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

void SliceBorder::Bind(FieldBinder& binder) {
    binder.Field("left", left);
    binder.Field("bottom", bottom);
    binder.Field("right", right);
    binder.Field("top", top);
}

UiImage::~UiImage() {
    // A rasterised hit surface is held by a raw pointer, so nothing else would free it.
    ReleaseHitSurface();
}

void UiImage::Bind(FieldBinder& binder) {
    Graphic::Bind(binder);
    binder.Field("_sprite", _sprite);
    binder.Field("_type", _type);
    binder.Field("_preserveAspect", _preserveAspect);
    binder.Field("_fillMethod", _fillMethod);
    binder.Field("_fillOrigin", _fillOrigin);
    binder.Field("_fillAmount", _fillAmount);
    binder.Field("_fillClockwise", _fillClockwise);
    binder.Field("_border", _border);
    binder.Field("_fillCenter", _fillCenter);
    binder.Field("_pixelsPerUnitMultiplier", _pixelsPerUnitMultiplier);
    binder.Field("_alphaHitTestMinimumThreshold", _alphaHitTestMinimumThreshold);
    binder.Field("_textureOffset", _textureOffset);
    binder.Field("_hue", _hue);
    // Loading writes the field directly and bypasses SetFillAmount, so the 0..1 range that the
    // fill shapes count on is restored here.
    if (binder.loading()) {
        _fillAmount = std::clamp(_fillAmount, 0.0f, 1.0f);
    }
}

void UiImage::SetSprite(std::shared_ptr<Image> sprite) {
    if (sprite != _sprite) {
        // The hit surface may be borrowed from the old sprite, so it is dropped before that sprite
        // can go away. Setting the same sprite again keeps the cached pixels.
        ReleaseHitSurface();
        _sprite = std::move(sprite);
    }
}

void UiImage::SetFillAmount(float value) {
    _fillAmount = std::clamp(value, 0.0f, 1.0f);
}

LayoutSizes UiImage::LayoutSizesAlong(int axis) {
    LayoutSizes sizes;
    if (_sprite != nullptr) {
        sizes.preferred = static_cast<float>(_sprite->size()[axis]);
        // Matches the scale at which BuildSliced draws the borders: a sprite 100 pixels wide with
        // a multiplier of 2 prefers 50 units.
        if (_type == ImageType::Sliced && _pixelsPerUnitMultiplier > 0) {
            sizes.preferred /= _pixelsPerUnitMultiplier;
        }
    }
    return sizes;
}

UiRect UiImage::DrawRect() {
    UiRect rect = rectTransform().rect();
    // A sliced image stretches by design and ignores the aspect. The size checks also keep the
    // division below from meeting a zero height.
    if (!_preserveAspect || _sprite == nullptr || _type == ImageType::Sliced || rect.size.x <= 0 || rect.size.y <= 0) {
        return rect;
    }
    const float aspect = _sprite->aspect();
    glm::vec2 fitted = rect.size;
    // A 200 by 100 rectangle with a square sprite is too wide, so the picture becomes 100 by 100.
    // With a pivot of 0.5 it then starts 50 units in from the left.
    if (rect.size.x / rect.size.y > aspect) {
        fitted.x = rect.size.y * aspect;
    } else {
        fitted.y = rect.size.x / aspect;
    }
    const glm::vec2 pivot = rectTransform().pivot();
    // Centred on the pivot's share of the spare room, as the rectangle itself is.
    return {rect.min + (rect.size - fitted) * pivot, fitted};
}

void UiImage::BuildMesh(UiMesh& mesh) {
    // The mesh may still hold another graphic's triangles. An early return leaves it empty, which
    // Draw takes as nothing to submit.
    mesh.Clear();
    const UiRect rect = DrawRect();
    if (rect.size.x <= 0 || rect.size.y <= 0) {
        return;
    }
    switch (_type) {
        case ImageType::Simple:
            mesh.AddQuad(rect.min, rect.max(), {0, 1}, {1, 0});
            break;
        case ImageType::Sliced:
            BuildSliced(mesh, rect);
            break;
        case ImageType::Filled:
            BuildFilled(mesh, rect);
            break;
    }
}

void UiImage::BuildSliced(UiMesh& mesh, const UiRect& rect) const {
    // Without a sprite there is no picture size to turn the borders into texture coordinates, so
    // the whole rectangle is one quad.
    if (_sprite == nullptr) {
        mesh.AddQuad(rect.min, rect.max(), {0, 1}, {1, 0});
        return;
    }
    const glm::vec2 natural(_sprite->size());
    // Converts border pixels to canvas units: a 20 pixel border with a multiplier of 2 is drawn 10
    // units wide. A multiplier of zero or less counts as 1.
    const float unitsPerPixel = _pixelsPerUnitMultiplier > 0 ? 1.0f / _pixelsPerUnitMultiplier : 1.0f;
    float left = _border.left * unitsPerPixel;
    float right = _border.right * unitsPerPixel;
    float bottom = _border.bottom * unitsPerPixel;
    float top = _border.top * unitsPerPixel;
    // A rectangle smaller than its borders shrinks them evenly rather than folding them over.
    if (left + right > rect.size.x && left + right > 0) {
        // Borders of 30 and 10 in a width of 20 shrink by 0.5 to 15 and 5, which leaves no middle
        // column.
        float shrink = rect.size.x / (left + right);
        left *= shrink;
        right *= shrink;
    }
    if (bottom + top > rect.size.y && bottom + top > 0) {
        float shrink = rect.size.y / (bottom + top);
        bottom *= shrink;
        top *= shrink;
    }
    // Four grid lines along each axis, paired by index with the texture coordinates below, bound
    // the nine cells.
    const float xs[4] = {rect.min.x, rect.min.x + left, rect.max().x - right, rect.max().x};
    const float ys[4] = {rect.min.y, rect.min.y + bottom, rect.max().y - top, rect.max().y};
    // These use the border in image pixels, before scaling or shrinking, because the part of the
    // picture a border reads doesn't depend on how large it is drawn.
    const float us[4] = {0, _border.left / natural.x, 1 - _border.right / natural.x, 1};
    // v runs from the texture's top: the lowest row of the rectangle reads the texture's last row.
    const float vs[4] = {1, 1 - _border.bottom / natural.y, _border.top / natural.y, 0};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !_fillCenter) {
                continue;
            }
            // Cells without width or height, such as those of a zero border, are dropped by
            // AddQuad.
            mesh.AddQuad({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row]},
                         {us[column + 1], vs[row + 1]});
        }
    }
}

void UiImage::BuildFilled(UiMesh& mesh, const UiRect& rect) const {
    if (_fillAmount <= 0) {
        return;
    }
    if (_fillMethod == FillMethod::Radial360) {
        BuildRadial(mesh, rect);
        return;
    }
    // The rectangle and its texture coordinates are cut by the same share, so the picture is
    // uncovered rather than squeezed. A quarter fill from the left of a 200 unit width draws 50
    // units and reads u from 0 to 0.25.
    const float f = _fillAmount;
    glm::vec2 low = rect.min;
    glm::vec2 high = rect.max();
    glm::vec2 uvLow{0, 1};
    glm::vec2 uvHigh{1, 0};
    if (_fillMethod == FillMethod::Horizontal) {
        // An origin that doesn't suit the method falls to the else branch: horizontal fills then
        // start at the left, vertical ones at the bottom.
        if (_fillOrigin == FillOrigin::Right) {
            low.x = high.x - rect.size.x * f;
            uvLow.x = 1 - f;
        } else {
            high.x = low.x + rect.size.x * f;
            uvHigh.x = f;
        }
    } else if (_fillOrigin == FillOrigin::Top) {
        low.y = high.y - rect.size.y * f;
        // v runs downwards, so a strip hanging from the top reads v from 0 at its upper edge to f
        // at its lower one.
        uvLow.y = f;
    } else {
        high.y = low.y + rect.size.y * f;
        uvHigh.y = 1 - f;
    }
    mesh.AddQuad(low, high, uvLow, uvHigh);
}

void UiImage::BuildRadial(UiMesh& mesh, const UiRect& rect) const {
    // A full turn would end where it began, so the plain quad gives the same shape with fewer
    // triangles.
    if (_fillAmount >= 1) {
        mesh.AddQuad(rect.min, rect.max(), {0, 1}, {1, 0});
        return;
    }
    const glm::vec2 centre = rect.center();
    const glm::vec2 half = rect.size * 0.5f;
    // Takes a point of the [-1, 1] square to the rectangle and its texture coordinate: (-1, -1)
    // becomes the lower left corner with (0, 1). The angles are therefore those of the square,
    // stretched with the rectangle.
    auto vertexAt = [&](glm::vec2 square) {
        return mesh.AddVertex(centre + square * half, {(square.x + 1) * 0.5f, 1 - (square.y + 1) * 0.5f});
    };
    const float start = RadialStartAngle(_fillOrigin);
    const float sweep = 360.0f * _fillAmount;
    const float direction = _fillClockwise ? -1.0f : 1.0f;
    const int middle = vertexAt({0, 0});
    int previous = vertexAt(SquareEdgePoint(start));
    // The square's corners inside the sweep keep its outline straight between them.
    float firstCorner = std::floor((start - 45.0f) / 90.0f) * 90.0f + 45.0f;
    // Corners lie at 45° plus multiples of 90°, and the first one must lie ahead in the sweep's
    // direction. From the bottom, at -90°, that is -135° clockwise and -45° counter-clockwise.
    if (direction > 0) {
        firstCorner = std::ceil((start - 45.0f) / 90.0f) * 90.0f + 45.0f;
    }
    // Half a clockwise turn from the bottom sweeps 180°. It passes the corners at -135° and -225°
    // and stops before -315°, then the last triangle ends at -270°, the middle of the top.
    for (float corner = firstCorner; std::abs(corner - start) < sweep; corner += direction * 90.0f) {
        int next = vertexAt(SquareEdgePoint(corner));
        mesh.AddTriangle(middle, previous, next);
        previous = next;
    }
    int last = vertexAt(SquareEdgePoint(start + direction * sweep));
    mesh.AddTriangle(middle, previous, last);
}

void UiImage::Draw(const UiDrawContext& context) {
    Color color = drawColor();
    color.a *= context.alpha;
    if (color.a <= 0.0f) {
        return;
    }
    // The shared mesh holds this graphic's triangles only until the next one builds its own, so
    // everything below must finish with it before returning.
    UiMesh& mesh = UiMesh::Scratch();
    BuildMesh(mesh);
    if (mesh.empty()) {
        return;
    }
    if (_sprite != nullptr) {
        // The mesh's texture coordinates run down the picture.
        mesh.WrapUvs({_textureOffset.x, -_textureOffset.y});
    }
    const glm::mat4& matrix = transform().localToWorldMatrix();
    SDL_Texture* texture = nullptr;
    if (_sprite != nullptr) {
        // The lengths of the matrix's first two columns are the world size of one local unit along
        // each axis, whatever the rotation. With a scale of 2 and 1.5 device pixels per world
        // pixel, a 100 unit width asks for a 300 pixel texture.
        const glm::vec2 pixelsPerUnit =
            glm::vec2(glm::length(glm::vec2(matrix[0])), glm::length(glm::vec2(matrix[1]))) * context.pixelScale;
        glm::vec2 pixels = DrawRect().size * pixelsPerUnit;
        if (_type == ImageType::Sliced) {
            // Corners are drawn at the border's size: rasterise the whole picture at that scale.
            pixels = glm::vec2(_sprite->size()) * pixelsPerUnit /
                     (_pixelsPerUnitMultiplier > 0 ? _pixelsPerUnitMultiplier : 1.0f);
        }
        texture = context.device.ImageTexture(*_sprite, pixels);
        if (texture == nullptr) {
            return;
        }
        if (context.device.makesPictures()) {
            // The picture's colours come from the tint alone, so that fades and colour changes keep it.
            const std::vector<SDL_Vertex>& white = mesh.PixelVertices(context, matrix, Color::White());
            // The list only points into the mesh and the shared vertex buffer, so it must be used
            // before mesh.Draw refills that buffer with the tinted vertices.
            const TriangleList triangles{white.data(), static_cast<int>(white.size()), mesh.indices().data(),
                                         static_cast<int>(mesh.indices().size())};
            const BakedPictures::Plan plan = context.device.PlanBake(texture, triangles, _hue);
            // Counts repeats of a non-zero key. The first frame with a new key gives 0, so the
            // picture is first tried on the 31st frame in a row with that key; a key of 0 starts
            // the count again.
            _steadyFrames = plan.key != 0 && plan.key == _bakeKey ? _steadyFrames + 1 : 0;
            _bakeKey = plan.key;
            // When this returns false the mesh is drawn in the ordinary way below, and the count
            // stays, so the next steady frame tries again.
            if (_steadyFrames >= kSteadyFrames && context.device.DrawBaked(texture, triangles, plan, color, _hue)) {
                return;
            }
        }
    } else {
        texture = context.device.WhiteTexture();
    }
    mesh.Draw(context, matrix, texture, color, _hue);
}

glm::vec2 UiImage::LocalToUv(glm::vec2 local) {
    const UiRect rect = DrawRect();
    if (!rect.Contains(local) || rect.size.x <= 0 || rect.size.y <= 0) {
        // Callers recognise a miss by the negative u.
        return {-1, -1};
    }
    // A filled image maps over its whole rectangle too, whatever its fill amount.
    if (_type != ImageType::Sliced || _sprite == nullptr) {
        glm::vec2 t = (local - rect.min) / rect.size;
        return {t.x, 1 - t.y};
    }
    // The inverse of the nine-slice mapping, one axis at a time.
    const glm::vec2 natural(_sprite->size());
    const float unitsPerPixel = _pixelsPerUnitMultiplier > 0 ? 1.0f / _pixelsPerUnitMultiplier : 1.0f;
    // For a size of 200, borders of 20 and a picture extent of 100 at multiplier 1, an offset of
    // 10 gives 0.1, 100 gives 0.5 and 190 gives 0.9. The shrinking must match BuildSliced, or taps
    // would read other pixels than those drawn.
    auto along = [&](float p, float low, float size, float borderLow, float borderHigh, float extent) {
        float a = borderLow * unitsPerPixel;
        float b = borderHigh * unitsPerPixel;
        if (a + b > size && a + b > 0) {
            float shrink = size / (a + b);
            a *= shrink;
            b *= shrink;
        }
        float offset = p - low;
        if (offset < a) {
            return a > 0 ? offset / a * (borderLow / extent) : 0.0f;
        }
        if (offset > size - b) {
            return b > 0 ? 1 - (size - offset) / b * (borderHigh / extent) : 1.0f;
        }
        float middle = size - a - b;
        // When the borders use up the whole size there is no middle to divide by, so its centre
        // stands in.
        float t = middle > 0 ? (offset - a) / middle : 0.5f;
        return borderLow / extent + t * (1 - (borderLow + borderHigh) / extent);
    };
    float u = along(local.x, rect.min.x, rect.size.x, _border.left, _border.right, natural.x);
    float up = along(local.y, rect.min.y, rect.size.y, _border.bottom, _border.top, natural.y);
    // The second axis was measured from the bottom, while v runs from the top.
    return {u, 1 - up};
}

bool UiImage::IsRaycastLocationValid(glm::vec2 local) {
    // With no threshold or no sprite there are no pixels to consult, and the answer is yes without
    // a look at the point.
    if (_alphaHitTestMinimumThreshold <= 0 || _sprite == nullptr) {
        return true;
    }
    glm::vec2 uv = LocalToUv(local);
    if (uv.x < 0) {
        return false;
    }
    if (_textureOffset != glm::vec2(0.0f)) {
        // What is drawn there, with the texture shifted as it is drawn.
        uv = glm::fract(uv + glm::vec2(_textureOffset.x, -_textureOffset.y));
    }
    return AlphaAt(uv) >= _alphaHitTestMinimumThreshold;
}

float UiImage::AlphaAt(glm::vec2 uv) {
    // The pixels are reused between taps until the sprite's serial changes. `_sprite` must not be
    // null here, which IsRaycastLocationValid checks first.
    if (_hitSurface == nullptr || _hitSurfaceSerial != _sprite->serial()) {
        ReleaseHitSurface();
        if (_sprite->isVector()) {
            glm::vec2 size(_sprite->size());
            // A 2048 by 1024 picture shrinks by 0.25 to 512 by 256. The 1.0 in the divisor guards
            // against an empty size, and each side keeps at least one pixel.
            float shrink = std::min(1.0f, kLargestHitRaster / std::max({size.x, size.y, 1.0f}));
            glm::ivec2 pixels = glm::max(glm::ivec2(size * shrink), glm::ivec2(1));
            _hitSurface = _sprite->Rasterise(pixels);
            _ownsHitSurface = true;
        } else {
            _hitSurface = _sprite->surface();
            // This surface belongs to the sprite, so ReleaseHitSurface must not free it.
            _ownsHitSurface = false;
        }
        _hitSurfaceSerial = _sprite->serial();
    }
    SDL_Surface* surface = _hitSurface;
    if (surface == nullptr || surface->format->BytesPerPixel != 4 || surface->w <= 0 || surface->h <= 0) {
        // Pixels that can't be read count as opaque, so the image takes the tap rather than
        // becoming untouchable.
        return 1.0f;
    }
    // A coordinate of exactly 1 would index one past the end: in a width of 64 it gives 64, which
    // is clamped to 63.
    int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(surface->w)), 0, surface->w - 1);
    int y = std::clamp(static_cast<int>(uv.y * static_cast<float>(surface->h)), 0, surface->h - 1);
    // SDL allows direct access to the pixels of such a surface only between lock and unlock.
    if (SDL_MUSTLOCK(surface)) {
        SDL_LockSurface(surface);
    }
    // Rows are stepped by the pitch, in bytes, because a row may be padded beyond its width times
    // 4.
    uint32_t pixel = *reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                        static_cast<size_t>(y) * surface->pitch + x * 4);
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
    uint8_t r, g, b, a;
    SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
    return static_cast<float>(a) / 255.0f;
}

void UiImage::ReleaseHitSurface() {
    // A borrowed surface is merely forgotten. Clearing the fields makes a second call harmless and
    // has AlphaAt fetch the pixels anew.
    if (_ownsHitSurface && _hitSurface != nullptr) {
        SDL_FreeSurface(_hitSurface);
    }
    _hitSurface = nullptr;
    _ownsHitSurface = false;
    _hitSurfaceSerial = 0;
}

}  // namespace engine
