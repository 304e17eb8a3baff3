#pragma once

#include <cstdint>

namespace engine {

// Names the record a physics world keeps for one of its components. A handle may outlive its record, its world
// or both, as Box2D's world-owned objects may: the world then reports it unknown instead of reading another
// record that took its place. Default-made, it names nothing.
template <class Record>
struct RecordHandle {
    uint32_t world = 0;  // which world made it (0: none)
    uint32_t slot = 0;
    uint32_t generation = 0;  // the slot's generation when the record was made
};

}  // namespace engine
