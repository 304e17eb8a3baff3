#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"

class b2Fixture;

namespace engine {

class Collider2D;
struct ColliderRecord;

// Which collider pairs overlap (triggers) or touch (solids), step after step, and the enter and exit reports
// that follow from the changes. A pair is reported to each side once per enter and once per exit, and a side
// only hears an exit after it heard the enter. Reports may change the world (disable colliders, unload
// scenes): a collider that leaves ends all its pairs at once, and every side that heard an enter hears the
// exit right away (an enter being delivered reaches both sides first).
//
// Pairs and queued reports hold their colliders by Ref: a collider torn down without leaving first (its object
// half gone) simply drops out, and no report that would involve it is delivered. A collider that leaves because
// it is being destroyed already reads null through its Refs; it is still there while it leaves, and hears its
// exits then like any other.
class ContactTracker {
public:
    ContactTracker();

    // One scan after a simulation step: Add every overlapping pair, then EndScan queues the differences.
    void BeginScan() { _scan.clear(); }
    void Add(ColliderRecord& a, ColliderRecord& b, bool trigger, b2Fixture* fixtureA, b2Fixture* fixtureB);
    void EndScan();

    // Delivers the queued reports of the last scan.
    void Deliver();
    // The collider (of that pair serial) leaves the world: its pairs end and their exits are delivered now.
    void Leave(Collider2D& collider, uint32_t serial);
    // The world goes away: drops everything without reporting.
    void Clear();

    size_t pairCount() const { return _pairs.size(); }
    // By the colliders' pair serials.
    bool Touching(uint32_t serialA, uint32_t serialB) const;

private:
    struct ContactInfo {
        glm::vec2 point{0.0f};
        glm::vec2 normal{0.0f};  // from a towards b
        int32_t count = 0;
        glm::vec2 velocityA{0.0f};
        glm::vec2 velocityB{0.0f};
    };
    // Found by this step's scan; its records and fixtures live until the scan ends.
    struct Overlap {
        uint64_t key;
        uint32_t found;     // the order the scan found it in
        ColliderRecord* a;  // the lower serial
        ColliderRecord* b;
        bool trigger;
        b2Fixture* fixtureA;
        b2Fixture* fixtureB;
    };
    struct Pair {
        uint64_t key;
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        bool trigger;
        bool enteredA;
        bool enteredB;
    };
    struct Event {
        uint64_t key;
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        bool trigger;
        bool enter;
        bool sendA;  // sides still to hear it
        bool sendB;
        ContactInfo info;
    };

    static ContactInfo Measure(const Overlap& overlap);
    Pair* FindPair(uint64_t key, bool trigger);
    void Process(Event& event);
    void SendSide(Event& event, bool sideA);
    static void Send(const Event& event, Collider2D& self, Collider2D& other, bool sideA);
    // A side's collider, or nullptr once it is gone.
    Collider2D* SideOf(const Event& event, bool sideA) const;

    struct Leaving {
        uint32_t serial;
        Collider2D* collider;
    };

    std::vector<Overlap> _scan;
    std::vector<Pair> _pairs;  // sorted by key
    std::vector<Pair> _nextPairs;
    std::vector<Event> _queue;
    std::vector<Event> _enters;
    std::vector<Event*> _inFlight;  // events being delivered, innermost last
    std::vector<Leaving> _leaving;  // colliders whose exits are being delivered, innermost last
};

}  // namespace engine
