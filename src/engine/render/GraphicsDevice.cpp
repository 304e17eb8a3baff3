/*
 * Draws images, text and triangles through an SDL renderer, or straight onto a software surface if
 * one was given, and caches the textures this takes. Between BeginDigest and EndDigest the draw
 * methods only hash their arguments and note the pixels they would touch. Otherwise they try the
 * software routines where these apply and fall back to SDL. Drawing on the surface directly needs
 * SDL's queue flushed first, or the order of drawing would change. Cache entries remember the
 * frame of their last use, and EndFrame, meant to run once a frame, drops the stale ones.
 */
#include "engine/render/GraphicsDevice.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include <glm/common.hpp>

#include "engine/core/Log.h"
#include "engine/render/Clipping.h"
#include "engine/render/Font.h"
#include "engine/render/HueRotation.h"
#include "engine/render/Image.h"
#include "engine/render/SoftwareCopy.h"
#include "engine/render/SoftwareTexturing.h"
#include "engine/render/SoftwareTriangles.h"
#include "engine/render/TextLayout.h"

namespace engine {
namespace {

// SizeStep builds its sizes from these: 16, then 20, 23, 27 and so on, each about a fifth larger
// than the one before, up to kLargestStep.
constexpr float kFirstStep = 16.0f;
constexpr float kStepRatio = 1.19f;
constexpr int kLargestStep = 4096;
constexpr int kSoftDiscSize = 64;

// Clamps before scaling, so colours brighter than 1 become 255; 0.5 rounds to 128.
uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// A finished layout with the font size it was measured at, held until RenderText turns it into a
// texture.
struct GraphicsDevice::FittedText {
    TTF_Font* font = nullptr;
    int pixels = 0;
    TextLayout layout;
};

GraphicsDevice::GraphicsDevice(SDL_Renderer* renderer, SDL_Surface* softwareTarget)
    : _renderer(renderer), _softwareTarget(softwareTarget) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    // Kept apart from `_softwareTarget`: it says that SDL itself rasterises in software, and
    // DrawGeometry then has to split large textured triangles.
    _softwareRenderer = SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

GraphicsDevice::~GraphicsDevice() {
    for (auto& [key, entry] : _images) {
        DestroyTexture(entry.texture);
    }
    for (auto& [key, entry] : _texts) {
        DestroyTexture(entry.texture);
    }
    DestroyTexture(_white);
    DestroyTexture(_softDisc);
    // This texture doesn't come from MakeTexture and has no entry in the texture maps, so it is
    // destroyed directly.
    if (_keptPicture != nullptr) {
        SDL_DestroyTexture(_keptPicture);
    }
}

glm::ivec2 GraphicsDevice::outputSize() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return {w, h};
}

// Rounds a height up to one of a few fixed sizes, so a picture that grows smoothly isn't
// rasterised anew for each pixel. For 20 pixels the logarithms give about 1.28, so k = 2, and 16 ×
// 1.19² = 22.7 becomes 23.
int GraphicsDevice::SizeStep(float pixels) {
    // Written this way round so that NaN gets the smallest step too, as zero and negative sizes
    // do.
    if (!(pixels > kFirstStep)) {
        return static_cast<int>(kFirstStep);
    }
    // The small subtraction keeps a size that lies right on a step from being lifted to the next
    // one by rounding.
    float k = std::ceil(std::log(pixels / kFirstStep) / std::log(kStepRatio) - 1e-4f);
    float step = std::ceil(kFirstStep * std::pow(kStepRatio, k));
    return std::min(kLargestStep, static_cast<int>(step));
}

SDL_Texture* GraphicsDevice::MakeTexture(SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        ++_stats.texturesCreated;
        if (_softwareTarget != nullptr) {
            // The software routines need the pixels themselves, so they are kept beside the
            // texture. When From gives nothing, the texture has no entry and is drawn through SDL.
            if (auto pixels = SoftwareTexture::From(surface)) {
                _texturePixels[texture] = std::move(pixels);
            }
        }
    }
    return texture;
}

void GraphicsDevice::DestroyTexture(SDL_Texture* texture) {
    if (texture == nullptr) {
        return;
    }
    // Goes into the digest at EndDigest, where it reveals that a pointer may have been reused.
    ++_texturesDestroyed;
    // Both maps are keyed by the pointer, so their entries must go together with the texture: a
    // later texture at the same address would otherwise inherit them.
    _texturePixels.erase(texture);
    _textureKeys.erase(texture);
    SDL_DestroyTexture(texture);
}

void GraphicsDevice::BeginDigest() {
    _digesting = true;
    _parts.clear();
}

const std::vector<GraphicsDevice::DrawnPart>& GraphicsDevice::EndDigest() {
    // A texture made anew may sit where a dropped one was: the same pointer, other pixels.
    StartPart();
    Digest(outputSize());
    Digest(_stats.texturesCreated);
    Digest(_texturesDestroyed);
    const glm::ivec2 size = outputSize();
    // Noted for the whole output, since a replaced texture could show anywhere in it.
    NotePart(0, 0, static_cast<float>(size.x), static_cast<float>(size.y));
    _digesting = false;
    // Refers to the member itself, which the next BeginDigest empties.
    return _parts;
}

// FNV-1a over the raw bytes. Each byte is mixed into the running value, so the same arguments in
// another order give another digest.
void GraphicsDevice::Digest(const void* bytes, size_t size) {
    const auto* at = static_cast<const uint8_t*>(bytes);
    for (size_t i = 0; i < size; ++i) {
        _digest = (_digest ^ at[i]) * 1099511628211ull;
    }
}

void GraphicsDevice::StartPart() {
    // FNV-1a's offset basis.
    _digest = 14695981039346656037ull;
    // The clip is part of the digest, because the same draw under another clip leaves other
    // pixels.
    Digest(DrawableRect());
}

void GraphicsDevice::NotePart(float x0, float y0, float x1, float y1) {
    const SDL_Rect drawable = DrawableRect();
    // Filtering and edges' rounding may touch a pixel beyond the exact bounds.
    constexpr double kMargin = 2.0;
    // Clamps while still in double: converting a value beyond the range of int would be undefined.
    auto within = [](double value, int low, int high) {
        return static_cast<int>(std::clamp(value, static_cast<double>(low), static_cast<double>(high)));
    };
    DrawnPart part{_digest, drawable.x, drawable.y, drawable.x + drawable.w, drawable.y + drawable.h};
    // NaN bounds fail this test and leave the part covering the whole drawable area. Otherwise
    // bounds from 10.4 to 20.2 widen to 8 and 23, limited to that area.
    if (x0 <= x1 && y0 <= y1) {
        part.x0 = within(std::floor(x0 - kMargin), drawable.x, drawable.x + drawable.w);
        part.y0 = within(std::floor(y0 - kMargin), drawable.y, drawable.y + drawable.h);
        part.x1 = within(std::ceil(x1 + kMargin), drawable.x, drawable.x + drawable.w);
        part.y1 = within(std::ceil(y1 + kMargin), drawable.y, drawable.y + drawable.h);
    }
    _parts.push_back(part);
}

