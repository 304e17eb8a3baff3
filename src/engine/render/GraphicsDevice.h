#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/data/Color.h"
#include "engine/render/BakedPictures.h"
#include "engine/render/TextBlock.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Vertex;

namespace engine {

class Font;
class Image;
class SoftwareTexture;

struct ScreenRect {
    float x = 0, y = 0, w = 0, h = 0;
};

// Where a texture lands on the screen: texture coordinate (u, v), 0…1 across the texture, is drawn at pixel
// anchor + across · (u − anchorUv.x) + down · (v − anchorUv.y). Anchored at a point near the screen (a
// sprite's position), a quad far larger than the screen still puts its visible part where it belongs.
struct TextureQuad {
    glm::vec2 anchor{0.0f};
    glm::vec2 anchorUv{0.0f};
    glm::vec2 across{0.0f};  // pixels from u = 0 to u = 1
    glm::vec2 down{0.0f};    // pixels from v = 0 to v = 1
};

// What a draw does to its texture beyond the tint.
struct TextureEffects {
    // Added to the texture coordinates (u across, v down, in whole textures), which wrap around: the picture
    // slides across its quad and comes in again from the other side.
    glm::vec2 uvOffset{0.0f};
    // Degrees the texture's colours turn round the colour wheel (HueRotation), before the tint.
    float hue = 0;
};

// How often the caches had to do real work: tests and the benchmark read these to show that unchanged frames
// rasterise nothing.
struct DeviceStats {
    int64_t svgRasterisations = 0;
    int64_t textRasterisations = 0;
    int64_t resamples = 0;     // raster images scaled to an exact size
    int64_t turnedCopies = 0;  // images copied with their hue turned, for draws the rasteriser can't turn
    int64_t texturesCreated = 0;
    int64_t drawCalls = 0;
    int64_t bakes = 0;  // pictures of steady triangles made (BakedPictures)
};

// Drawing on one SDL renderer, with the caches of everything turned into textures for it: raster images,
// SVG images at each size step they are drawn at, and rendered text blocks. Entries whose image is gone, or
// that went unused for a while, are dropped at the end of a frame.
class GraphicsDevice {
public:
    // `softwareTarget`: the surface a software renderer draws into, when there is one to draw on directly.
    explicit GraphicsDevice(SDL_Renderer* renderer, SDL_Surface* softwareTarget = nullptr);
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    SDL_Renderer* renderer() const { return _renderer; }
    // Drawable size in pixels (differs from the window's size on high-DPI screens).
    glm::ivec2 outputSize() const;

    // The texture of `image` for drawing at about `pixels` (SVGs are rasterised at a size step at least that
    // large; raster images ignore it). Null when the image can't be rasterised (logged once).
    SDL_Texture* ImageTexture(const Image& image, glm::vec2 pixels);
    // The texture of `image` at exactly `pixels` (SVGs rasterised, raster images resampled), for drawing
    // without scaling: for art that has been drawn at one size for a while. At most kLargestExact a side. Null
    // when it can't be made, or isn't made yet: a frame makes at most kNewExactPerFrame of them, and the caller
    // draws from ImageTexture meanwhile. So a screen of sprites that settle together gets theirs one a frame, each
    // in the memory that the last one's size step gave back (the steps of an image are dropped as it gets one).
    SDL_Texture* ExactImageTexture(const Image& image, glm::ivec2 pixels);
    static constexpr int kLargestExact = 2048;
    static constexpr int kNewExactPerFrame = 1;
    // A white pixel, and a soft white disc, for untextured geometry and default particles.
    SDL_Texture* WhiteTexture();
    SDL_Texture* SoftDiscTexture();

    // Triangles in pixels; `texture` may be null (vertex colours only). Triangles reaching far beyond the
    // target are cut to it first, and those with a coordinate that isn't a number are left out. `hue` turns the
    // texture's colours (a turned copy of its image, made once per whole degree; textures that aren't of an
    // image, such as text, stay as they are).
    void DrawGeometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount, float hue = 0);
    // An upright textured rectangle, tinted. At the texture's own size, unmirrored and without effects it is a
    // plain copy, the cheapest thing to draw; so it is at a whole pixel more or less in either direction, with
    // the texture's last column or row repeated or left out. Otherwise it is drawn as a TextureQuad.
    void DrawTexture(SDL_Texture* texture, const ScreenRect& target, bool flipX, bool flipY, const Color& color,
                     const TextureEffects& effects = {});
    // A texture over any parallelogram (turned, squashed, mirrored, scaled), tinted; only its part inside the
    // target costs anything. A software target is filled directly: upright quads filtered, turned ones from
    // the nearest texel, the hue turned pixel by pixel at any angle. Elsewhere the hue comes from a turned copy
    // of the texture's image, as for DrawGeometry. An offset cuts the quad where the texture wraps round: up to
    // four parts, each reading its own stretch of the texture.
    void DrawTextureQuad(SDL_Texture* texture, const TextureQuad& quad, const Color& color,
                         const TextureEffects& effects = {});
    void Clear(const Color& color);

