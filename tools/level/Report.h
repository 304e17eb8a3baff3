#pragma once

#include <ostream>
#include <string>

namespace clamber {

// What a command prints, one line each: "FILE: object/path: what", leaving out the parts that don't apply.
// Problems are counted: a command that met any fails.
class Report {
public:
    explicit Report(std::ostream& out) : _out(out) {}

    void Say(const std::string& file, const std::string& where, const std::string& what) {
        _out << Line(file, where, what) << "\n";
    }
    void Problem(const std::string& file, const std::string& where, const std::string& what) {
        Say(file, where, what);
        ++_problems;
    }
    int problems() const { return _problems; }

    static std::string Line(const std::string& file, const std::string& where, const std::string& what) {
        std::string line = file;
        for (const std::string* part : {&where, &what}) {
            if (!part->empty()) {
                line += (line.empty() ? "" : ": ") + *part;
            }
        }
        return line;
    }

private:
    std::ostream& _out;
    int _problems = 0;
};

}  // namespace clamber