// Touching the border counts as a miss. The condition is negated as a whole, so NaN bounds miss as
// well.
bool GraphicsDevice::Misses(glm::vec2 low, glm::vec2 high) const {
    const SDL_Rect drawable = DrawableRect();
    return !(low.x < static_cast<float>(drawable.x + drawable.w) &&
             low.y < static_cast<float>(drawable.y + drawable.h) && high.x > static_cast<float>(drawable.x) &&
             high.y > static_cast<float>(drawable.y));
}

void GraphicsDevice::SetFrameClip(const SDL_Rect* rect) {
    _hasFrameClip = rect != nullptr;
    if (rect != nullptr) {
        _frameClip[0] = rect->x;
        _frameClip[1] = rect->y;
        _frameClip[2] = rect->w;
        _frameClip[3] = rect->h;
    }
    // Puts the new frame clip into effect at once, replacing whatever narrower clip was set.
    SetClipRect(nullptr);
}

SDL_Texture* GraphicsDevice::KeptPicture(glm::ivec2 size, bool& fresh) {
    // `fresh` tells the caller that earlier contents are gone. It is also true when nullptr is
    // returned, which happens for an empty size, for a renderer that can't draw into textures, or
    // when creation fails.
    fresh = false;
    if (_keptPicture != nullptr && size == _keptPictureSize) {
        return _keptPicture;
    }
    if (_keptPicture != nullptr) {
        SDL_DestroyTexture(_keptPicture);
        _keptPicture = nullptr;
    }
    _keptPictureSize = size;
    SDL_RendererInfo info;
    if (size.x > 0 && size.y > 0 && SDL_GetRendererInfo(_renderer, &info) == 0 &&
        (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0) {
        _keptPicture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
    }
    if (_keptPicture != nullptr) {
        // Copied over the window as it is, never blended.
        SDL_SetTextureBlendMode(_keptPicture, SDL_BLENDMODE_NONE);
    }
    fresh = true;
    return _keptPicture;
}

// Narrows `rect` by the frame clip if there is one: a frame clip spanning x from 0 to 100 and a
// rectangle from 80 to 150 leave 80 to 100. A null `rect` stands for the frame clip alone, or for
// no clip at all without one.
void GraphicsDevice::SetClipRect(const SDL_Rect* rect) {
    _clippedAway = false;
    if (!_hasFrameClip) {
        SDL_RenderSetClipRect(_renderer, rect);
        return;
    }
    SDL_Rect clip{_frameClip[0], _frameClip[1], _frameClip[2], _frameClip[3]};
    if (rect != nullptr && !SDL_IntersectRect(rect, &clip, &clip)) {
        // SDL takes an empty rectangle for no clip at all.
        _clippedAway = true;
        // The renderer keeps its former clip here, so draw methods have to test the flag
        // themselves before they draw.
        return;
    }
    SDL_RenderSetClipRect(_renderer, &clip);
}

SDL_Rect GraphicsDevice::DrawableRect() const {
    glm::ivec2 size = outputSize();
    SDL_Rect rect{0, 0, size.x, size.y};
    if (SDL_RenderIsClipEnabled(_renderer)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(_renderer, &clip);
        if (!SDL_IntersectRect(&rect, &clip, &rect)) {
            // Gives callers a plain empty rectangle rather than whatever a failed intersection
            // leaves behind.
            rect = {0, 0, 0, 0};
        }
    }
    return rect;
}

// Finds the texture by its key or has `make` produce the surface for it. The result can be nullptr
// on a hit as well, when an earlier attempt failed. `counter` grows only when a surface was made
// for the purpose.
SDL_Texture* GraphicsDevice::CachedImage(const Image& image, ImageKey key, MakeSurface make, int64_t& counter) {
    auto found = _images.find(key);
    if (found != _images.end()) {
        found->second.lastUsed = _frame;
        return found->second.texture;
    }
    SDL_Texture* texture = nullptr;
    try {
        SDL_Surface* surface = make(image, key);
        if (surface != nullptr) {
            texture = MakeTexture(surface);
            // The maker for plain raster images returns the image's own surface, which stays with
            // the image and must not be freed here.
            if (surface != image.surface()) {
                SDL_FreeSurface(surface);
                ++counter;
            }
        }
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    // A failure is cached too, so a broken image is reported once, not every frame.
    _images[key] = ImageEntry{texture, image.aliveToken(), _frame, &image, make};
    // Lets TurnedTexture and PlanBake get from a bare texture pointer back to the image's key.
    if (texture != nullptr) {
        _textureKeys[texture] = key;
    }
    return texture;
}

// Finds or makes a copy of an image's texture with its hue turned, cached under the source's key
// plus the whole degrees. Textures without a key, such as text, come back as they are, and so does
// the original when no copy can be made.
SDL_Texture* GraphicsDevice::TurnedTexture(SDL_Texture* texture, float hue) {
    const int degrees = HueRotation::WholeDegrees(hue);
    auto source = _textureKeys.find(texture);
    if (degrees == 0 || source == _textureKeys.end()) {
        return texture;
    }
    const ImageKey sourceKey = source->second;
    const ImageEntry base = _images.at(sourceKey);
    // The pixels are produced anew from the image, so it must still exist and its maker must be
    // known.
    if (base.make == nullptr || base.alive.expired()) {
        return texture;
    }
    ImageKey key = sourceKey;
    key.hue = degrees;
    if (auto found = _images.find(key); found != _images.end()) {
        found->second.lastUsed = _frame;
        return found->second.texture != nullptr ? found->second.texture : texture;
    }
    SDL_Texture* turned = nullptr;
    try {
        // Made with the source's own key, so the copy has the size of the texture it stands in
        // for.
        SDL_Surface* made = base.make(*base.image, sourceKey);
        // The image's own pixels are never changed: turn a copy of them.
        SDL_Surface* own = made;
        // Converting also copies. It is needed when the surface belongs to the image or has
        // another format, so TurnSurface gets an ARGB8888 surface that may be changed and freed
        // here.
        if (made != nullptr && (made == base.image->surface() || made->format->format != SDL_PIXELFORMAT_ARGB8888)) {
            own = SDL_ConvertSurfaceFormat(made, SDL_PIXELFORMAT_ARGB8888, 0);
            if (made != base.image->surface()) {
                SDL_FreeSurface(made);
            }
        }
        if (own != nullptr) {
            HueRotation(static_cast<float>(degrees)).TurnSurface(*own);
            turned = MakeTexture(own);
            SDL_FreeSurface(own);
            ++_stats.turnedCopies;
        }
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    // A null texture is stored too, so a failed copy isn't tried again in each frame. The copy
    // gets no entry in `_textureKeys`, so it can't become the source of another turn.
    _images[key] = ImageEntry{turned, base.alive, _frame};
    return turned != nullptr ? turned : texture;
}

SDL_Texture* GraphicsDevice::ImageTexture(const Image& image, glm::vec2 pixels) {
    // A raster image has a single texture for all sizes, under width and height 0, and is scaled
    // while drawing.
    if (!image.isVector()) {
        return CachedImage(
            image, {image.serial(), 0, 0}, [](const Image& raster, ImageKey) { return raster.surface(); },
            _stats.resamples);
    }
    // The height at which neither side has to be enlarged. An image of aspect 2 shown at 300 × 100
    // needs max(100, 150) = 150, which SizeStep raises to 154.
    float tall = std::max(std::abs(pixels.y), std::abs(pixels.x) / image.aspect());
    int step = SizeStep(tall);
    return CachedImage(
        image, {image.serial(), 0, step},
        [](const Image& vector, ImageKey key) {
            return vector.Rasterise(
                {static_cast<int>(std::ceil(static_cast<float>(key.height) * vector.aspect())), key.height});
        },
        _stats.svgRasterisations);
}

// Gives a texture of precisely the size asked for, within the clamp. It returns nullptr once this
// frame's share of new pictures is used up, so the caller needs something else to draw then.
SDL_Texture* GraphicsDevice::ExactImageTexture(const Image& image, glm::ivec2 pixels) {
    pixels = glm::clamp(pixels, glm::ivec2(1), glm::ivec2(kLargestExact));
    // At its natural size a raster image needs no resampling, and the ordinary texture serves.
    if (!image.isVector() && pixels == image.size()) {
        return ImageTexture(image, glm::vec2(pixels));
    }
    auto make = [](const Image& source, ImageKey key) -> SDL_Surface* {
        if (source.isVector()) {
            // Rasterising fits inside the box and may differ by a pixel: stretch that pixel away.
            SDL_Surface* drawn = source.Rasterise({key.width, key.height});
            if (drawn->w == key.width && drawn->h == key.height) {
                return drawn;
            }
            SDL_Surface* exact = SDL_CreateRGBSurfaceWithFormat(0, key.width, key.height, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_SoftStretchLinear(drawn, nullptr, exact, nullptr);
            SDL_FreeSurface(drawn);
            return exact;
        }
        SDL_Surface* exact = SDL_CreateRGBSurfaceWithFormat(0, key.width, key.height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_SoftStretchLinear(source.surface(), nullptr, exact, nullptr);
        return exact;
    };
    const ImageKey key{image.serial(), pixels.x, pixels.y};
    // Only pictures not yet cached count against the frame's share, which spreads the cost of many
    // new sizes over several frames.
    if (!_images.contains(key)) {
        if (_exactMadeThisFrame >= kNewExactPerFrame) {
            return nullptr;
        }
        ++_exactMadeThisFrame;
        // An exact picture makes the approximate ones of the same image unnecessary.
        DropSizeSteps(image.serial());
    }
    return CachedImage(image, key, make, image.isVector() ? _stats.svgRasterisations : _stats.resamples);
}

void GraphicsDevice::DropSizeSteps(uint64_t serial) {
    std::erase_if(_images, [&](auto& pair) {
        // Width 0 marks the entries of ImageTexture and their turned copies; exact pictures have a
        // real width and stay. Entries used in this frame are spared, as their textures may have
        // been handed out already.
        const bool drop = pair.first.serial == serial && pair.first.width == 0 && pair.second.lastUsed < _frame;
        if (drop) {
            DestroyTexture(pair.second.texture);
        }
        return drop;
    });
}

SDL_Texture* GraphicsDevice::WhiteTexture() {
    // Made on first use and then kept until the device is destroyed.
    if (_white == nullptr) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(surface, nullptr, 0xFFFFFFFFu);
        _white = MakeTexture(surface);
        SDL_FreeSurface(surface);
    }
    return _white;
}

SDL_Texture* GraphicsDevice::SoftDiscTexture() {
    if (_softDisc == nullptr) {
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, kSoftDiscSize, kSoftDiscSize, 32, SDL_PIXELFORMAT_ARGB8888);
        auto* pixels = static_cast<uint32_t*>(surface->pixels);
        const float radius = kSoftDiscSize * 0.5f;
        for (int y = 0; y < kSoftDiscSize; ++y) {
            for (int x = 0; x < kSoftDiscSize; ++x) {
                // Distance from the centre as a share of the radius, measured at the middle of the
                // pixel. Up to two thirds the alpha is 1; at 0.8 it is 0.6.
                float d = std::hypot(x + 0.5f - radius, y + 0.5f - radius) / radius;
                // Solid in the middle, fading over the outer third: reads as a soft puff.
                float a = std::clamp((1.0f - d) * 3.0f, 0.0f, 1.0f);
                // White everywhere, with only the alpha varying, so the colour can come from the
                // vertices. The pitch is in bytes, hence the division by 4.
                pixels[y * (surface->pitch / 4) + x] = (static_cast<uint32_t>(ToByte(a)) << 24) | 0x00FFFFFFu;
            }
        }
        _softDisc = MakeTexture(surface);
        SDL_FreeSurface(surface);
    }
    return _softDisc;
}

// Cuts the triangles to the output first, then takes the first way that works: the digest,
// textured software triangles, the opaque software fill, and last SDL. The vertex and index
// pointers may be redirected to member buffers on the way, which hold their contents only until
// the next call.
void GraphicsDevice::DrawGeometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                                  int indexCount, float hue) {
    if (vertexCount <= 0 || _clippedAway) {
        return;
    }
    glm::ivec2 size = outputSize();
    // The guard lets triangles that reach slightly past the output through uncut.
    if (ClipTriangles(vertices, vertexCount, indices, indexCount, SDL_Rect{0, 0, size.x, size.y}, kGuardPixels,
                      _clippedVertices, _clippedIndices)) {
        if (_clippedIndices.empty()) {
            return;
        }
        vertices = _clippedVertices.data();
        vertexCount = static_cast<int>(_clippedVertices.size());
        indices = _clippedIndices.data();
        indexCount = static_cast<int>(_clippedIndices.size());
    }
    // Taken over all vertices, also those no remaining index uses, so the bounds can be larger
    // than what is drawn.
    glm::vec2 low(vertices[0].position.x, vertices[0].position.y);
    glm::vec2 high = low;
    for (int i = 1; i < vertexCount; ++i) {
        low = glm::min(low, glm::vec2(vertices[i].position.x, vertices[i].position.y));
        high = glm::max(high, glm::vec2(vertices[i].position.x, vertices[i].position.y));
    }
    if (_digesting) {
        StartPart();
        Digest(texture);
        Digest(hue);
        Digest(vertices, sizeof(SDL_Vertex) * static_cast<size_t>(vertexCount));
        if (indices != nullptr) {
            Digest(indices, sizeof(int) * static_cast<size_t>(indexCount));
        }
        NotePart(low.x, low.y, high.x, high.y);
        return;
    }
    // Only part of a window's picture may be drawn again: what lies beyond it never reaches the renderer.
    if (_hasFrameClip && Misses(low, high)) {
        return;
    }
    // Tried with the texture unturned, because this path turns the hue itself while drawing.
    if (texture != nullptr && DrawTexturedTriangles(texture, vertices, vertexCount, indices, indexCount, hue)) {
        ++_stats.drawCalls;
        return;
    }
    // From here on SDL draws the texture, and it knows no hue, so the pixels have to be turned
    // beforehand.
    if (texture != nullptr && !HueRotation::IsNone(hue)) {
        texture = TurnedTexture(texture, hue);
    }
    // Opaque untextured triangles skip blending: the software rasteriser fills them much faster.
    bool opaque = texture == nullptr && std::all_of(vertices, vertices + vertexCount,
                                                    [](const SDL_Vertex& vertex) { return vertex.color.a == 255; });
    if (opaque && _softwareTarget != nullptr) {
        // Whatever is queued must reach the surface first, to stay underneath.
        SDL_RenderFlush(_renderer);
        // A false result means that nothing was taken over, and the triangles go on to SDL below.
        if (FillOpaqueTriangles(*_softwareTarget, DrawableRect(), vertices, vertexCount, indices, indexCount)) {
            ++_stats.drawCalls;
            return;
        }
    }
    // Done after any change of texture, since the limit depends on the texture's size.
    if (texture != nullptr && _softwareRenderer) {
        glm::ivec2 texels(0);
        SDL_QueryTexture(texture, nullptr, nullptr, &texels.x, &texels.y);
        if (SplitForSoftwareTexturing(vertices, vertexCount, indices, indexCount, texels, _splitVertices,
                                      _splitIndices)) {
            vertices = _splitVertices.data();
            vertexCount = static_cast<int>(_splitVertices.size());
            indices = _splitIndices.data();
            indexCount = static_cast<int>(_splitIndices.size());
        }
    }
    // SDL applies the renderer's draw blend mode to untextured geometry. Other draws rely on the
    // mode set by the constructor, so it is put back right after.
    if (opaque) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    }
    SDL_RenderGeometry(_renderer, texture, vertices, vertexCount, indices, indexCount);
    if (opaque) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    }
    ++_stats.drawCalls;
}

