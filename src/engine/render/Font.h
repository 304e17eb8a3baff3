#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/data/Asset.h"

struct _TTF_Font;

namespace engine {

// A TrueType or OpenType font file, opened at each pixel size it is asked for.
class Font : public Asset {
public:
    // Throws GameError naming the file when it can't be read or isn't a font.
    static std::shared_ptr<Font> LoadFile(const std::string& file);
    ~Font() override;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The font at `pixels` (its em size in pixels, clamped to 1…1024), opened on first use.
    _TTF_Font* AtSize(int pixels);
    uint64_t serial() const { return _serial; }

private:
    Font() = default;
    std::string _name;
    std::string _bytes;  // kept: SDL_ttf reads glyphs from it lazily
    std::map<int, _TTF_Font*> _sizes;
    uint64_t _serial = 0;
};

}  // namespace engine
