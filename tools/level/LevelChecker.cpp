/*
 * Starts each level and runs a series of independent checks over its scene, all writing into one
 * shared report. The checks return nothing: a file's result is how far the report's running count
 * rose while they ran. A level that can't be started counts as one problem and doesn't keep the
 * files after it from being checked. The tutorial database is looked up at most once for all
 * files, when a marker first needs it.
 */
#include "LevelChecker.h"

#include <map>

#include "EdgeColliderCheck.h"
#include "LevelSession.h"
#include "Report.h"
#include "SceneEntries.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "level/objects/CheckPoint.h"
#include "level/objects/CollectibleBase.h"
#include "level/objects/LevelFinish.h"
#include "level/objects/Portal.h"
#include "level/objects/TutorialCollider.h"
#include "level/runtime/LevelObjectId.h"
#include "level/runtime/MainGameMode.h"
#include "meta/TutorialDatabase.h"
#include "player/Player.h"

namespace clamber {
namespace {

// The game's tutorial database, as its UI services installer names it.
constexpr const char* kTutorialDatabase = "data/tutorials/tutorial_database";

std::string PathOf(const engine::Component& component) {
    return SceneEntries::PathOf(component.gameObject());
}

}  // namespace

LevelChecker::LevelChecker(LevelSession& session, Report& report)
    : _session(session), _report(report), _portals(session) {}

int LevelChecker::Run(const std::vector<std::string>& files) {
    int problems = 0;
    for (const std::string& file : files) {
        problems += Check(file);
    }
    // Folded to 0 or 1 rather than returned as a count: many systems keep only the low eight bits
    // of an exit code, so 256 problems would read as success.
    return problems > 0 ? 1 : 0;
}

int LevelChecker::Check(const std::string& file) {
    const int before = _report.problems();
    std::vector<std::string> errors;
    // A pointer, because the reference that Start returns is needed after the try block ends.
    engine::Scene* started = nullptr;
    try {
        started = &_session.Start(file, errors);
    } catch (const std::exception& error) {
        // The loader's message names the file, the object and the field.
        _report.Problem("", "", error.what());
        _report.Say(file, "", "1 problem");
        // Nothing else was reported for this file, so the count is exactly one; what `errors` held
        // before the throw is dropped.
        return 1;
    }
    LevelSession::Loaded loaded(_session, *started);
    for (const std::string& error : errors) {
        _report.Problem(file, "", "while starting: " + error);
    }
    CheckStructure(file, *started);
    CheckIds(file, *started);
    CheckTutorials(file, *started);
    _portals.Check(file, *started, _report);
    EdgeColliderCheck::Check(file, *started, _report);
    const int found = _report.problems() - before;
    _report.Say(file, "", found == 0 ? "ok" : std::to_string(found) + (found == 1 ? " problem" : " problems"));
    return found;
}

void LevelChecker::CheckStructure(const std::string& file, const engine::Scene& scene) {
    std::vector<MainGameMode*> modes = scene.FindObjectsOfType<MainGameMode>(true);
    if (modes.empty()) {
        // Without a MainGameMode the other rules have nothing to apply to, so this is the only
        // structural problem such a file gets.
        _report.Problem(file, "", "not a level: no object carries a MainGameMode");
        return;
    }
    // Something missing has no path of its own, so its absence is reported at the first
    // MainGameMode.
    const std::string level = PathOf(*modes[0]);
    // Extra ones are named each, with the first they compete with.
    auto onlyOne = [&](const auto& found, const char* type, const char* what) {
        // Starts at the second find, so none or one reports nothing, and three give two reports
        // that both name the first.
        for (size_t i = 1; i < found.size(); ++i) {
            _report.Problem(file, PathOf(*found[i]),
                            std::string(type) + ": a second " + what + " (the first is " + PathOf(*found[0]) + ")");
        }
    };
    onlyOne(modes, "MainGameMode", "level controller");
    std::vector<Player*> players = scene.FindObjectsOfType<Player>(true);
    if (players.empty()) {
        _report.Problem(file, level, "MainGameMode: no Player in the level");
    }
    onlyOne(players, "Player", "player");
    std::vector<LevelFinish*> finishes = scene.FindObjectsOfType<LevelFinish>(true);
    // A Portal anywhere in the scene excuses a missing finish; where it leads is left to the
    // portal check.
    if (finishes.empty() && scene.FindObjectOfType<Portal>(true) == nullptr) {
        _report.Problem(file, level, "MainGameMode: no LevelFinish, and no Portal leads on to another segment");
    }
    onlyOne(finishes, "LevelFinish", "finish");
}

// Works in two passes: the first goes by object and asks whether an id is there where one is
// needed, the second goes by id component and looks for numbers used twice, also on objects that
// need none.
void LevelChecker::CheckIds(const std::string& file, const engine::Scene& scene) {
    const engine::TypeRegistry& registry = engine::TypeRegistry::Current();
    for (const auto& object : scene.objects()) {
        // CheckPoint is tried first, so an object with both kinds of component is reported once,
        // with the checkpoint's reason.
        const engine::Component* need = object->GetComponent<CheckPoint>();
        const char* why = "a checkpoint record can't name it";
        if (need == nullptr) {
            need = object->GetComponent<CollectibleBase>();
            why = "a checkpoint record can't keep whether it was collected";
        }
        if (need == nullptr) {
            continue;
        }
        const LevelObjectId* id = object->GetComponent<LevelObjectId>();
        if (id == nullptr) {
            _report.Problem(
                file, SceneEntries::PathOf(*object),
                registry.NameOf(*need) + ": has no LevelObjectId, so " + why + " (clamber-level ids adds one)");
        } else if (!id->ObtainedId()) {
            _report.Problem(file, SceneEntries::PathOf(*object),
                            "LevelObjectId: has no id yet (clamber-level ids gives it one)");
        }
    }
    std::map<int32_t, const LevelObjectId*> seen;
    for (const LevelObjectId* id : scene.FindObjectsOfType<LevelObjectId>(true)) {
        // A component that hasn't obtained an id has no number worth comparing, and several of
        // them could look like duplicates.
        if (!id->ObtainedId()) {
            continue;
        }
        // emplace leaves an existing entry alone, so the first holder of a number stays in the
        // map. If three objects share id 7, the second and the third are each reported against the
        // first.
        auto [first, added] = seen.emplace(id->Id(), id);
        if (!added) {
            _report.Problem(
                file, PathOf(*id),
                "LevelObjectId._id: " + std::to_string(id->Id()) + " is also the id of " + PathOf(*first->second));
        }
    }
}

void LevelChecker::CheckTutorials(const std::string& file, const engine::Scene& scene) {
    for (const TutorialCollider* marker : scene.FindObjectsOfType<TutorialCollider>(true)) {
        if (!_tutorialsRead) {
            // Set before the lookup, so that a catalogue without the database is remembered as
            // well; a null `_tutorials` alone couldn't tell "none" from "not looked yet".
            _tutorialsRead = true;
            if (_session.content().catalogue().Find(kTutorialDatabase) != nullptr) {
                _tutorials = _session.content().Load<TutorialDatabase>(kTutorialDatabase).shared();
            }
        }
        // Without a database there is nothing to compare with, and markers pass unreported.
        if (_tutorials != nullptr && !_tutorials->HasTag(marker->TutorialId())) {
            std::string tags;
            for (const std::string& tag : _tutorials->GetAllTags()) {
                tags += (tags.empty() ? "" : ", ") + tag;
            }
            _report.Problem(file, PathOf(*marker),
                            "TutorialCollider._tutorialId: \"" + marker->TutorialId() +
                                "\" is no tutorial of the game (its tags: " + tags + ")");
        }
    }
}

}  // namespace clamber