// Draws on the software surface and returns true, or returns false to leave the triangles to SDL.
// It needs the texture's kept pixels and triangles that each have one colour.
bool GraphicsDevice::DrawTexturedTriangles(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                                           const int* indices, int indexCount, float hue) {
    auto pixels = _texturePixels.find(texture);
    if (_softwareTarget == nullptr || pixels == _texturePixels.end() ||
        !HasOneColorATriangle(vertices, vertexCount, indices, indexCount)) {
        return false;
    }
    // Holds the rotation for the length of the call; the pointer passed on stays null when there
    // is nothing to turn.
    std::optional<HueRotation> turn;
    if (!HueRotation::IsNone(hue)) {
        turn.emplace(hue);
    }
    // Whatever is queued must reach the surface first, to stay underneath.
    SDL_RenderFlush(_renderer);
    // The qualification is needed: inside the class the plain name would find this member instead
    // of the free function.
    return engine::DrawTexturedTriangles(*_softwareTarget, DrawableRect(), *pixels->second, vertices, vertexCount,
                                         indices, indexCount, glm::dvec2(0.0), turn ? &*turn : nullptr);
}

// Copies the texture texel for pixel when size, flips and effects allow it, and otherwise hands it
// to DrawTextureQuad.
void GraphicsDevice::DrawTexture(SDL_Texture* texture, const ScreenRect& target, bool flipX, bool flipY,
                                 const Color& color, const TextureEffects& effects) {
    if (_clippedAway) {
        return;
    }
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    // Anything else makes the software renderer scale or mirror the whole rectangle into a surface of its
    // size first, however little of it shows.
    bool plain = effects.uvOffset == glm::vec2(0.0f) && HueRotation::IsNone(effects.hue);
    // Passes whole sizes at most one pixel away from the texture's: for 64 texels 63, 64 and 65
    // pass, while 64.5 and 66 don't.
    auto withinAPixel = [](float pixels, int texels) {
        return pixels >= 1.0f && pixels == std::floor(pixels) && std::abs(pixels - static_cast<float>(texels)) <= 1.0f;
    };
    bool copy = plain && !flipX && !flipY && withinAPixel(target.w, width) && withinAPixel(target.h, height);
    if (!copy) {
        // A flip anchors the far side of the texture at the target's corner and runs backwards
        // from it. With flipX, u = 1 lies at target.x and u = 0 at target.x + target.w.
        TextureQuad quad{{target.x, target.y},
                         {flipX ? 1.0f : 0.0f, flipY ? 1.0f : 0.0f},
                         {flipX ? -target.w : target.w, 0.0f},
                         {0.0f, flipY ? -target.h : target.h}};
        DrawTextureQuad(texture, quad, color, effects);
        return;
    }
    if (Misses({target.x, target.y}, {target.x + target.w, target.y + target.h})) {
        return;
    }
    if (_digesting) {
        StartPart();
        Digest(texture);
        Digest(target);
        Digest(color);
        NotePart(target.x, target.y, target.x + target.w, target.y + target.h);
        return;
    }
    if (CopyToSoftwareTarget(texture, target, color)) {
        return;
    }
    // Both settings stay with the texture after the call, so they are set afresh before each copy.
    SDL_SetTextureColorMod(texture, ToByte(color.r), ToByte(color.g), ToByte(color.b));
    SDL_SetTextureAlphaMod(texture, ToByte(color.a));
    // A pixel short of the texture leaves its last column or row out; a pixel more repeats it.
    const int w = std::min(static_cast<int>(target.w), width);
    const int h = std::min(static_cast<int>(target.h), height);
    const bool wider = static_cast<int>(target.w) > width;
    const bool taller = static_cast<int>(target.h) > height;
    auto copyPart = [&](SDL_Rect source, float x, float y) {
        SDL_FRect rect{target.x + x, target.y + y, static_cast<float>(source.w), static_cast<float>(source.h)};
        SDL_RenderCopyF(_renderer, texture, &source, &rect);
    };
    copyPart({0, 0, w, h}, 0, 0);
    // With 64 texels on 65 pixels the main copy fills columns 0 to 63, and texel column 63 is
    // drawn once more at x = 64.
    if (wider) {
        copyPart({width - 1, 0, 1, h}, static_cast<float>(width), 0);
    }
    if (taller) {
        copyPart({0, height - 1, w, 1}, 0, static_cast<float>(height));
    }
    // The corner pixel is covered by neither the extra column nor the extra row.
    if (wider && taller) {
        copyPart({width - 1, height - 1, 1, 1}, static_cast<float>(width), static_cast<float>(height));
    }
    ++_stats.drawCalls;
}

