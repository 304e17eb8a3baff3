#pragma once

#include "support/LogHas.h"
#include "support/TemporaryFolder.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace clamber::testing {

// The reference program of tools/nrbf-reference, built with the tests when Mono is installed: the runtime's own
// binary formatter reading what the game's writer produced.
class ReferenceProgram {
public:
    // nullopt with `whyNot` set when it can't run here.
    static std::optional<ReferenceProgram> Find(std::string& whyNot);

    struct Result {
        int exitCode;
        std::string output;  // standard output and error
    };
    // Reads `file` and prints the record as a dump.
    Result Dump(const std::filesystem::path& file) const;

private:
    explicit ReferenceProgram(std::string command) : _command(std::move(command)) {}

    std::string _command;
};

std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace clamber::testing
