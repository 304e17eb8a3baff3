#include "app/composition/CommandLine.h"

#include <stdexcept>

namespace clamber {

const char* CommandLine::Usage() {
    return "usage: clamber [--scene ADDRESS] [--headless] [--frames N] [--screenshot FILE.png]\n"
           "               [--data-dir DIR] [--seed N] [--input SCRIPT] [--trace NAME]\n";
}

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) {
                throw std::invalid_argument(option + " needs a value");
            }
            return arguments[++i];
        };
        auto number = [&](int64_t minimum) {
            const std::string& text = value();
            size_t used = 0;
            int64_t parsed = 0;
            try {
                parsed = std::stoll(text, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (used != text.size() || text.empty() || parsed < minimum) {
                throw std::invalid_argument(option + " needs a whole number of at least " + std::to_string(minimum) +
                                            ", not \"" + text + "\"");
            }
            return parsed;
        };
        if (option == "--scene") {
            line.scene = value();
        } else if (option == "--headless") {
            line.headless = true;
        } else if (option == "--frames") {
            line.frames = number(0);
        } else if (option == "--screenshot") {
            line.screenshot = value();
        } else if (option == "--data-dir") {
            line.dataDir = value();
        } else if (option == "--seed") {
            int64_t seed = number(0);
            if (seed > 0xFFFFFFFFll) {
                throw std::invalid_argument("--seed must fit in 32 bits");
            }
            line.seed = static_cast<uint32_t>(seed);
        } else if (option == "--input") {
            line.input = value();
        } else if (option == "--trace") {
            line.trace = value();
        } else if (option == "--help" || option == "-h") {
            line.help = true;
        } else {
            throw std::invalid_argument("unknown option \"" + option + "\"");
        }
    }
    return line;
}

}  // namespace clamber