// Copies without scaling and returns true, or returns false when the caller has to use SDL. Images
// and text both come through here.
bool GraphicsDevice::CopyToSoftwareTarget(SDL_Texture* texture, const ScreenRect& target, const Color& color) {
    auto pixels = _texturePixels.find(texture);
    if (_softwareTarget == nullptr || pixels == _texturePixels.end()) {
        return false;
    }
    // Whatever is queued must reach the surface first, to stay underneath.
    SDL_RenderFlush(_renderer);
    // The pixels whose centres lie in the rectangle, as everywhere else.
    const glm::ivec2 low(glm::ceil(glm::vec2(target.x, target.y) - 0.5f));
    // Rounds the centre rule for both ends, the end being exclusive: from 10.4 to 20.4 gives
    // ceil(9.9) = 10 and ceil(19.9) = 20, so pixels 10 to 19.
    const glm::ivec2 high(glm::ceil(glm::vec2(target.x + target.w, target.y + target.h) - 0.5f));
    const glm::ivec2 size = high - low;
    const glm::ivec2 texels(pixels->second->width(), pixels->second->height());
    // A larger difference would need real scaling, which this path leaves to others.
    if (glm::any(glm::greaterThan(glm::abs(size - texels), glm::ivec2(1)))) {
        return false;
    }
    if (!CopyTexture(*_softwareTarget, DrawableRect(), *pixels->second, low, size, color)) {
        return false;
    }
    ++_stats.drawCalls;
    return true;
}

