/*
 * Compares the collider pairs found after a step with those of the step before, and tells the two
 * colliders when a pair begins or ends. Add collects the overlaps, EndScan merges them against
 * _pairs, and the differences wait in _queue until Deliver passes them through Process and
 * SendSide. A Pair remembers which sides have heard its enter, and its exit goes to those sides.
 * Deliver has to run before the next EndScan, which empties the queue. A report may call back into
 * Leave, so flags are updated before the report goes out.
 */
#include "engine/physics/ContactTracker.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/BodyRecord.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderRecord.h"
#include "engine/physics/Collision2D.h"

namespace engine {
namespace {

// Pairs sort by this; the lower serial comes first.
uint64_t KeyOf(uint32_t low, uint32_t high) {
    // Serials 2 and 5 give 0x0000000200000005. The cast comes first because shifting a 32-bit
    // value by 32 is undefined.
    return (static_cast<uint64_t>(low) << 32) | high;
}

uint32_t SerialOf(uint64_t key, bool sideA) {
    return static_cast<uint32_t>(sideA ? key >> 32 : key);
}

bool Involves(uint64_t key, uint32_t serial) {
    return SerialOf(key, true) == serial || SerialOf(key, false) == serial;
}

glm::vec2 ToGlm(const b2Vec2& v) {
    return glm::vec2(v.x, v.y);
}

// Contact of two shapes that overlap: Box2D's manifold where it has one, else the closest features.
bool Manifold(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb, b2Manifold& out) {
    using T = b2Shape::Type;
    // Box2D has a collide function for one order of each mixed pair only, so a circle against a
    // polygon falls through to false and Measure tries again with the shapes swapped.
    T ta = a.GetType();
    T tb = b.GetType();
    if (ta == T::e_circle && tb == T::e_circle) {
        b2CollideCircles(&out, static_cast<const b2CircleShape*>(&a), xa, static_cast<const b2CircleShape*>(&b), xb);
    } else if (ta == T::e_polygon && tb == T::e_circle) {
        b2CollidePolygonAndCircle(&out, static_cast<const b2PolygonShape*>(&a), xa,
                                  static_cast<const b2CircleShape*>(&b), xb);
    } else if (ta == T::e_polygon && tb == T::e_polygon) {
        b2CollidePolygons(&out, static_cast<const b2PolygonShape*>(&a), xa, static_cast<const b2PolygonShape*>(&b), xb);
    } else if (ta == T::e_edge && tb == T::e_circle) {
        b2CollideEdgeAndCircle(&out, static_cast<const b2EdgeShape*>(&a), xa, static_cast<const b2CircleShape*>(&b),
                               xb);
    } else if (ta == T::e_edge && tb == T::e_polygon) {
        b2CollideEdgeAndPolygon(&out, static_cast<const b2EdgeShape*>(&a), xa, static_cast<const b2PolygonShape*>(&b),
                                xb);
    } else {
        return false;
    }
    return out.pointCount > 0;
}

}  // namespace

ContactTracker::ContactTracker() {
    // Room for a busy step from the start, so that steps don't allocate as the level fills up.
    _scan.reserve(64);
    _pairs.reserve(64);
    _nextPairs.reserve(64);
    _queue.reserve(64);
    _enters.reserve(64);
    _inFlight.reserve(8);
    _leaving.reserve(8);
}

void ContactTracker::Add(ColliderRecord& a, ColliderRecord& b, bool trigger, b2Fixture* fixtureA, b2Fixture* fixtureB) {
    // Position in the scan, kept because std::sort doesn't preserve the order of equal keys.
    const auto found = static_cast<uint32_t>(_scan.size());
    // Records and fixtures swap together, so fixtureA stays a fixture of a.
    if (b.serial < a.serial) {
        _scan.push_back(Overlap{KeyOf(b.serial, a.serial), found, &b, &a, trigger, fixtureB, fixtureA});
    } else {
        _scan.push_back(Overlap{KeyOf(a.serial, b.serial), found, &a, &b, trigger, fixtureA, fixtureB});
    }
}

ContactTracker::ContactInfo ContactTracker::Measure(const Overlap& overlap) {
    ContactInfo info;
    const b2Body* bodyA = overlap.fixtureA->GetBody();
    const b2Body* bodyB = overlap.fixtureB->GetBody();
    // A collider without a Rigidbody2D counts as standing still.
    info.velocityA = overlap.a->attached != nullptr ? overlap.a->attached->velocityInStep : glm::vec2(0.0f);
    info.velocityB = overlap.b->attached != nullptr ? overlap.b->attached->velocityInStep : glm::vec2(0.0f);
    const b2Shape& shapeA = *overlap.fixtureA->GetShape();
    const b2Shape& shapeB = *overlap.fixtureB->GetShape();
    const b2Transform& xa = bodyA->GetTransform();
    const b2Transform& xb = bodyB->GetTransform();
    b2Manifold manifold;
    if (Manifold(shapeA, xa, shapeB, xb, manifold)) {
        b2WorldManifold world;
        world.Initialize(&manifold, xa, shapeA.m_radius, xb, shapeB.m_radius);
        info.normal = ToGlm(world.normal);
        info.count = manifold.pointCount;
        info.point = ToGlm(world.points[0]);
        if (manifold.pointCount > 1) {
            // Two contact points become their midpoint: a box touching the floor at x = 1 and x =
            // 3 reports x = 2.
            info.point = (info.point + ToGlm(world.points[1])) * 0.5f;
        }
        return info;
    }
    if (Manifold(shapeB, xb, shapeA, xa, manifold)) {
        b2WorldManifold world;
        world.Initialize(&manifold, xb, shapeB.m_radius, xa, shapeA.m_radius);
        // With the shapes swapped Box2D's normal runs from b to a, so it is turned round to keep a
        // towards b.
        info.normal = -ToGlm(world.normal);
        info.count = manifold.pointCount;
        info.point = ToGlm(world.points[0]);
        if (manifold.pointCount > 1) {
            info.point = (info.point + ToGlm(world.points[1])) * 0.5f;
        }
        return info;
    }
    // Edge against edge, or shapes deep inside each other: the closest features of their cores.
    b2DistanceInput input;
    input.proxyA.Set(&shapeA, 0);
    input.proxyB.Set(&shapeB, 0);
    input.transformA = xa;
    input.transformB = xb;
    // With radii counted, shapes whose skins overlap would come out at distance 0 and leave no
    // direction for the normal.
    input.useRadii = false;
    b2SimplexCache cache;
    // b2Distance reads the cache as a starting guess; a count of 0 makes it start afresh.
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    info.point = (ToGlm(output.pointA) + ToGlm(output.pointB)) * 0.5f;
    info.count = 1;
    // Cores that intersect have no separating direction: the normal stays zero, and nothing is
    // divided by zero.
    if (output.distance > b2_epsilon) {
        info.normal = (ToGlm(output.pointB) - ToGlm(output.pointA)) / output.distance;
    }
    return info;
}

void ContactTracker::EndScan() {
    // A pair found more than once (from both sides, or by several fixtures of a collider) keeps the overlap found
    // first, whatever else the step found: its contact is measured on the same fixtures from run to run.
    std::sort(_scan.begin(), _scan.end(), [](const Overlap& x, const Overlap& y) {
        return x.key < y.key || (x.key == y.key && x.found < y.found);
    });
    // unique keeps the first of each run of equal keys, which the sort made the one with the
    // lowest found.
    _scan.erase(
        std::unique(_scan.begin(), _scan.end(), [](const Overlap& x, const Overlap& y) { return x.key == y.key; }),
        _scan.end());
    _queue.clear();
    _enters.clear();
    _nextPairs.clear();
    size_t i = 0;
    size_t j = 0;
    auto exit = [&](Pair& pair) {
        // A pair that ends before either side heard its enter goes silently; otherwise the entered
        // flags become the exit's send flags.
        if (pair.enteredA || pair.enteredB) {
            _queue.push_back(Event{
                pair.key, std::move(pair.a), std::move(pair.b), pair.trigger, false, pair.enteredA, pair.enteredB, {}});
        }
    };
    auto enter = [&](const Overlap& overlap) {
        _nextPairs.push_back(Pair{overlap.key, overlap.a->self, overlap.b->self, overlap.trigger, false, false});
        // Measured now, while the fixtures are still there; a trigger's report carries no contact,
        // so it skips the work.
        _enters.push_back(Event{overlap.key, overlap.a->self, overlap.b->self, overlap.trigger, true, true, true,
                                overlap.trigger ? ContactInfo{} : Measure(overlap)});
    };
    // Both lists ascend by key, so one pass finds the differences: pairs {3, 5} against a scan of
    // {5, 8} end 3, keep 5 and begin 8. _nextPairs comes out sorted too, which the binary searches
    // in FindPair and Touching rely on.
    while (i < _pairs.size() || j < _scan.size()) {
        if (j == _scan.size() || (i < _pairs.size() && _pairs[i].key < _scan[j].key)) {
            exit(_pairs[i++]);
        } else if (i == _pairs.size() || _scan[j].key < _pairs[i].key) {
            enter(_scan[j++]);
        } else if (_pairs[i].trigger != _scan[j].trigger) {
            // A collider turned trigger (or back) while overlapping: the old kind of contact ends.
            exit(_pairs[i++]);
            enter(_scan[j++]);
        } else {
            // The old pair moves over with its entered flags, so a lasting contact isn't reported
            // again.
            _nextPairs.push_back(std::move(_pairs[i++]));
            ++j;
        }
    }
    // Exits before enters: one that leaves a coin for the next hears them in that order.
    _queue.insert(_queue.end(), std::make_move_iterator(_enters.begin()), std::make_move_iterator(_enters.end()));
    _enters.clear();
    _pairs.swap(_nextPairs);
}

ContactTracker::Pair* ContactTracker::FindPair(uint64_t key, bool trigger) {
    auto found =
        std::lower_bound(_pairs.begin(), _pairs.end(), key, [](const Pair& p, uint64_t k) { return p.key < k; });
    // The kind must match as well: after a switch between trigger and solid the same key belongs
    // to a different contact.
    return found != _pairs.end() && found->key == key && found->trigger == trigger ? &*found : nullptr;
}

bool ContactTracker::Touching(uint32_t serialA, uint32_t serialB) const {
    // Callers may give the serials in either order. Trigger pairs count as touching too.
    uint64_t key = serialA < serialB ? KeyOf(serialA, serialB) : KeyOf(serialB, serialA);
    auto found =
        std::lower_bound(_pairs.begin(), _pairs.end(), key, [](const Pair& p, uint64_t k) { return p.key < k; });
    return found != _pairs.end() && found->key == key;
}

void ContactTracker::Deliver() {
    // By index: delivery may mark later events as handled (a collider that left), never add any.
    for (size_t i = 0; i < _queue.size(); ++i) {
        // The copy carries the send flags and the queued entry is marked handled, so a Leave
        // during delivery finds this event through _inFlight and not a second time in _queue.
        Event event = _queue[i];
        _queue[i].sendA = _queue[i].sendB = false;
        Process(event);
    }
    _queue.clear();
}

void ContactTracker::Process(Event& event) {
    _inFlight.push_back(&event);
    SendSide(event, true);
    SendSide(event, false);
    _inFlight.pop_back();
}

void ContactTracker::SendSide(Event& event, bool sideA) {
    // A reference into the event, so a nested Leave that finishes this event and the outer Process
    // see the same flag.
    bool& pending = sideA ? event.sendA : event.sendB;
    if (!pending) {
        return;
    }
    // Cleared before sending: a report that makes a collider leave comes back here for the same
    // event, and must not send this side twice.
    pending = false;
    Collider2D* a = SideOf(event, true);
    Collider2D* b = SideOf(event, false);
    if (a == nullptr || b == nullptr) {
        return;  // one of them was torn down: neither hears of the other again
    }
    if (event.enter) {
        // Looked up again for each side, since the first side's report may have ended the pair.
        Pair* pair = FindPair(event.key, event.trigger);
        if (pair == nullptr) {
            return;  // it ended before this side heard it began
        }
        bool& entered = sideA ? pair->enteredA : pair->enteredB;
        if (entered) {
            return;
        }
        // Set before the report, so that if the report makes a collider leave, this side is
        // already due its exit. The pair pointer isn't used after Send, which may change _pairs.
        entered = true;
    }
    Send(event, sideA ? *a : *b, sideA ? *b : *a, sideA);
}

Collider2D* ContactTracker::SideOf(const Event& event, bool sideA) const {
    uint32_t serial = SerialOf(event.key, sideA);
    // Leaving colliders are looked up by serial first, because their Refs may already read null.
    for (const Leaving& leaving : _leaving) {
        if (leaving.serial == serial) {
            return leaving.collider;
        }
    }
    return (sideA ? event.a : event.b).get();
}

void ContactTracker::Send(const Event& event, Collider2D& self, Collider2D& other, bool sideA) {
    if (event.trigger) {
        self.ReportTrigger(event.enter, other);
        return;
    }
    Collision2D collision;
    collision.collider = &other;
    collision.otherCollider = &self;
    collision.rigidbody = other.attachedRigidbody();
    collision.otherRigidbody = self.attachedRigidbody();
    if (event.enter) {
        collision.point = event.info.point;
        // info.normal runs from a to b, and the receiver wants it pointing at itself. With floor a
        // under box b it is (0, 1): the box gets (0, 1), the floor (0, -1).
        collision.normal = sideA ? -event.info.normal : event.info.normal;
        collision.contactCount = event.info.count;
        // Receiver minus touched: a box falling at (0, -5) onto a static floor hears (0, -5), and
        // the floor hears (0, 5).
        collision.relativeVelocity =
            sideA ? event.info.velocityA - event.info.velocityB : event.info.velocityB - event.info.velocityA;
    }
    self.ReportCollision(event.enter, collision);
}

void ContactTracker::Leave(Collider2D& collider, uint32_t serial) {
    _leaving.push_back(Leaving{serial, &collider});
    // Gathered first and delivered last, since a report may change _queue and _pairs while they
    // are being walked.
    std::vector<Event> exits;
    // Queued for later: enters nobody heard are dropped, exits are due now.
    for (Event& event : _queue) {
        if (Involves(event.key, serial) && (event.sendA || event.sendB)) {
            if (!event.enter) {
                // Copied before the flags are cleared below, or the copy would have nobody left to
                // tell.
                exits.push_back(event);
            }
            event.sendA = event.sendB = false;
        }
    }
    // Being delivered: finish it, so both sides hear the enter before the exit that follows.
    for (size_t i = 0; i < _inFlight.size(); ++i) {
        if (Involves(_inFlight[i]->key, serial)) {
            SendSide(*_inFlight[i], true);
            SendSide(*_inFlight[i], false);
        }
    }
    for (size_t i = 0; i < _pairs.size();) {
        if (Involves(_pairs[i].key, serial)) {
            Pair pair = std::move(_pairs[i]);
            // Erased in place to keep _pairs sorted; the next pair slides into i, so i doesn't
            // advance.
            _pairs.erase(_pairs.begin() + static_cast<std::ptrdiff_t>(i));
            if (pair.enteredA || pair.enteredB) {
                exits.push_back(Event{pair.key,
                                      std::move(pair.a),
                                      std::move(pair.b),
                                      pair.trigger,
                                      false,
                                      pair.enteredA,
                                      pair.enteredB,
                                      {}});
            }
        } else {
            ++i;
        }
    }
    for (Event& event : exits) {
        Process(event);
    }
    // Nested calls to Leave push and pop in step, so the last entry is this call's own.
    _leaving.pop_back();
}

// _inFlight stays, because a Process still running pops its own entry. An enter that has reached
// only one side stops there, as SendSide no longer finds its pair.
void ContactTracker::Clear() {
    _scan.clear();
    _pairs.clear();
    _nextPairs.clear();
    _queue.clear();
    _enters.clear();
    _leaving.clear();
}

}  // namespace engine
