#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct SDL_Surface;

namespace engine {

// A texture's pixels as the software drawing paths read them: premultiplied ARGB8888 (filtering then never
// bleeds the colour of transparent pixels into the edges), with a border of one texel repeating the edge all
// around, so that reads just beyond the edge need no checks. Each row is also cut into runs of clear, opaque and
// partly clear texels, so that a copy skips what is clear and moves what is opaque without looking at it.
class SoftwareTexture {
public:
    enum class Cover : uint8_t { Clear, Opaque, Partial };
    // Texels from the previous run's end (0 for the first) to `end`, all of one cover.
    struct Run {
        int32_t end = 0;
        Cover cover = Cover::Partial;
    };

    // Null when `surface` can't be converted.
    static std::unique_ptr<SoftwareTexture> From(SDL_Surface* surface);
    // From pixels already premultiplied: `width` × `height` ARGB8888, `pitch` bytes a row.
    static std::unique_ptr<SoftwareTexture> FromPremultiplied(const uint32_t* pixels, int width, int height, int pitch);

    int width() const { return _width; }
    int height() const { return _height; }
    // Row `y` (−1…height) from column 0; columns −1…width may be read.
    const uint32_t* Row(int y) const { return _pixels.data() + (y + 1) * _stride + 1; }
    int stride() const { return _stride; }
    // The runs of row `y` (0…height − 1), in order, together covering the row. A row whose texels change cover
    // too often to be worth it is one partly clear run.
    std::span<const Run> Runs(int y) const {
        return {_runs.data() + _rowRuns[static_cast<size_t>(y)],
                static_cast<size_t>(_rowRuns[static_cast<size_t>(y) + 1] - _rowRuns[static_cast<size_t>(y)])};
    }

private:
    SoftwareTexture() = default;
    static std::unique_ptr<SoftwareTexture> Sized(int width, int height);
    // Repeats the edge texels into the border and finds each row's runs.
    void Finish();

    std::vector<uint32_t> _pixels;
    std::vector<Run> _runs;
    std::vector<uint32_t> _rowRuns;  // where each row's runs start in _runs, and one past the last row's end
    int _width = 0;
    int _height = 0;
    int _stride = 0;
};

}  // namespace engine
