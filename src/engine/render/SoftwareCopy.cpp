/*
 * Copies a texture onto a 32-bit surface without scaling. CopyTexture clips the rectangle, then
 * walks each visible row's runs and hands them to CopyRun, which picks the cheapest way to draw
 * each one from its cover and the tint.
 */
#include "engine/render/SoftwareCopy.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/render/PremultipliedPixels.h"
#include "engine/render/SoftwareTexture.h"

namespace engine {
namespace {

using premultiplied::Multipliers;

// Texels `from`…`to` of a row over target pixels starting at `line`.
void CopyRun(uint32_t* line, const uint32_t* texels, int from, int to, SoftwareTexture::Cover cover,
             const Multipliers& tint, bool tinted) {
    if (cover == SoftwareTexture::Cover::Clear || from >= to) {
        return;
    }
    // Only an untinted run may be copied as it is: a tint can change an opaque texel's colour or
    // make it partly clear.
    if (!tinted && cover == SoftwareTexture::Cover::Opaque) {
        std::memcpy(line, texels + from, static_cast<size_t>(to - from) * sizeof(uint32_t));
        return;
    }
    if (!tinted) {
        // Over, a channel at a time with products of 16 bits, which the compiler does many pixels at once; an
        // opaque texel still replaces the pixel and a clear one leaves it.
        const auto* source = reinterpret_cast<const uint8_t*>(texels + from);
        auto* target = reinterpret_cast<uint8_t*>(line);
        for (int x = 0; x < to - from; ++x, source += 4, target += 4) {
            uint32_t texel;
            std::memcpy(&texel, source, sizeof texel);
            const uint32_t alpha = texel >> 24;
            // Maps alpha 0…255 onto a weight of 256…0, so that the shift by 8 below is exact at
            // both ends. Alpha 128 gives 256 - 129 = 127: a target channel of 255 keeps 32385 >> 8
            // = 126, and a premultiplied source channel of at most 128 brings it to 254, so the
            // byte can't overflow.
            const auto keep = static_cast<uint16_t>(256 - (alpha + (alpha >> 7)));
            for (int channel = 0; channel < 4; ++channel) {
                const auto kept = static_cast<uint16_t>(static_cast<uint16_t>(target[channel]) * keep);
                target[channel] = static_cast<uint8_t>(source[channel] + (kept >> 8));
            }
        }
        return;
    }
    for (int x = from; x < to; ++x) {
        const uint32_t texel = tinted ? premultiplied::Multiply(texels[x], tint) : texels[x];
        premultiplied::Put(line + (x - from), texel);
    }
}

}  // namespace

bool CopyTexture(SDL_Surface& target, const SDL_Rect& clip, const SoftwareTexture& texture, glm::ivec2 at,
                 glm::ivec2 size, const Color& tint) {
    // Both formats hold red, green and blue in the same bits of a 32-bit pixel, so one path serves
    // both.
    const uint32_t format = target.format->format;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) {
        return false;
    }
    const Multipliers multipliers = premultiplied::ToMultipliers(tint);
    if (multipliers.a == 0) {
        return true;
    }
    const bool tinted = !multipliers.none();
    // Target pixels drawn, and the texel columns they show (the column beyond the texture repeats the last).
    const int left = std::max(at.x, clip.x);
    const int right = std::min(at.x + size.x, clip.x + clip.w);
    const int top = std::max(at.y, clip.y);
    const int bottom = std::min(at.y + size.y, clip.y + clip.h);
    if (left >= right || top >= bottom) {
        return true;
    }
    const int firstColumn = left - at.x;
    const int endColumn = std::min(right - at.x, texture.width());
    // With a 10 texel wide texture drawn 11 pixels wide and unclipped, endColumn is 10 and pixel
    // column 10 repeats texel 9. The second test drops the repeat when the clip begins beyond that
    // column.
    const bool repeatsColumn = right - at.x > texture.width() && firstColumn <= texture.width();

    bool locked = SDL_MUSTLOCK(&target) && SDL_LockSurface(&target) == 0;
    auto* pixels = static_cast<uint32_t*>(target.pixels);
    const int stride = target.pitch / 4;
    for (int row = top; row < bottom; ++row) {
        // Rows past the last texel row show that row again.
        const int texelRow = std::min(row - at.y, texture.height() - 1);
        const uint32_t* texels = texture.Row(texelRow);
        // Target pixel `left` of the row, showing texel column `firstColumn`.
        uint32_t* line = pixels + static_cast<ptrdiff_t>(row) * stride + left;
        int start = 0;
        for (const SoftwareTexture::Run& run : texture.Runs(texelRow)) {
            // Cuts the run to the visible columns. With runs ending at 4 and 10 and columns 2 to 8
            // visible, texels 2 to 4 go to line + 0 and 4 to 8 to line + 2; a run left of the clip
            // ends up with from >= to and CopyRun skips it.
            const int from = std::max(start, firstColumn);
            const int to = std::min(run.end, endColumn);
            CopyRun(line + (from - firstColumn), texels, from, to, run.cover, multipliers, tinted);
            start = run.end;
            if (start >= endColumn) {
                break;
            }
        }
        if (repeatsColumn) {
            const uint32_t texel = texels[texture.width() - 1];
            premultiplied::Put(line + (texture.width() - firstColumn),
                               tinted ? premultiplied::Multiply(texel, multipliers) : texel);
        }
    }
    if (locked) {
        SDL_UnlockSurface(&target);
    }
    return true;
}

}  // namespace engine