    // Triangles of `texture` (as for DrawGeometry, drawn tinted by `tint` rather than by their corners' colours)
    // that stay as they are from frame to frame may be drawn from a picture of them made once at their size
    // (BakedPictures): a plain copy, however they stretch the texture, with the very pixels drawing them gives.
    // Only with a software target (makesPictures), where stretching costs the most. PlanBake says what such a picture
    // would be known by (key 0: none can be made: no software target, a texture not of an image, a box too large), so
    // that a caller can wait until its triangles hold still; DrawBaked draws from the picture, making it first
    // when needed, and returns false when none can be made (draw the triangles then).
    bool makesPictures() const { return _softwareTarget != nullptr; }
    BakedPictures::Plan PlanBake(SDL_Texture* texture, const TriangleList& triangles, float hue = 0);
    bool DrawBaked(SDL_Texture* texture, const TriangleList& triangles, const BakedPictures::Plan& plan,
                   const Color& tint, float hue = 0);

    // Draws a text block into `rect` (pixels) and returns where the text ended up. `alpha` multiplies the
    // block's colour alpha without rendering the text again (fades are free).
    ScreenRect DrawText(const TextBlock& block, const ScreenRect& rect, float alpha = 1.0f);
    // The size the block needs in `rect` (its chosen best-fit size applied), without drawing.
    glm::vec2 MeasureText(const TextBlock& block, const ScreenRect& rect);

    void SetDefaultIcons(std::vector<std::shared_ptr<Image>> icons) { _defaultIcons = std::move(icons); }
    const std::vector<std::shared_ptr<Image>>& defaultIcons() const { return _defaultIcons; }
    // What text blocks without a font of their own are set in.
    void SetDefaultFont(std::shared_ptr<Font> font) { _defaultFont = std::move(font); }
    const std::shared_ptr<Font>& defaultFont() const { return _defaultFont; }

    // While a digest is taken, draws leave the target alone and note what they would draw instead: one part per
    // draw, a hash of its texture, vertices, rectangles, colours and clip rectangle, and where on the target it
    // lands. The textures made or dropped meanwhile, and the target's size, make a last part covering it all. Two
    // frames whose parts are equal show the same picture; where parts differ, only their places differ
    // (RenderSystem redraws just those in a window).
    struct DrawnPart {
        uint64_t digest = 0;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels, x1 and y1 excluded
        bool operator==(const DrawnPart&) const = default;
    };
    void BeginDigest();
    const std::vector<DrawnPart>& EndDigest();

    // The renderer's clip rectangle (null: none), within the frame's clip when one is set (SetFrameClip): what the
    // UI's masks use. Nothing is drawn while the two don't meet.
    void SetClipRect(const SDL_Rect* rect);
    // Confines every draw to `rect` (null: the whole target) until it is lifted, whatever clip is set meanwhile.
    void SetFrameClip(const SDL_Rect* rect);
    // A texture of `size` to draw into and keep between frames (a window's picture), remade when the size
    // changes; `fresh` tells when it was, holding nothing yet. Null where the renderer can't draw into textures.
    SDL_Texture* KeptPicture(glm::ivec2 size, bool& fresh);

    // Drops cache entries of images that are gone and of things not drawn for `kEvictAfterFrames`.
    void EndFrame();
    const DeviceStats& stats() const { return _stats; }
    size_t cachedTextures() const { return _images.size() + _texts.size() + _baked.size(); }

    // The size step an SVG drawn `pixels` large is rasterised at (steps of about 19%, at most 4096).
    static int SizeStep(float pixels);
    static constexpr int64_t kEvictAfterFrames = 300;
    // Text is rendered at most this many pixels tall (its font size) and scaled up beyond.
    static constexpr float kLargestTextPixels = 512.0f;
    // Triangles reaching further than this beyond the target are cut to it before they are drawn.
    static constexpr float kGuardPixels = 4096.0f;

private:
    struct ImageKey {
        uint64_t serial;
        int width;  // 0 for a size step (or a raster image's own pixels)
        int height;
        int hue = 0;  // whole degrees its colours are turned by
        bool operator==(const ImageKey&) const = default;
    };
    using MakeSurface = SDL_Surface* (*)(const Image&, ImageKey);
    struct ImageKeyHash {
        size_t operator()(const ImageKey& key) const {
            return key.serial * 1000003u ^ static_cast<size_t>(key.width) * 8191u ^ static_cast<size_t>(key.height) ^
                   static_cast<size_t>(key.hue) << 20;
        }
    };
    struct ImageEntry {
        SDL_Texture* texture = nullptr;
        std::weak_ptr<const void> alive;
        int64_t lastUsed = 0;
        // How the texture was made, so that a turned copy can be made the same way; null for a turned copy.
        const Image* image = nullptr;
        MakeSurface make = nullptr;
    };
    struct FittedText;
    // Laid out at once, rendered when first drawn: measuring, or text that stays off the target, renders nothing.
    struct TextEntry {
        SDL_Texture* texture = nullptr;
        glm::vec2 size{0.0f};
        int64_t lastUsed = 0;
        std::shared_ptr<FittedText> pending;  // the layout still to render
    };

