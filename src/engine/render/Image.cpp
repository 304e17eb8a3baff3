#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <unordered_map>

#include "engine/core/GameError.h"

namespace engine {
namespace {

std::atomic<uint64_t> nextSerial{1};

SDL_Surface* ToArgb(SDL_Surface* surface) {
    if (surface == nullptr || surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
        return surface;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    return converted;
}

bool EndsWith(const std::string& text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           std::equal(suffix.rbegin(), suffix.rend(), text.rbegin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

SDL_Surface* RasteriseSvg(const std::string& source, int width, int height) {
    SDL_RWops* rw = SDL_RWFromConstMem(source.data(), static_cast<int>(source.size()));
    // The SVG loaders never close what they read.
    SDL_Surface* surface = width > 0 ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_LoadTyped_RW(rw, 0, "SVG");
    SDL_RWclose(rw);
    return ToArgb(surface);
}

// The width and height attributes of the root <svg> element, in pixels; 0 when missing or not plain numbers
// (then the size comes from rasterising the file at its natural size).
glm::ivec2 DeclaredSvgSize(const std::string& source) {
    size_t open = source.find("<svg");
    size_t close = open == std::string::npos ? open : source.find('>', open);
    if (close == std::string::npos) {
        return {0, 0};
    }
    const std::string tag = source.substr(open, close - open);
    auto attribute = [&](const char* name) -> int {
        std::string key = std::string(" ") + name + "=\"";
        size_t at = tag.find(key);
        if (at == std::string::npos) {
            return 0;
        }
        const char* start = tag.c_str() + at + key.size();
        char* end = nullptr;
        double value = std::strtod(start, &end);
        const size_t left = static_cast<size_t>(tag.c_str() + tag.size() - end);
        std::string_view rest(end, std::min<size_t>(3, left));
        if (end == start || !(value > 0 && value < 1e5) || (rest.substr(0, 1) != "\"" && rest.substr(0, 3) != "px\"")) {
            return 0;
        }
        return static_cast<int>(value + 0.5);
    };
    return {attribute("width"), attribute("height")};
}

// Whether only white space and <?...?> declarations come before `end`.
bool OnlyDeclarationsBefore(const std::string& source, size_t end) {
    for (size_t at = 0; at < end;) {
        if (std::isspace(static_cast<unsigned char>(source[at]))) {
            ++at;
        } else if (source.compare(at, 2, "<?") == 0) {
            size_t close = source.find("?>", at + 2);
            if (close == std::string::npos || close + 2 > end) {
                return false;
            }
            at = close + 2;
        } else {
            return false;
        }
    }
    return true;
}

// The size of a picture that opens with its one <svg> tag stating it plainly, or 0. The SVG parser takes
// anything in such a file and fails only on the size, so there is nothing left to check before it is drawn: a
// first load reads the size and parses nothing. Anything less plain (a doctype, comments before the tag, nested
// or commented-out <svg> tags, other units, no size) is measured by rasterising it.
glm::ivec2 PlainlySizedSvg(const std::string& source) {
    size_t first = source.find("<svg");
    if (first == std::string::npos || source.find("<svg", first + 1) != std::string::npos ||
        !OnlyDeclarationsBefore(source, first)) {
        return {0, 0};
    }
    glm::ivec2 declared = DeclaredSvgSize(source);
    return declared.x > 0 && declared.y > 0 ? declared : glm::ivec2{0, 0};
}

// Rasterising once both checks the file and, at the natural size, tells its size; a file that states its size
// is checked on a few pixels only. Sources measured before are remembered with their size for the process.
glm::ivec2 MeasuredSvg(const std::string& source, const std::string& name) {
    static std::unordered_map<std::string, glm::ivec2> checked;
    if (auto known = checked.find(source); known != checked.end()) {
        return known->second;
    }
    glm::ivec2 declared = DeclaredSvgSize(source);
    bool sized = declared.x > 0 && declared.y > 0;
    SDL_Surface* probe = sized ? RasteriseSvg(source, 4, 4) : RasteriseSvg(source, 0, 0);
    if (probe == nullptr || probe->w <= 0 || probe->h <= 0) {
        if (probe != nullptr) {
            SDL_FreeSurface(probe);
        }
        throw GameError(name + ": can't decode the SVG image");
    }
    glm::ivec2 size = sized ? declared : glm::ivec2{probe->w, probe->h};
    SDL_FreeSurface(probe);
    checked.emplace(source, size);
    return size;
}

}  // namespace

Image::Image() : _serial(nextSerial++), _alive(std::make_shared<int>(0)) {}

Image::~Image() {
    if (_surface != nullptr) {
        SDL_FreeSurface(_surface);
    }
}

std::shared_ptr<Image> Image::LoadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        throw GameError(file + ": can't open the image");
    }
    // In one read of its known size, without the copies of a string stream.
    std::string data(static_cast<size_t>(std::max<std::streamoff>(0, in.tellg())), '\0');
    in.seekg(0);
    if (!in.read(data.data(), static_cast<std::streamsize>(data.size()))) {
        throw GameError(file + ": can't read the image");
    }
    if (EndsWith(file, ".svg")) {
        return FromSvg(std::move(data), file);
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    SDL_Surface* surface = ToArgb(IMG_Load_RW(rw, 1));
    if (surface == nullptr) {
        throw GameError(file + ": can't decode the image: " + IMG_GetError());
    }
    auto image = FromSurface(surface);
    image->_name = file;
    return image;
}

std::shared_ptr<Image> Image::FromSvg(std::string source, const std::string& name) {
    glm::ivec2 size = PlainlySizedSvg(source);
    if (size.x == 0) {
        size = MeasuredSvg(source, name);
    }
    std::shared_ptr<Image> image(new Image());
    image->_size = size;
    image->_svg = std::move(source);
    image->_name = name;
    return image;
}

std::shared_ptr<Image> Image::FromSurface(SDL_Surface* surface) {
    surface = ToArgb(surface);
    if (surface == nullptr) {
        throw GameError("Image from an empty surface");
    }
    std::shared_ptr<Image> image(new Image());
    image->_surface = surface;
    image->_size = {surface->w, surface->h};
    return image;
}

SDL_Surface* Image::Rasterise(glm::ivec2 pixels) const {
    if (!isVector()) {
        return _surface;
    }
    SDL_Surface* surface = RasteriseSvg(_svg, std::max(1, pixels.x), std::max(1, pixels.y));
    if (surface == nullptr) {
        throw GameError(_name + ": can't rasterise the SVG image");
    }
    return surface;
}

}  // namespace engine
