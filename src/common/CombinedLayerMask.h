#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Layers.h"

namespace clamber {

// A 32-bit set of physics layers built from layer numbers and names.
class CombinedLayerMask {
public:
    // Each id sets bit (id mod 32).
    void AddLayers(std::span<const int32_t> ids) {
        for (int32_t id : ids) {
            _mask |= Bit(id);
        }
    }
    // Each name sets its layer's bit; an unknown name (index -1) sets bit 31.
    void AddLayers(std::span<const std::string> names) {
        for (const std::string& name : names) {
            _mask |= Bit(engine::Layers::NameToLayer(name));
        }
    }
    uint32_t Mask() const { return _mask; }

private:
    static uint32_t Bit(int32_t id) { return 1u << (static_cast<uint32_t>(id) & 31u); }

    uint32_t _mask = 0;
};

}  // namespace clamber
