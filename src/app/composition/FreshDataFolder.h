#pragma once

#include <string>

namespace clamber {

// An empty folder made for one run under the system's temporary folder, removed with everything in it when
// the object goes.
class FreshDataFolder {
public:
    FreshDataFolder();
    ~FreshDataFolder();
    FreshDataFolder(const FreshDataFolder&) = delete;
    FreshDataFolder& operator=(const FreshDataFolder&) = delete;

    const std::string& path() const { return _path; }

private:
    std::string _path;
};

}  // namespace clamber
