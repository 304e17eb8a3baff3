/*
 * Builds the bordered, premultiplied pixels and the row runs that the software drawing code reads.
 * Both factories reject empty input, allocate through Sized, write the texels inside the border
 * and then call Finish, which needs them all in place.
 */
#include "engine/render/SoftwareTexture.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

// A row with more runs than this share of its width is kept as one partly clear run: walking the runs would
// cost more than looking at every texel.
constexpr int kTexelsPerRun = 8;

SoftwareTexture::Cover CoverOf(uint32_t texel) {
    const uint32_t alpha = texel >> 24;
    return alpha == 0     ? SoftwareTexture::Cover::Clear
           : alpha == 255 ? SoftwareTexture::Cover::Opaque
                          : SoftwareTexture::Cover::Partial;
}

}  // namespace

std::unique_ptr<SoftwareTexture> SoftwareTexture::Sized(int width, int height) {
    std::unique_ptr<SoftwareTexture> texture(new SoftwareTexture());
    texture->_width = width;
    texture->_height = height;
    // One border texel on each side: a 4 × 3 texture has a stride of 6 and 6 × 5 = 30 texels, with
    // its first own texel at index 7.
    texture->_stride = width + 2;
    texture->_pixels.assign(static_cast<size_t>(texture->_stride) * static_cast<size_t>(height + 2), 0);
    return texture;
}

std::unique_ptr<SoftwareTexture> SoftwareTexture::From(SDL_Surface* surface) {
    if (surface == nullptr || surface->w <= 0 || surface->h <= 0) {
        return nullptr;
    }
    auto texture = Sized(surface->w, surface->h);
    uint32_t* origin = texture->_pixels.data() + texture->_stride + 1;
    bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    // Converts and premultiplies in one step, writing with the bordered stride so that each row
    // lands between its border texels.
    int result = SDL_PremultiplyAlpha(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                                      SDL_PIXELFORMAT_ARGB8888, origin, texture->_stride * 4);
    if (locked) {
        SDL_UnlockSurface(surface);
    }
    if (result != 0) {
        return nullptr;
    }
    texture->Finish();
    return texture;
}

std::unique_ptr<SoftwareTexture> SoftwareTexture::FromPremultiplied(const uint32_t* pixels, int width, int height,
                                                                    int pitch) {
    if (pixels == nullptr || width <= 0 || height <= 0) {
        return nullptr;
    }
    auto texture = Sized(width, height);
    for (int y = 0; y < height; ++y) {
        // The pitch is in bytes and may include padding, so rows are stepped through a byte
        // pointer.
        const auto* row = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                                            static_cast<ptrdiff_t>(y) * pitch);
        std::copy_n(row, width, texture->_pixels.data() + (y + 1) * texture->_stride + 1);
    }
    texture->Finish();
    return texture;
}

void SoftwareTexture::Finish() {
    uint32_t* origin = _pixels.data() + _stride + 1;
    for (int y = 0; y < _height; ++y) {
        uint32_t* row = origin + y * _stride;
        row[-1] = row[0];
        row[_width] = row[_width - 1];
    }
    // Whole rows are copied, border included, so the sides must be filled first for the corners to
    // be right.
    std::copy_n(origin - 1, _stride, origin - 1 - _stride);
    std::copy_n(origin - 1 + (_height - 1) * _stride, _stride, origin - 1 + _height * _stride);

    // Entry y + 1 is both the end of row y and the start of the next, so entry 0 stays 0; this
    // relies on _runs being empty here.
    _rowRuns.assign(static_cast<size_t>(_height) + 1, 0);
    // A row 64 wide may keep 8 runs; one 4 wide may keep only 1, so any change of cover makes it a
    // single partly clear run.
    const size_t most = static_cast<size_t>(std::max(1, _width / kTexelsPerRun));
    for (int y = 0; y < _height; ++y) {
        const uint32_t* row = origin + y * _stride;
        const size_t first = _runs.size();
        Cover cover = CoverOf(row[0]);
        // The extra step at x == _width closes the last run without reading the border: 3 clear
        // texels and 13 opaque ones give runs ending at 3 and 16. The loop stops as soon as the
        // row is over its limit.
        for (int x = 1; x <= _width && _runs.size() - first <= most; ++x) {
            const Cover next = x < _width ? CoverOf(row[x]) : cover;
            if (x == _width || next != cover) {
                _runs.push_back({x, cover});
                cover = next;
            }
        }
        if (_runs.size() - first > most) {
            _runs.resize(first);
            _runs.push_back({_width, Cover::Partial});
        }
        _rowRuns[static_cast<size_t>(y) + 1] = static_cast<uint32_t>(_runs.size());
    }
    _runs.shrink_to_fit();
}

}  // namespace engine
