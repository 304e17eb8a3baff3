#include "content/LevelRedirections.h"

#include <string>

#include "engine/core/GameError.h"
#include "engine/data/FieldBinder.h"

namespace clamber {
namespace {

// Levels and segments are numbered from 1: a 0 would never match a request, and the entry would be dead data;
// a number left out is refused too (OnLoaded), rather than read as some level the designer did not mean.
void BindNumber(engine::FieldBinder& binder, std::string_view name, int32_t& value) {
    if (binder.BeginField(name)) {
        engine::BindValue(binder, value);
        if (binder.loading() && value < 1) {
            binder.Fail("must be 1 or more, found " + std::to_string(value));
        }
        binder.EndField();
    }
}

}  // namespace

void LevelRedirections::RedirectionEntry::Bind(engine::FieldBinder& binder) {
    BindNumber(binder, "_segment", _segment);
    BindNumber(binder, "_targetLevel", _targetLevel);
    BindNumber(binder, "_targetSegment", _targetSegment);
}

void LevelRedirections::LevelSetup::Bind(engine::FieldBinder& binder) {
    BindNumber(binder, "_level", _level);
    binder.Field("_redirectionEntries", _redirectionEntries);
}

void LevelRedirections::Bind(engine::FieldBinder& binder) {
    binder.Field("_levelsSetup", _levelsSetup);
}

void LevelRedirections::OnLoaded() {
    auto require = [](int32_t value, const std::string& path) {
        if (value == 0) {
            throw engine::GameError("LevelRedirections." + path + ": must be set");
        }
    };
    for (size_t i = 0; i < _levelsSetup.size(); ++i) {
        const std::string setup = "_levelsSetup[" + std::to_string(i) + "]";
        require(_levelsSetup[i]._level, setup + "._level");
        const std::vector<RedirectionEntry>& entries = _levelsSetup[i]._redirectionEntries;
        for (size_t e = 0; e < entries.size(); ++e) {
            const std::string entry = setup + "._redirectionEntries[" + std::to_string(e) + "]";
            require(entries[e]._segment, entry + "._segment");
            require(entries[e]._targetLevel, entry + "._targetLevel");
            require(entries[e]._targetSegment, entry + "._targetSegment");
        }
    }
}

}  // namespace clamber
