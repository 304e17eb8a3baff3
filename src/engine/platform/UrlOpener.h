#pragma once

#include <string_view>

namespace engine {

// Opens web pages in the user's browser. Only http and https addresses are opened: anything else (a file,
// a program's scheme, a malformed address) is refused and logged, so a bad link in content can't start programs.
class UrlOpener {
public:
    static bool IsOpenable(std::string_view url);
    // False when refused or when the platform couldn't open it.
    static bool Open(std::string_view url);
};

}  // namespace engine