// Shifts the texture by the offset and draws the quad in up to four parts, so that no part runs
// across the texture's edge.
void GraphicsDevice::DrawTextureQuad(SDL_Texture* texture, const TextureQuad& quad, const Color& color,
                                     const TextureEffects& effects) {
    // The negated comparison skips a NaN alpha along with zero and negative ones.
    if (texture == nullptr || !(color.a > 0) || _clippedAway) {
        return;
    }
    // At quad coordinate q the texture shows at q + offset, wrapped round: the quad is cut where that passes 1.
    glm::dvec2 offset = glm::fract(glm::dvec2(effects.uvOffset));
    // An offset that isn't finite counts as no shift on that axis.
    offset = glm::dvec2(std::isfinite(offset.x) ? offset.x : 0.0, std::isfinite(offset.y) ? offset.y : 0.0);
    const int columns = offset.x > 0 ? 2 : 1;
    const int rows = offset.y > 0 ? 2 : 1;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            // With offset.x = 0.25 the first column covers the quad from 0 to 0.75 and shows u
            // from 0.25 to 1. The second covers 0.75 to 1 with a shift of -0.75 and shows u from 0
            // to 0.25.
            const glm::dvec2 low(column == 0 ? 0.0 : 1.0 - offset.x, row == 0 ? 0.0 : 1.0 - offset.y);
            const glm::dvec2 high(column + 1 < columns ? 1.0 - offset.x : 1.0, row + 1 < rows ? 1.0 - offset.y : 1.0);
            DrawQuadPart(texture, quad, low, high, offset - glm::dvec2(column, row), color, effects.hue);
        }
    }
}

// Draws the part of the quad between `low` and `high`, both in the quad's own coordinates; adding
// `shift` to these gives the texture coordinates.
void GraphicsDevice::DrawQuadPart(SDL_Texture* texture, const TextureQuad& quad, glm::dvec2 low, glm::dvec2 high,
                                  glm::dvec2 shift, const Color& color, float hue) {
    if (_digesting) {
        StartPart();
        Digest(texture);
        Digest(quad);
        Digest(low);
        Digest(high);
        Digest(shift);
        Digest(color);
        Digest(hue);
        glm::vec2 corners[4];
        for (int i = 0; i < 4; ++i) {
            // Goes round the part: low and low, high and low, high and high, low and high. These
            // corners are not clipped, which NotePart makes up for by clamping.
            const glm::dvec2 at(i == 1 || i == 2 ? high.x : low.x, i >= 2 ? high.y : low.y);
            corners[i] = glm::vec2(glm::dvec2(quad.anchor) + glm::dvec2(quad.across) * (at.x - quad.anchorUv.x) +
                                   glm::dvec2(quad.down) * (at.y - quad.anchorUv.y));
        }
        const glm::vec2 lowest = glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
        const glm::vec2 highest = glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]));
        NotePart(lowest.x, lowest.y, highest.x, highest.y);
        return;
    }
    const glm::dvec2 anchor(quad.anchor);
    const glm::dvec2 anchorUv(quad.anchorUv);
    const glm::dvec2 across(quad.across);
    const glm::dvec2 down(quad.down);
    const SDL_Rect clip = DrawableRect();
    // The part's first corner is the anchor moved along both edges by the distance from `anchorUv`
    // to `low`; its edges are the quad's, shortened to the part's share.
    ClippedPolygon polygon = ClipParallelogram(anchor + across * (low.x - anchorUv.x) + down * (low.y - anchorUv.y),
                                               across * (high.x - low.x), down * (high.y - low.y), clip);
    if (polygon.count < 3) {
        return;
    }
    // From pixels back to the texture: uv = anchorUv + inverse · (pixel − anchor) + shift.
    const double determinant = across.x * down.y - across.y * down.x;
    // The determinant isn't zero here, as a quad without area has come back from the clipping
    // empty. For edges (200, 0) and (0, 100) it is 20,000, so u grows by 0.005 for each pixel to
    // the right and v by 0.01 for each pixel down.
    const glm::dvec2 uvPerX = glm::dvec2(down.y, -across.y) / determinant;
    const glm::dvec2 uvPerY = glm::dvec2(-down.x, across.x) / determinant;
    auto uvAt = [&](glm::dvec2 pixel) {
        glm::dvec2 offset = pixel - anchor;
        return anchorUv + uvPerX * offset.x + uvPerY * offset.y + shift;
    };

    auto pixels = _texturePixels.find(texture);
    if (_softwareTarget != nullptr && pixels != _texturePixels.end()) {
        const glm::dvec2 texels(pixels->second->width(), pixels->second->height());
        // The same mapping in texels, starting from pixel (0, 0), which may lie far outside the
        // quad. At 0.005 per pixel a texture 400 texels wide advances 2 texels for each pixel.
        TexelMap map{uvAt(glm::dvec2(0.0)) * texels, uvPerX * texels, uvPerY * texels};
        const bool smooth = NeedsFiltering(map);
        std::optional<HueRotation> turn;
        if (!HueRotation::IsNone(hue)) {
            turn.emplace(hue);
        }
        // Whatever is queued must reach the surface first, to stay underneath.
        SDL_RenderFlush(_renderer);
        // When this returns false the polygon is drawn through SDL below.
        if (DrawTexturedPolygon(*_softwareTarget, clip, *pixels->second, polygon, map, color, smooth,
                                turn ? &*turn : nullptr)) {
            ++_stats.drawCalls;
            return;
        }
    }
    if (!HueRotation::IsNone(hue)) {
        texture = TurnedTexture(texture, hue);
    }
    std::array<SDL_Vertex, 8> vertices;
    for (int i = 0; i < polygon.count; ++i) {
        // SDL takes coordinates within the texture only; rounding may put a cut a hair outside.
        glm::dvec2 uv = glm::clamp(uvAt(polygon.points[i]), 0.0, 1.0);
        vertices[i] = SDL_Vertex{{static_cast<float>(polygon.points[i].x), static_cast<float>(polygon.points[i].y)},
                                 {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)},
                                 {static_cast<float>(uv.x), static_cast<float>(uv.y)}};
    }
    // Room for the six triangles that a fan over eight points makes.
    std::array<int, 18> indices;
    int indexCount = 0;
    // The polygon is convex, so triangles fanned out from its first point cover it.
    for (int i = 1; i + 1 < polygon.count; ++i) {
        indices[indexCount++] = 0;
        indices[indexCount++] = i;
        indices[indexCount++] = i + 1;
    }
    SDL_RenderGeometry(_renderer, texture, vertices.data(), polygon.count, indices.data(), indexCount);
    ++_stats.drawCalls;
}

