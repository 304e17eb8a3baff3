/*
 * Names each folder by process id, a process-wide counter and the running test, and keeps file
 * system errors from escaping the destructor.
 */
#include "TemporaryFolder.h"

#include <unistd.h>

#include <atomic>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

namespace clamber::testing {

TemporaryFolder::TemporaryFolder() {
    static std::atomic<int> counter{0};
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "clamber-";
    name.append(std::to_string(::getpid())).append("-").append(std::to_string(counter++));
    if (test != nullptr) {
        name.append("-").append(test->name());
    }
    // A parameterised test's name can hold slashes, which would otherwise nest folders.
    for (char& c : name) {
        if (c == '/') {
            c = '_';
        }
    }
    _path = std::filesystem::temp_directory_path() / name;
    // Process ids come round again, so a leftover folder of the same name goes first.
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::permissions(_path, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace clamber::testing
