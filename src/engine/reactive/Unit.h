#pragma once

namespace engine {

// The payload of a stream whose events carry nothing but the fact that they happened.
struct Unit {
    friend constexpr bool operator==(Unit, Unit) { return true; }
};

}  // namespace engine
