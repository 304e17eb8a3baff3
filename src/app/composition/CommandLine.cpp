/*
 * Turns the arguments into a CommandLine in one pass from left to right, throwing at the first one
 * it can't accept. Options with a value fetch it through two small lambdas that also move the loop
 * past it. An option given twice keeps its last value. Whether a named scene, file or folder
 * exists isn't checked here.
 */
#include "app/composition/CommandLine.h"

#include <charconv>

#include "app/composition/RunOutcome.h"
#include "engine/core/GameError.h"

namespace clamber {
namespace {

// "1080x2340": both sides whole numbers of pixels, from 1 to 8192.
glm::ivec2 ParseSize(const std::string& text) {
    constexpr int kLargest = 8192;
    glm::ivec2 size{0};
    const char* end = text.data() + text.size();
    // For "1080x2340" this reads 1080 and stops at the x. Text without a leading number, or a
    // number too large for an int, sets the error.
    auto [middle, widthError] = std::from_chars(text.data(), end, size.x);
    bool valid = widthError == std::errc() && middle != end && *middle == 'x';
    if (valid) {
        // The height has to use up the rest of the text: "1080x2340px" stops at the p and is
        // refused.
        auto [stop, heightError] = std::from_chars(middle + 1, end, size.y);
        valid = heightError == std::errc() && stop == end;
    }
    // from_chars accepts a minus sign, so "-5x10" parses and is refused only by the range.
    if (!valid || size.x < 1 || size.y < 1 || size.x > kLargest || size.y > kLargest) {
        throw engine::GameError(
            "--size needs a width and a height in pixels such as 1080x2340 (1 to 8192 each), not \"" + text + "\"");
    }
    return size;
}

}  // namespace

const char* CommandLine::Usage() {
    return "usage: clamber [--scene ADDRESS|FILE.json] [--headless] [--frames N] [--screenshot FILE.png]\n"
           "               [--size WxH] [--language NAME] [--data-dir DIR] [--seed N] [--input SCRIPT]\n"
           "               [--record FILE] [--trace NAME] [--expect win|lose|portal] [--now YYYY-MM-DDTHH:MM:SS]\n";
}

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (size_t i = 0; i < arguments.size(); ++i) {
        // Bound to this element, so the messages still name the option after `value` has moved `i`
        // on.
        const std::string& option = arguments[i];
        // Takes the next argument whatever it looks like: `--scene --headless` opens a scene
        // called "--headless". It advances `i` itself, and the loop's own increment then lands on
        // the next option.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) {
                throw engine::GameError(option + " needs a value");
            }
            // An empty name would otherwise read as the option left out.
            if (arguments[i + 1].empty()) {
                throw engine::GameError(option + " needs a value, not an empty one");
            }
            return arguments[++i];
        };
        auto number = [&](int64_t minimum) {
            const std::string& text = value();
            int64_t parsed = 0;
            const char* end = text.data() + text.size();
            auto [stop, error] = std::from_chars(text.data(), end, parsed);
            // The whole text must be the number: "60s" stops at the s, and a value beyond 64 bits
            // sets the error.
            if (stop != end || error != std::errc() || parsed < minimum) {
                throw engine::GameError(option + " needs a whole number of at least " + std::to_string(minimum) +
                                        ", not \"" + text + "\"");
            }
            return parsed;
        };
        if (option == "--scene") {
            line.scene = value();
        } else if (option == "--headless") {
            line.headless = true;
        } else if (option == "--frames") {
            // With 0 as the minimum, the default of -1 can't be typed and keeps meaning that no
            // limit was given.
            line.frames = number(0);
        } else if (option == "--screenshot") {
            line.screenshot = value();
        } else if (option == "--size") {
            line.size = ParseSize(value());
        } else if (option == "--language") {
            line.language = value();
        } else if (option == "--data-dir") {
            line.dataDir = value();
        } else if (option == "--seed") {
            // Read as 64 bits so that 4294967296 is refused instead of wrapping to 0 in the cast;
            // 4294967295 is the largest seed accepted.
            int64_t seed = number(0);
            if (seed > 0xFFFFFFFFll) {
                throw engine::GameError("--seed must fit in 32 bits");
            }
            line.seed = static_cast<uint32_t>(seed);
        } else if (option == "--input") {
            line.input = value();
        } else if (option == "--record") {
            line.record = value();
        } else if (option == "--trace") {
            line.trace = value();
        } else if (option == "--expect") {
            line.expect = value();
            RunOutcome::Parse(line.expect);  // refuses anything but win, lose and portal
        } else if (option == "--now") {
            const std::string& text = value();
            // Local time only: the game keeps local times, so a zone would be silently dropped.
            std::optional<engine::DateTime> now = engine::DateTime::FromIsoString(text, engine::DateTimeKind::Local);
            if (!now || now->kind != engine::DateTimeKind::Local) {
                throw engine::GameError("--now needs a local date and time such as 2027-01-05T10:00:00, not \"" + text +
                                        "\"");
            }
            line.now = now;
        } else if (option == "--help" || option == "-h") {
            // Only sets the flag: parsing goes on, so a bad option after `--help` still throws.
            line.help = true;
        } else {
            throw engine::GameError("unknown option \"" + option + "\"");
        }
    }
    return line;
}

}  // namespace clamber
