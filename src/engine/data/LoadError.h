#pragma once

#include <string>

#include "engine/core/GameError.h"

namespace engine {

// A broken scene, asset or catalogue file. The message reads "<file>: <object path>: <field>: <problem>",
// leaving out the parts that don't apply.
class LoadError : public GameError {
public:
    LoadError(const std::string& file, const std::string& where, const std::string& problem)
        : GameError(Compose(file, where, problem)), _problem(problem) {}
    const std::string& problem() const { return _problem; }

private:
    static std::string Compose(const std::string& file, const std::string& where, const std::string& problem) {
        std::string text = file;
        if (!where.empty()) {
            text += (text.empty() ? "" : ": ") + where;
        }
        return text + (text.empty() ? "" : ": ") + problem;
    }
    std::string _problem;
};

}  // namespace engine
