/*
 * Vets an address by its prefix and bytes before handing it to SDL; Open runs IsOpenable first, so
 * a refused address never reaches SDL_OpenURL.
 */
#include "engine/platform/UrlOpener.h"

#include <SDL.h>

#include <cctype>
#include <string>

#include "engine/core/Log.h"

namespace engine {

bool UrlOpener::IsOpenable(std::string_view url) {
    std::string lower;
    for (char c : url.substr(0, 8)) {
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    size_t hostStart = lower.starts_with("https://") ? 8 : lower.starts_with("http://") ? 7 : 0;
    if (hostStart == 0 || url.size() == hostStart) {
        return false;
    }
    for (char c : url) {
        // Unsigned, since where char is signed the bytes of UTF-8 letters would be negative and
        // fail as control characters.
        auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) {
            return false;
        }
    }
    // The host may not be empty ("http:///etc") nor start with an option-like dash.
    char first = url[hostStart];
    return first != '/' && first != '-';
}

bool UrlOpener::Open(std::string_view url) {
    if (!IsOpenable(url)) {
        Log::Warning("Refused to open \"{}\": only http and https addresses are opened", url);
        return false;
    }
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        Log::Warning("Couldn't open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
