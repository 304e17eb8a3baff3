/*
 * Runs the reference program under Mono through a shell and captures what it prints, and reads and
 * writes whole files for the tests. Find must succeed first, as it alone builds the command that
 * Dump extends.
 */
#include "ReferenceProgram.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace clamber::testing {

std::optional<ReferenceProgram> ReferenceProgram::Find(std::string& whyNot) {
#if defined(CLAMBER_NRBF_REFERENCE) && defined(CLAMBER_MONO)
    if (!std::filesystem::exists(CLAMBER_NRBF_REFERENCE) || !std::filesystem::exists(CLAMBER_MONO)) {
        whyNot = "the reference program or mono is missing; reconfigure with mono-runtime and mono-mcs installed";
        return std::nullopt;
    }
    // The quotes keep a path with spaces as one shell word; a path holding a single quote would
    // end them early.
    return ReferenceProgram(std::string("'") + CLAMBER_MONO + "' '" + CLAMBER_NRBF_REFERENCE + "'");
#else
    whyNot = "mono and mcs were not found when the build was configured (scripts/install-deps --mono)";
    return std::nullopt;
#endif
}

ReferenceProgram::Result ReferenceProgram::Dump(const std::filesystem::path& file) const {
    std::string command = _command + " dump '" + file.string() + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return {-1, "popen failed"};
    }
    std::string output;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        output.append(buffer.data(), n);
    }
    int status = ::pclose(pipe);
    // A program ended by a signal has no exit status and gives -1, as a failed popen does, so 0
    // always means a normal, successful exit.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::string ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace clamber::testing
