/*
 * Reports the portals of a scene whose target segment can't be found, doesn't load or lacks the
 * wanted receiver. For each portal, FindSegment turns the segment number into a catalogue
 * location, using the roadmap label and the numbers in the addresses. Load then builds that scene
 * to learn its receiver ids, or returns what an earlier call kept. A portal that stays within the
 * checked scene is answered from the scene in hand. The first failed step ends the work on a
 * portal with one problem, and the next portal is still checked.
 */
#include "PortalCheck.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "LevelSession.h"
#include "Report.h"
#include "SceneEntries.h"
#include "content/DigitRuns.h"
#include "content/Roadmaps.h"
#include "engine/content/Catalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "level/objects/Portal.h"
#include "level/objects/PortalReceiver.h"

namespace clamber {
namespace {

constexpr const char* kLevelLabel = "Level";
constexpr const char* kSegmentLabel = "LevelSegment";

bool HasLabel(const engine::ResourceLocation& location, std::string_view label) {
    return std::find(location.labels.begin(), location.labels.end(), label) != location.labels.end();
}

// The runs of digits of an address as numbers; a run too long for a number is -1, which no level has.
std::vector<int64_t> Numbers(const std::string& address) {
    std::vector<int64_t> numbers;
    for (std::string_view run : DigitRuns(address)) {
        int64_t number = -1;
        // from_chars reports an oversized run through `ec` instead of throwing, so one odd address
        // doesn't end the whole check.
        if (std::from_chars(run.data(), run.data() + run.size(), number).ec != std::errc()) {
            number = -1;
        }
        numbers.push_back(number);
    }
    return numbers;
}

// Receivers sharing an id fold into one entry, as Check only asks whether an id is present.
std::set<int32_t> ReceiversOf(const engine::Scene& scene) {
    std::set<int32_t> ids;
    for (const PortalReceiver* receiver : scene.FindObjectsOfType<PortalReceiver>(true)) {
        ids.insert(receiver->PortalId());
    }
    return ids;
}

std::string Join(const std::vector<std::string>& words, const char* separator) {
    std::string joined;
    for (const std::string& word : words) {
        joined += (joined.empty() ? "" : separator) + word;
    }
    return joined;
}

}  // namespace

// Listed roadmaps are tried first, in the order of WithLevels, so a scene carrying one of them is
// never taken for a development level.
std::string PortalCheck::RoadmapOf(const engine::ResourceLocation& level) {
    for (const std::string& roadmap : Roadmaps::WithLevels()) {
        if (HasLabel(level, roadmap)) {
            return roadmap;
        }
    }
    // A roadmap of development levels ("Dev") is one the game doesn't list: its segments are found the same way
    // under its own label, for levels played by themselves and by tests.
    if (HasLabel(level, kLevelLabel) || HasLabel(level, kSegmentLabel)) {
        // The first label that is neither of the two fixed ones wins: "Level" and "Dev" give
        // "Dev". With several such labels, their order in the catalogue decides.
        for (const std::string& label : level.labels) {
            if (label != kLevelLabel && label != kSegmentLabel) {
                return label;
            }
        }
    }
    return {};
}

void PortalCheck::Check(const std::string& file, const engine::Scene& scene, Report& report) {
    std::vector<Portal*> portals = scene.FindObjectsOfType<Portal>(true);
    if (portals.empty()) {
        return;
    }
    // nullptr when the catalogue doesn't know the file. Every portal is then reported by its own
    // path, rather than the file once.
    const engine::ResourceLocation* level = _session.LocationOf(file);
    for (const Portal* portal : portals) {
        const std::string path = SceneEntries::PathOf(portal->gameObject());
        const int32_t number = portal->TargetLevelSegment();
        if (level == nullptr) {
            report.Problem(file, path,
                           "Portal._targetLevelSegment: the file isn't in the catalogue, so its segment " +
                               std::to_string(number) + " can't be looked up");
            continue;
        }
        std::string problem;
        const engine::ResourceLocation* target = FindSegment(*level, number, problem);
        if (target == nullptr) {
            report.Problem(file, path, "Portal._targetLevelSegment: " + problem);
            continue;
        }
        std::string named = "segment " + std::to_string(number) + " (" + target->address + ")";
        std::set<int32_t> receivers;
        // The same catalogue entry means that the portal leads back into this scene, so its
        // receivers are read directly and no second build is needed.
        if (target == level) {
            receivers = ReceiversOf(scene);
        } else {
            // The reference stays valid while other segments are loaded later, since a std::map
            // doesn't move its elements on insertion.
            const Segment& segment = Load(*target);
            if (!segment.loadError.empty()) {
                report.Problem(file, path,
                               "Portal._targetLevelSegment: " + named + " doesn't load: " + segment.loadError);
                continue;
            }
            receivers = segment.receivers;
        }
        if (receivers.count(portal->TargetPortalId()) == 0) {
            report.Problem(file, path,
                           "Portal._targetPortalId: " + named + " has no PortalReceiver with _portalId " +
                               std::to_string(portal->TargetPortalId()));
        }
    }
}

// Works out the roadmap and level number from the level's own location, then filters the
// catalogue's scenes by them. Exactly one scene must remain; each other outcome returns nullptr
// with the reason in `problem`, which Check prints behind the field's name.
const engine::ResourceLocation* PortalCheck::FindSegment(const engine::ResourceLocation& level, int32_t number,
                                                         std::string& problem) const {
    if (number < 1) {
        problem = "segments are numbered from 1, found " + std::to_string(number);
        return nullptr;
    }
    const std::string roadmap = RoadmapOf(level);
    if (roadmap.empty()) {
        problem = "the level carries no roadmap's name (" + Join(Roadmaps::WithLevels(), ", ") +
                  ", or one of its own) beside \"Level\" as a label, so the game finds none of its segments";
        return nullptr;
    }
    std::vector<int64_t> own = Numbers(level.address);
    // A level's own scene needs at least one number in its address, a segment's scene exactly two.
    // A check started from "Jungle/Level3_Segment2" reads 3 and 2, and goes on with level number
    // 3.
    if (own.empty() || (HasLabel(level, kSegmentLabel) && own.size() != 2)) {
        problem = "the level's address \"" + level.address + "\" doesn't say its level number";
        return nullptr;
    }
    const int64_t levelNumber = own[0];
    const char* label = number == 1 ? kLevelLabel : kSegmentLabel;
    std::vector<const engine::ResourceLocation*> found;
    for (const engine::ResourceLocation* candidate : _session.catalogue().Locate({roadmap, label})) {
        std::vector<int64_t> numbers = Numbers(candidate->address);
        // Segment 1 compares the first number alone, so a level's address may hold more digits
        // after it. Other segments compare the whole list: for segment 2 of level 3 only the
        // numbers 3, 2 match, while 3, 2, 1 or 3 alone don't.
        bool numbered = number == 1 ? !numbers.empty() && numbers[0] == levelNumber
                                    : numbers == std::vector<int64_t>{levelNumber, number};
        if (candidate->kind == "scene" && numbered) {
            found.push_back(candidate);
        }
    }
    std::string wanted = "a scene labelled " + roadmap + " and " + label +
                         (number == 1 ? " whose address's first number is " + std::to_string(levelNumber)
                                      : " whose address has the numbers " + std::to_string(levelNumber) + " and " +
                                            std::to_string(number));
    if (found.empty()) {
        problem = "no segment " + std::to_string(number) + " of level " + std::to_string(levelNumber) +
                  " in the catalogue (" + wanted + ")";
        return nullptr;
    }
    // With several matches nothing tells which one is meant, so all their addresses are listed
    // instead of one being picked.
    if (found.size() > 1) {
        std::vector<std::string> addresses;
        for (const engine::ResourceLocation* location : found) {
            addresses.push_back(location->address);
        }
        problem = "segment " + std::to_string(number) + " of level " + std::to_string(levelNumber) +
                  " is more than one scene: " + Join(addresses, ", ");
        return nullptr;
    }
    return found[0];
}

// Builds a segment at most once per PortalCheck and keeps the result by address. Failures are kept
// too: a segment that doesn't load isn't built again, yet each portal leading to it still gets its
// own problem.
const PortalCheck::Segment& PortalCheck::Load(const engine::ResourceLocation& location) {
    auto known = _segments.find(location.address);
    if (known != _segments.end()) {
        return known->second;
    }
    Segment segment{location.address, {}, {}};
    try {
        LevelSession::Loaded loaded(_session, _session.Build(location.file));
        // Only the ids are copied out, because `loaded` ends with this block while the Segment
        // stays in the map.
        segment.receivers = ReceiversOf(loaded.scene());
    } catch (const std::exception& error) {
        // A failed build becomes text here, so that a broken target counts as a problem of the
        // portal and doesn't stop the check.
        segment.loadError = error.what();
    }
    return _segments.emplace(location.address, std::move(segment)).first->second;
}

}  // namespace clamber
