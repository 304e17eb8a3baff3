/*
 * Turns the active objects of a scene into the labelled symbols a level's map shows. A static
 * table holds one matcher per kind of object; each active object is run through it in order, and
 * the first matcher that recognises the object fills in its marker. All but one of the matchers
 * come from the Marks template, which joins a component type to a shape, colour, size and label
 * function. The portal receiver has a matcher written out by hand, because its marker may stand
 * somewhere other than at the object itself.
 */
#include "MapMarkers.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "level/objects/BouncingTrigger.h"
#include "level/objects/CheckPoint.h"
#include "level/objects/CollectibleCoin.h"
#include "level/objects/DamageTrigger.h"
#include "level/objects/DestructibleObject.h"
#include "level/objects/FlyingEnemy.h"
#include "level/objects/Hive.h"
#include "level/objects/LevelFinish.h"
#include "level/objects/MovingPlatform.h"
#include "level/objects/PickupEffect.h"
#include "level/objects/Portal.h"
#include "level/objects/PortalReceiver.h"
#include "level/objects/ShootingEnemy.h"
#include "level/objects/SideWalkingEnemy.h"
#include "level/objects/TutorialCollider.h"
#include "level/runtime/LevelObjectId.h"
#include "player/Player.h"

namespace clamber {
namespace {

using EShape = MapMarker::EShape;

constexpr engine::Color kStart{0.1f, 0.65f, 0.2f, 1};
constexpr engine::Color kFinish{0.85f, 0.1f, 0.1f, 1};
constexpr engine::Color kCheckPoint{0.1f, 0.35f, 0.9f, 1};
constexpr engine::Color kPortal{0.55f, 0.15f, 0.8f, 1};
constexpr engine::Color kCoin{0.95f, 0.7f, 0.05f, 1};
constexpr engine::Color kPickup{0.0f, 0.7f, 0.75f, 1};
constexpr engine::Color kDanger{0.8f, 0.05f, 0.2f, 1};
constexpr engine::Color kSpring{0.95f, 0.5f, 0.0f, 1};
constexpr engine::Color kPlatform{0.6f, 0.4f, 0.15f, 1};
constexpr engine::Color kTutorial{0.4f, 0.4f, 0.45f, 1};

glm::vec2 Where(const engine::Transform& transform) {
    glm::vec3 position = transform.position();
    return {position.x, position.y};
}

// The number is added only when the object has a LevelObjectId that has obtained its id:
// "checkpoint 3" then, plain "checkpoint" otherwise.
std::string IdLabel(const engine::GameObject& object, const std::string& kind) {
    const LevelObjectId* id = object.GetComponent<LevelObjectId>();
    return id != nullptr && id->ObtainedId() ? kind + " " + std::to_string(id->Id()) : kind;
}

// The marker of one kind of object, if `object` is one.
using Kind = std::function<bool(const engine::GameObject&, MapMarker&)>;

// Builds a matcher that looks for a T on the object and leaves `marker` untouched when there is
// none. T is spelled out at each call because it can't be deduced from a lambda passed as `label`.
template <class T>
Kind Marks(EShape shape, engine::Color color, float size, std::function<std::string(const T&)> label) {
    // Captured by copy: the matcher lives on in the static table long after this call's parameters
    // are gone.
    return [=](const engine::GameObject& object, MapMarker& marker) {
        const T* found = object.GetComponent<T>();
        if (found == nullptr) {
            return false;
        }
        // Coins and damage triggers pass nullptr as their label. Calling an empty std::function
        // throws, so it is tested first and the text stays empty.
        marker = {Where(object.transform()), shape, color, size, label ? label(*found) : std::string()};
        return true;
    };
}

std::string Named(const engine::Component& component) {
    return engine::TypeRegistry::Current().NameOf(component);
}

// The order of the entries is a rule, not just layout: an object with both a CheckPoint and a
// TutorialCollider is marked as a checkpoint, since that entry comes first. The table is built at
// the first call and reused for every object after it.
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        Marks<Player>(EShape::Triangle, kStart, 9, [](const Player&) { return std::string("start"); }),
        Marks<LevelFinish>(EShape::Square, kFinish, 9, [](const LevelFinish&) { return std::string("finish"); }),
        Marks<CheckPoint>(EShape::Square, kCheckPoint, 7,
                          [](const CheckPoint& c) { return IdLabel(c.gameObject(), "checkpoint"); }),
        Marks<Portal>(EShape::Ring, kPortal, 9,
                      [](const Portal& p) {
                          // A portal to segment 2 and id 5 reads "portal to segment 2, receiver
                          // 5", the same wording as the "receiver 5" at the other end, so the two
                          // can be matched by eye.
                          return "portal to segment " + std::to_string(p.TargetLevelSegment()) + ", receiver " +
                                 std::to_string(p.TargetPortalId());
                      }),
        [](const engine::GameObject& object, MapMarker& marker) {
            const PortalReceiver* receiver = object.GetComponent<PortalReceiver>();
            if (receiver == nullptr) {
                return false;
            }
            // The marker shows the spawn position where one is set, and falls back to the
            // receiver's own place.
            const engine::Transform& at =
                receiver->SpawnPosition() != nullptr ? *receiver->SpawnPosition() : object.transform();
            marker = {Where(at), EShape::Disc, kPortal, 7, "receiver " + std::to_string(receiver->PortalId())};
            return true;
        },
        Marks<CollectibleCoin>(EShape::Disc, kCoin, 4, nullptr),
        Marks<PickupEffect>(EShape::Disc, kPickup, 6, [](const PickupEffect&) { return std::string("pickup"); }),
        Marks<DamageTrigger>(EShape::Cross, kDanger, 6, nullptr),
        Marks<Hive>(EShape::Diamond, kDanger, 8, [](const Hive& c) { return Named(c); }),
        Marks<FlyingEnemy>(EShape::Diamond, kDanger, 6, [](const FlyingEnemy& c) { return Named(c); }),
        Marks<ShootingEnemy>(EShape::Diamond, kDanger, 8, [](const ShootingEnemy& c) { return Named(c); }),
        Marks<SideWalkingEnemy>(EShape::Diamond, kDanger, 8, [](const SideWalkingEnemy& c) { return Named(c); }),
        Marks<BouncingTrigger>(EShape::Triangle, kSpring, 7,
                               [](const BouncingTrigger&) { return std::string("spring"); }),
        Marks<MovingPlatform>(EShape::Square, kPlatform, 6,
                              [](const MovingPlatform&) { return std::string("moving platform"); }),
        Marks<DestructibleObject>(EShape::Square, kPlatform, 6,
                                  [](const DestructibleObject&) { return std::string("crumbles"); }),
        Marks<TutorialCollider>(EShape::Ring, kTutorial, 6,
                                [](const TutorialCollider& t) { return "tutorial " + t.TutorialId(); }),
    };
    return kinds;
}

}  // namespace

std::vector<MapMarker> MapMarkers::Of(const engine::Scene& scene) {
    std::vector<MapMarker> markers;
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy()) {
            continue;
        }
        for (const Kind& kind : Kinds()) {
            // A fresh marker for each attempt, as a matched one is moved into the result.
            MapMarker marker;
            if (kind(*object, marker)) {
                markers.push_back(std::move(marker));
                // Stops at the first match, so an object adds one marker at most; an object that
                // no matcher recognises adds none.
                break;
            }
        }
    }
    return markers;
}

}  // namespace clamber