    FittedText Fit(const TextBlock& block, Font& font, const ScreenRect& rect);
    TextEntry& TextLayoutEntry(const TextBlock& block, Font& font, const ScreenRect& rect);
    void RenderText(TextEntry& entry, const TextBlock& block, Font& font);
    void Digest(const void* bytes, size_t size);
    template <class T>
    void Digest(const T& value) {
        Digest(&value, sizeof value);
    }
    // Starts the part of one draw, hashing the clip it is drawn in; Noted ends it with where it lands.
    void StartPart();
    void NotePart(float x0, float y0, float x1, float y1);
    SDL_Texture* MakeTexture(SDL_Surface* surface);
    void DestroyTexture(SDL_Texture* texture);
    // The part of the target drawn on: the output, within the renderer's clip rectangle when one is set.
    SDL_Rect DrawableRect() const;
    // Whether the box from `low` to `high` (pixels) lies wholly outside DrawableRect; false for a box that isn't a
    // number.
    bool Misses(glm::vec2 low, glm::vec2 high) const;
    SDL_Texture* CachedImage(const Image& image, ImageKey key, MakeSurface make, int64_t& counter);
    // Drops the textures of the image's size steps (and of its own pixels) not drawn this frame: drawn at its
    // exact size, it seldom needs them again, and they would otherwise stay kEvictAfterFrames beside it.
    void DropSizeSteps(uint64_t serial);
    // `texture` with its colours turned by `hue` (a cached copy of its image), or itself when it isn't of an image.
    SDL_Texture* TurnedTexture(SDL_Texture* texture, float hue);
    // The part of `quad` from quad coordinates `low` to `high`, showing the texture at those plus `shift`.
    void DrawQuadPart(SDL_Texture* texture, const TextureQuad& quad, glm::dvec2 low, glm::dvec2 high, glm::dvec2 shift,
                      const Color& color, float hue);
    // A texture copied one texel to a pixel over `target` (whole pixels, at most one more or less than the
    // texture) straight into the software target. False, drawing nothing, when there is no such target or the
    // texture has no pixels kept for it.
    bool CopyToSoftwareTarget(SDL_Texture* texture, const ScreenRect& target, const Color& color);
    // Textured triangles straight into the software target, each tinted by its corners' one colour. False,
    // drawing nothing, when there is no such target, the texture has no pixels kept for it, or a triangle's
    // corners differ in colour.
    bool DrawTexturedTriangles(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                               int indexCount, float hue);

    SDL_Renderer* _renderer;
    SDL_Surface* _softwareTarget;
    // SDL's own software renderer (a window without a GPU, or offscreen), whose textured triangles need care.
    bool _softwareRenderer = false;
    // With a software target: each texture's pixels, premultiplied, for drawing quads straight into it.
    std::unordered_map<SDL_Texture*, std::unique_ptr<SoftwareTexture>> _texturePixels;
    std::vector<SDL_Vertex> _clippedVertices;
    std::vector<int> _clippedIndices;
    std::vector<SDL_Vertex> _splitVertices;
    std::vector<int> _splitIndices;
    std::unordered_map<ImageKey, ImageEntry, ImageKeyHash> _images;
    // The key of each texture made from an image.
    std::unordered_map<SDL_Texture*, ImageKey> _textureKeys;
    std::unordered_map<std::string, TextEntry> _texts;
    BakedPictures _baked;
    std::vector<std::shared_ptr<Image>> _defaultIcons;
    std::shared_ptr<Font> _defaultFont;
    SDL_Texture* _white = nullptr;
    SDL_Texture* _softDisc = nullptr;
    DeviceStats _stats;
    int64_t _texturesDestroyed = 0;
    int64_t _frame = 0;
    int _exactMadeThisFrame = 0;
    bool _digesting = false;
    uint64_t _digest = 0;
    std::vector<DrawnPart> _parts;
    SDL_Texture* _keptPicture = nullptr;
    glm::ivec2 _keptPictureSize{0};
    bool _hasFrameClip = false;
    int _frameClip[4] = {0, 0, 0, 0};  // x, y, w, h
    // The clip set and the frame's don't meet: nothing may be drawn.
    bool _clippedAway = false;
};

}  // namespace engine