BakedPictures::Plan GraphicsDevice::PlanBake(SDL_Texture* texture, const TriangleList& triangles, float hue) {
    // Baked pictures are copied onto the software surface from kept pixels; without either, an
    // empty plan is returned.
    if (_softwareTarget == nullptr || !_texturePixels.contains(texture)) {
        return {};
    }
    // An image's texture is known for good by its key; a pointer alone may come again for other pixels.
    auto key = _textureKeys.find(texture);
    if (key == _textureKeys.end()) {
        return {};
    }
    const ImageKey& image = key->second;
    // Packs width, height and hue into one number. The shifts keep them from overlapping as long
    // as width and height stay below 2^21, so each size and turn of an image counts as a picture
    // of its own.
    const uint64_t variant = static_cast<uint64_t>(static_cast<uint32_t>(image.width)) ^
                             static_cast<uint64_t>(static_cast<uint32_t>(image.height)) << 21 ^
                             static_cast<uint64_t>(static_cast<uint32_t>(image.hue)) << 42;
    return BakedPictures::PlanFor({image.serial, variant}, triangles, hue, kLargestExact);
}

// Returns true when the caller has nothing left to do, which includes a picture that is invisible
// or only digested. False asks the caller to draw the triangles itself.
bool GraphicsDevice::DrawBaked(SDL_Texture* texture, const TriangleList& triangles, const BakedPictures::Plan& plan,
                               const Color& tint, float hue) {
    auto pixels = _texturePixels.find(texture);
    auto key = _textureKeys.find(texture);
    if (plan.key == 0 || _softwareTarget == nullptr || pixels == _texturePixels.end() || key == _textureKeys.end()) {
        return false;
    }
    if (!(tint.a > 0) || _clippedAway) {
        return true;
    }
    const glm::vec2 low(plan.at);
    const glm::vec2 high(plan.at + plan.size);
    if (_digesting) {
        StartPart();
        Digest(plan.key);
        Digest(plan.at);
        Digest(tint);
        NotePart(low.x, low.y, high.x, high.y);
        return true;
    }
    if (Misses(low, high)) {
        return true;
    }
    std::optional<HueRotation> turn;
    if (!HueRotation::IsNone(hue)) {
        turn.emplace(hue);
    }
    auto image = _images.find(key->second);
    // An image that has left the cache gives an empty pointer, which counts as expired.
    std::weak_ptr<const void> alive = image != _images.end() ? image->second.alive : std::weak_ptr<const void>();
    bool made = false;
    const SoftwareTexture* picture =
        _baked.Picture(plan, *pixels->second, triangles, turn ? &*turn : nullptr, std::move(alive), _frame, made);
    if (made) {
        ++_stats.bakes;
    }
    // No picture could be had, so the triangles must be drawn the ordinary way.
    if (picture == nullptr) {
        return false;
    }
    // Whatever is queued must reach the surface first, to stay underneath.
    SDL_RenderFlush(_renderer);
    // In bytes, as the triangles' corners would carry it.
    const Color corners{ToByte(tint.r) / 255.0f, ToByte(tint.g) / 255.0f, ToByte(tint.b) / 255.0f,
                        ToByte(tint.a) / 255.0f};
    CopyTexture(*_softwareTarget, DrawableRect(), *picture, plan.at, plan.size, corners);
    ++_stats.drawCalls;
    return true;
}

