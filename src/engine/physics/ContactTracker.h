#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

class b2Fixture;

namespace engine {

class Collider2D;

// Which collider pairs overlap (triggers) or touch (solids), step after step, and the enter and exit reports
// that follow from the changes. A pair is reported to each side once per enter and once per exit, and a side
// only hears an exit after it heard the enter. Reports may change the world (disable colliders, unload
// scenes): a collider that leaves ends all its pairs at once, and every side that heard an enter hears the
// exit right away (an enter being delivered reaches both sides first).
class ContactTracker {
public:
    ContactTracker();

    // One scan after a simulation step: Add every overlapping pair, then EndScan queues the differences.
    void BeginScan() { _scan.clear(); }
    void Add(Collider2D& a, Collider2D& b, bool trigger, b2Fixture* fixtureA, b2Fixture* fixtureB);
    void EndScan();

    // Delivers the queued reports of the last scan.
    void Deliver();
    // The collider leaves the world: its pairs end and their exits are delivered now (or, for a collider
    // being torn down without having been disabled, dropped).
    void Forget(Collider2D& collider, bool report = true);
    // The world goes away: drops everything without reporting.
    void Clear();

    size_t pairCount() const { return _pairs.size(); }
    bool Touching(const Collider2D& a, const Collider2D& b) const;

private:
    struct ContactInfo {
        glm::vec2 point{0.0f};
        glm::vec2 normal{0.0f};  // from a towards b
        int32_t count = 0;
        glm::vec2 velocityA{0.0f};
        glm::vec2 velocityB{0.0f};
    };
    struct Overlap {
        uint64_t key;
        Collider2D* a;  // the lower serial
        Collider2D* b;
        bool trigger;
        b2Fixture* fixtureA;
        b2Fixture* fixtureB;
    };
    struct Pair {
        uint64_t key;
        Collider2D* a;
        Collider2D* b;
        bool trigger;
        bool enteredA;
        bool enteredB;
    };
    struct Event {
        uint64_t key;
        Collider2D* a;
        Collider2D* b;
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
    static void Send(const Event& event, bool sideA);

    std::vector<Overlap> _scan;
    std::vector<Pair> _pairs;  // sorted by key
    std::vector<Pair> _nextPairs;
    std::vector<Event> _queue;
    std::vector<Event> _enters;
    std::vector<Event*> _inFlight;  // events being delivered, innermost last
};

}  // namespace engine
