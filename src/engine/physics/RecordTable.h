#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/RecordHandle.h"

namespace engine {

// The records a physics world keeps for one kind of component, reached by handle. A record stays at its address
// while it lives (Box2D's user data points at it); the list of all of them is dense, and removing one moves the
// last into its place, so a loop over them costs only what is there.
template <class Record>
class RecordTable {
public:
    using Handle = RecordHandle<Record>;

    explicit RecordTable(uint32_t world) : _world(world) {}

    Handle Add(std::unique_ptr<Record> record) {
        uint32_t slot = 0;
        if (_free.empty()) {
            slot = static_cast<uint32_t>(_slots.size());
            _slots.emplace_back();
        } else {
            slot = _free.back();
            _free.pop_back();
        }
        Slot& s = _slots[slot];
        s.record = std::move(record);
        s.listIndex = _list.size();
        _list.push_back(s.record.get());
        _listSlots.push_back(slot);
        return Handle{_world, slot, s.generation};
    }

    // The record, or nullptr for a handle of another world or of a record that was removed.
    Record* Find(Handle handle) const {
        if (handle.world != _world || handle.slot >= _slots.size()) {
            return nullptr;
        }
        const Slot& s = _slots[handle.slot];
        return s.generation == handle.generation ? s.record.get() : nullptr;
    }

    // Hands the record back to the caller, who lets it go when done with it.
    std::unique_ptr<Record> Remove(Handle handle) {
        if (Find(handle) == nullptr) {
            return nullptr;
        }
        Slot& s = _slots[handle.slot];
        size_t index = s.listIndex;
        _list[index] = _list.back();
        _listSlots[index] = _listSlots.back();
        _slots[_listSlots[index]].listIndex = index;
        _list.pop_back();
        _listSlots.pop_back();
        ++s.generation;
        _free.push_back(handle.slot);
        return std::move(s.record);
    }

    const std::vector<Record*>& all() const { return _list; }
    size_t size() const { return _list.size(); }

private:
    struct Slot {
        std::unique_ptr<Record> record;
        uint32_t generation = 1;
        size_t listIndex = 0;
    };

    uint32_t _world;
    std::vector<Slot> _slots;
    std::vector<uint32_t> _free;
    std::vector<Record*> _list;
    std::vector<uint32_t> _listSlots;  // the slot of each record in _list
};

}  // namespace engine