void GraphicsDevice::Clear(const Color& color) {
    if (_digesting) {
        StartPart();
        Digest(color);
        const glm::ivec2 size = outputSize();
        NotePart(0, 0, static_cast<float>(size.x), static_cast<float>(size.y));
        return;
    }
    // The colour's own alpha is ignored: the background is opaque.
    SDL_SetRenderDrawColor(_renderer, ToByte(color.r), ToByte(color.g), ToByte(color.b), 255);
    if (!_hasFrameClip) {
        SDL_RenderClear(_renderer);
        return;
    }
    // Clearing ignores the clip: fill just the frame's part.
    const SDL_Rect part{_frameClip[0], _frameClip[1], _frameClip[2], _frameClip[3]};
    // The fill replaces the pixels; blending is switched on again for the draws that follow.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(_renderer, &part);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

// Lays the text out at its own size or, with best fit, at the largest whole size whose layout fits
// the rectangle. The search takes it that a size larger than one that doesn't fit won't fit
// either.
GraphicsDevice::FittedText GraphicsDevice::Fit(const TextBlock& block, Font& fontFile, const ScreenRect& rect) {
    FittedText fitted;
    // A width of 0 stands for text that isn't wrapped.
    float wrapWidth = block.wrap ? rect.w : 0.0f;
    auto layoutAt = [&](int pixels) {
        TTF_Font* font = fontFile.AtSize(pixels);
        return FittedText{font, pixels, TextLayout::Build(block.text, font, wrapWidth, block.lineSpacing)};
    };
    int largest = std::max(1, static_cast<int>(std::lround(block.size)));
    if (!block.bestFit) {
        return layoutAt(largest);
    }
    auto fits = [&](const FittedText& candidate) {
        // Half a pixel of tolerance keeps rounding in the measurements from rejecting a size.
        return candidate.layout.size.x <= rect.w + 0.5f && candidate.layout.size.y <= rect.h + 0.5f;
    };
    // A minimum above the wanted size is lowered to it, so the range is never reversed here.
    int smallest = std::clamp(static_cast<int>(std::lround(block.minSize)), 1, largest);
    fitted = layoutAt(largest);
    if (fits(fitted)) {
        return fitted;
    }
    // Largest size that fits; the smallest allowed when none does.
    int low = smallest;
    int high = largest - 1;
    FittedText best = layoutAt(smallest);
    while (low <= high) {
        // For sizes from 10 to 40, with 40 already rejected, the first try is (10 + 39) / 2 = 24.
        // If that fits, the search goes on from 25 to 39.
        int middle = (low + high) / 2;
        FittedText candidate = layoutAt(middle);
        if (fits(candidate)) {
            best = std::move(candidate);
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return best;
}

// Finds the cached layout or makes it, without rendering anything yet. MeasureText and DrawText
// build the same key, so measuring a text and then drawing it lays it out once.
GraphicsDevice::TextEntry& GraphicsDevice::TextLayoutEntry(const TextBlock& block, Font& font, const ScreenRect& rect) {
    const auto& icons = block.icons.empty() ? _defaultIcons : block.icons;
    std::string key = block.text;
    // The separator keeps digits at the end of the text from running into the numbers that follow.
    key += '\x1f';
    // Holds what the picture depends on. Alpha, vertical alignment and position are left out
    // because DrawText applies them, so fading or moving a text reuses its texture.
    key += std::to_string(font.serial()) + ',' + std::to_string(block.size) + ',' +
           std::to_string(ToByte(block.color.r)) + ',' + std::to_string(ToByte(block.color.g)) + ',' +
           std::to_string(ToByte(block.color.b)) + ',' + std::to_string(static_cast<int>(block.horizontal)) + ',' +
           std::to_string(block.lineSpacing);
    // The rectangle matters only where it shapes the layout; other texts share one entry whatever
    // their rectangle.
    if (block.wrap || block.bestFit) {
        key += ",w" + std::to_string(std::lround(rect.w));
    }
    if (block.bestFit) {
        key += ",h" + std::to_string(std::lround(rect.h)) + ",m" + std::to_string(block.minSize);
    }
    for (const auto& icon : icons) {
        key += ",i" + std::to_string(icon != nullptr ? icon->serial() : 0);
    }
    auto found = _texts.find(key);
    if (found != _texts.end()) {
        found->second.lastUsed = _frame;
        return found->second;
    }

    auto fitted = std::make_shared<FittedText>(Fit(block, font, rect));
    // The texture stays null and the layout waits in the entry until RenderText takes it.
    return _texts[key] = TextEntry{nullptr, fitted->layout.size, _frame, std::move(fitted)};
}

// Turns a waiting layout into a texture the first time the text is really shown. The block and
// font must be those the entry was made from.
void GraphicsDevice::RenderText(TextEntry& entry, const TextBlock& block, Font& font) {
    // The layout is moved out below, so a second call ends here, even if making the texture
    // failed.
    if (entry.pending == nullptr) {
        return;
    }
    const auto& icons = block.icons.empty() ? _defaultIcons : block.icons;
    std::shared_ptr<FittedText> fitted = std::move(entry.pending);
    // The font is asked again rather than trusted from the layout: the same Font, by the cache key.
    TTF_Font* ttf = font.AtSize(fitted->pixels);
    const TextLayout& layout = fitted->layout;
    // At least one pixel each way, since a surface without size can't become a texture.
    int width = std::max(1, static_cast<int>(std::ceil(layout.size.x)));
    int height = std::max(1, static_cast<int>(std::ceil(layout.size.y)));
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(canvas, nullptr, 0);
    // Drawn fully opaque; the block's alpha is applied when the texture is drawn.
    SDL_Color color{ToByte(block.color.r), ToByte(block.color.g), ToByte(block.color.b), 255};
    const float alignment = static_cast<float>(block.horizontal) * 0.5f;
    const float fontHeight = static_cast<float>(TTF_FontHeight(ttf));
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& line = layout.lines[i];
        // Puts a share of the spare width to the left of the line: a line of 140 in a layout of
        // 200 starts at 30 when the share is 0.5.
        float lineX = std::round((layout.size.x - line.width) * alignment);
        float lineY = std::round(layout.lineHeight * static_cast<float>(i));
        for (const TextSegment& segment : line.segments) {
            SDL_Surface* piece = nullptr;
            bool owned = true;
            if (segment.icon < 0) {
                piece = TTF_RenderUTF8_Blended(ttf, segment.text.c_str(), color);
            } else if (static_cast<size_t>(segment.icon) < icons.size() && icons[segment.icon] != nullptr) {
                const Image& icon = *icons[segment.icon];
                int side = std::max(1, static_cast<int>(std::lround(layout.iconSize)));
                piece = icon.Rasterise({side, side});
                // A vector icon's surface is made for this call and freed below, while a raster
                // icon's is not ours to free.
                owned = icon.isVector();
                if (icon.isVector()) {
                    ++_stats.svgRasterisations;
                }
            }
            if (piece == nullptr) {
                continue;
            }
            SDL_Rect target{static_cast<int>(lineX + segment.x), static_cast<int>(lineY), piece->w, piece->h};
            if (segment.icon >= 0) {
                int side = static_cast<int>(std::lround(layout.iconSize));
                float aspect = static_cast<float>(piece->w) / static_cast<float>(std::max(1, piece->h));
                target.h = side;
                // A narrow icon keeps its proportions and is centred in its square: 32 × 64 texels
                // at a side of 20 become 10 wide, moved right by 5.
                target.w = static_cast<int>(std::lround(static_cast<float>(side) * std::min(aspect, 1.0f)));
                target.x += (side - target.w) / 2;
                // Centres the icon on the font's height: 30 against a side of 20 moves it down by
                // 5.
                target.y += static_cast<int>(std::lround((fontHeight - static_cast<float>(side)) * 0.5f));
            }
            // Pieces never overlap, so copying keeps their own alpha instead of darkening it against the empty canvas.
            SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_NONE);
            SDL_BlitScaled(piece, nullptr, canvas, &target);
            // Set back because a raster icon's surface goes on being used after this call.
            SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_BLEND);
            if (owned) {
                SDL_FreeSurface(piece);
            }
        }
    }
    ++_stats.textRasterisations;
    entry.texture = MakeTexture(canvas);
    SDL_FreeSurface(canvas);
}

