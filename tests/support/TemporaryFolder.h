#pragma once

#include <filesystem>

namespace clamber::testing {

// A fresh folder under the system's temporary folder, named after the running test, removed with everything in
// it (permissions a test took away are given back first).
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace clamber::testing
