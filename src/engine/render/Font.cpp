/*
 * Loads a font file into memory and opens it at each pixel size on demand. LoadFile reads the
 * bytes, gives the font a serial and opens one size as a test; AtSize keeps what it opens until
 * the destructor closes it. The bytes must therefore outlive the opened sizes.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>

#include "engine/core/GameError.h"

namespace engine {
namespace {

// Atomic, so fonts loaded on different threads still get different serials.
std::atomic<uint64_t> nextSerial{1};

void EnsureTtf() {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        throw GameError(std::string("Can't start the font library: ") + TTF_GetError());
    }
}

}  // namespace

std::shared_ptr<Font> Font::LoadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw GameError(file + ": can't open the font");
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::shared_ptr<Font> font(new Font());
    font->_name = file;
    font->_bytes = bytes.str();
    font->_serial = nextSerial++;
    // Opening one size now reports a broken file at load time rather than at the first text.
    font->AtSize(16);
    return font;
}

Font::~Font() {
    for (auto& [size, opened] : _sizes) {
        TTF_CloseFont(opened);
    }
}

TTF_Font* Font::AtSize(int pixels) {
    // Clamped before the lookup, so requests for 2,000 and 1,024 share one entry.
    pixels = std::clamp(pixels, 1, 1024);
    auto found = _sizes.find(pixels);
    if (found != _sizes.end()) {
        return found->second;
    }
    EnsureTtf();
    SDL_RWops* rw = SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size()));
    // The 1 hands `rw` over to SDL_ttf, which closes it.
    TTF_Font* opened = TTF_OpenFontRW(rw, 1, pixels);
    if (opened == nullptr) {
        throw GameError(_name + ": can't open the font: " + TTF_GetError());
    }
    TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
    _sizes.emplace(pixels, opened);
    return opened;
}

}  // namespace engine