namespace {

// Text this tall is laid out and rendered smaller and drawn scaled up; `scaled` then holds the smaller block.
float TextScale(const TextBlock& block, TextBlock& scaled) {
    if (block.size <= GraphicsDevice::kLargestTextPixels) {
        return 1.0f;
    }
    float scale = block.size / GraphicsDevice::kLargestTextPixels;
    scaled = block;
    scaled.size = GraphicsDevice::kLargestTextPixels;
    // Reduced by the same scale, so that best fit ends at the same size on the screen.
    scaled.minSize = block.minSize / scale;
    return scale;
}

bool Finite(const ScreenRect& rect) {
    return std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.w) && std::isfinite(rect.h);
}

}  // namespace

glm::vec2 GraphicsDevice::MeasureText(const TextBlock& block, const ScreenRect& rect) {
    Font* font = block.font != nullptr ? block.font.get() : _defaultFont.get();
    // Without a font, text or finite numbers there is nothing to lay out, and the size is zero.
    // DrawText makes the same test.
    if (font == nullptr || block.text.empty() || !std::isfinite(block.size) || !Finite(rect)) {
        return glm::vec2(0.0f);
    }
    TextBlock scaled;
    float scale = TextScale(block, scaled);
    if (scale == 1.0f) {
        return TextLayoutEntry(block, *font, rect).size;
    }
    // The rectangle shrinks and the result grows by the same factor: at a scale of 2 a width of
    // 600 is laid out as 300, and the measured size is doubled.
    return TextLayoutEntry(scaled, *font, {0, 0, rect.w / scale, rect.h / scale}).size * scale;
}

// Returns the rectangle the text takes up, also when nothing of it is drawn because it is clipped
// away or has no texture.
ScreenRect GraphicsDevice::DrawText(const TextBlock& block, const ScreenRect& rect, float alpha) {
    Font* font = block.font != nullptr ? block.font.get() : _defaultFont.get();
    if (font == nullptr || block.text.empty() || !std::isfinite(block.size) || !Finite(rect)) {
        return {rect.x, rect.y, 0, 0};
    }
    TextBlock scaled;
    const float scale = TextScale(block, scaled);
    const TextBlock& laid = scale == 1.0f ? block : scaled;
    TextEntry& entry = TextLayoutEntry(laid, *font, {0, 0, rect.w / scale, rect.h / scale});
    glm::vec2 size = entry.size * scale;
    float hk = static_cast<float>(block.horizontal) * 0.5f;
    float vk = static_cast<float>(block.vertical) * 0.5f;
    // Whole pixels let the texture be copied without resampling, and rounding the size up matches
    // how RenderText sizes its canvas. Centring a text 40 wide in a rectangle at 10 with a width
    // of 90 puts it at 10 + 50 × 0.5 = 35.
    ScreenRect placed{std::round(rect.x + (rect.w - size.x) * hk), std::round(rect.y + (rect.h - size.y) * vk),
                      std::ceil(size.x), std::ceil(size.y)};
    SDL_Rect drawable = DrawableRect();
    bool visible = placed.x < static_cast<float>(drawable.x + drawable.w) && placed.x + placed.w > drawable.x &&
                   placed.y < static_cast<float>(drawable.y + drawable.h) && placed.y + placed.h > drawable.y;
    // Tested before RenderText, so a text out of view costs a layout but no texture.
    if (!visible || _clippedAway) {
        return placed;
    }
    RenderText(entry, laid, *font);
    if (entry.texture == nullptr) {
        return placed;
    }
    if (scale != 1.0f) {
        int width = 0;
        int height = 0;
        SDL_QueryTexture(entry.texture, nullptr, nullptr, &width, &height);
        // Uses the texture's own size rather than that of `placed`: the canvas was rounded up
        // before scaling, and stretching it to `placed` would distort the letters slightly.
        TextureQuad quad{{placed.x, placed.y},
                         {0, 0},
                         {static_cast<float>(width) * scale, 0},
                         {0, static_cast<float>(height) * scale}};
        // Tinted white because the text's colour is already in the texture; only the alpha is
        // added.
        DrawTextureQuad(entry.texture, quad, {1, 1, 1, block.color.a * alpha});
        return placed;
    }
    if (_digesting) {
        StartPart();
        Digest(entry.texture);
        Digest(placed);
        // Hashed as the byte that is drawn with, so an alpha change too small to show leaves the
        // digest alone.
        Digest(ToByte(block.color.a * alpha));
        NotePart(placed.x, placed.y, placed.x + placed.w, placed.y + placed.h);
        return placed;
    }
    if (CopyToSoftwareTarget(entry.texture, placed, {1, 1, 1, block.color.a * alpha})) {
        return placed;
    }
    SDL_SetTextureAlphaMod(entry.texture, ToByte(block.color.a * alpha));
    SDL_FRect target{placed.x, placed.y, placed.w, placed.h};
    SDL_RenderCopyF(_renderer, entry.texture, nullptr, &target);
    ++_stats.drawCalls;
    return placed;
}

// Ends the frame by dropping what has gone unused for too long. It belongs after the frame's last
// draw, since textures handed out earlier may be destroyed here.
void GraphicsDevice::EndFrame() {
    std::erase_if(_images, [&](auto& pair) {
        const ImageEntry& entry = pair.second;
        // An image that no longer exists loses its textures at once, others after more than
        // kEvictAfterFrames frames without use.
        bool drop = entry.alive.expired() || _frame - entry.lastUsed > kEvictAfterFrames;
        if (drop) {
            DestroyTexture(entry.texture);
        }
        return drop;
    });
    _baked.EndFrame(_frame, kEvictAfterFrames);
    std::erase_if(_texts, [&](auto& pair) {
        // Texts belong to no living object, so only their age counts.
        bool drop = _frame - pair.second.lastUsed > kEvictAfterFrames;
        if (drop) {
            DestroyTexture(pair.second.texture);
        }
        return drop;
    });
    _exactMadeThisFrame = 0;
    // Advanced last, so the ages above are measured against the frame that has just ended.
    ++_frame;
}

}  // namespace engine
