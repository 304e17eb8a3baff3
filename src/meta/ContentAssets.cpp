/*
 * Connects the content assets' serialized fields to their members and checks some of the values
 * after loading. Each Bind gives the binder a field name with the member it fills, and nested
 * entry types have a Bind of their own. OnLoaded works on values already bound and throws
 * GameError, so a broken asset is reported with its field or entry instead of failing at a later
 * use. The lookups scan their lists from the front, so the first match wins when an id or tag is
 * repeated.
 */
#include <algorithm>

#include "engine/core/GameError.h"
#include "engine/data/FieldBinder.h"
#include "engine/platform/UrlOpener.h"
#include "meta/AchievementDefinition.h"
#include "meta/MusicsData.h"
#include "meta/OurGamesDatabase.h"
#include "meta/PlayerSkin.h"
#include "meta/SkinShopDatabase.h"
#include "meta/Tutorial.h"
#include "meta/TutorialDatabase.h"

namespace clamber {

void PlayerSkin::Bind(engine::FieldBinder& binder) {
    binder.Field("_id", _id);
    binder.Field("_bodyMesh", _bodyMesh);
    binder.Field("_bootsMesh", _bootsMesh);
    binder.Field("_bodyMaterial", _bodyMaterial);
    binder.Field("_bootsMaterial", _bootsMaterial);
    binder.Field("_trail", _trail);
    binder.Field("_centralTrail", _centralTrail);
}

void SkinShopDatabase::Entry::Bind(engine::FieldBinder& binder) {
    binder.Field("_skin", _skin);
    binder.Field("_icon", _icon);
    binder.Field("_price", _price);
    binder.Field("_starsToUnlock", _starsToUnlock);
    binder.Field("_donateSkin", _donateSkin);
    binder.Field("_roadmap", _roadmap);
}

void SkinShopDatabase::Bind(engine::FieldBinder& binder) {
    binder.Field("_skins", _skins);
}

void SkinShopDatabase::OnLoaded() {
    for (size_t i = 0; i < _skins.size(); ++i) {
        // GetSkin dereferences the skin of the entries it passes without a check, so an empty one
        // has to be stopped here. The index in the message counts from zero: _skins[2] is the
        // third entry.
        if (_skins[i]._skin == nullptr) {
            throw engine::GameError("_skins[" + std::to_string(i) + "] has no skin");
        }
    }
}

// The result refers to an element of _skins, so it is valid only as long as that list isn't
// changed. An unknown id throws; there is no default entry to fall back on.
const SkinShopDatabase::Entry& SkinShopDatabase::GetSkin(const std::string& id) const {
    for (const Entry& entry : _skins) {
        if (entry._skin->Id() == id) {
            return entry;
        }
    }
    throw engine::GameError("Can't find entry for id " + id);
}

void Tutorial::TutorialStep::Bind(engine::FieldBinder& binder) {
    binder.Field("_text", _text);
    binder.Field("_image", _image);
}

void Tutorial::Bind(engine::FieldBinder& binder) {
    binder.Field("_tutorialSteps", _tutorialSteps);
}

void TutorialDatabase::Entry::Bind(engine::FieldBinder& binder) {
    binder.Field("_tag", _tag);
    binder.Field("_tutorial", _tutorial);
}

void TutorialDatabase::Bind(engine::FieldBinder& binder) {
    binder.Field("_tutorials", _tutorials);
}

// Tags come in list order, with repeated ones kept; an empty database gives an empty vector.
std::vector<std::string> TutorialDatabase::GetAllTags() const {
    std::vector<std::string> tags;
    for (const Entry& entry : _tutorials) {
        tags.push_back(entry._tag);
    }
    return tags;
}

// Uses the same exact comparison as GetTutorialByTag, so true here means that lookup finds an
// entry and doesn't throw.
bool TutorialDatabase::HasTag(const std::string& tag) const {
    return std::any_of(_tutorials.begin(), _tutorials.end(), [&](const Entry& entry) { return entry._tag == tag; });
}

const engine::AssetReference& TutorialDatabase::GetTutorialByTag(const std::string& tag) const {
    for (const Entry& entry : _tutorials) {
        if (entry._tag == tag) {
            return entry._tutorial;
        }
    }
    throw engine::GameError("Can't find tutorial with tag " + tag);
}

void MusicsData::AudioTrackData::Bind(engine::FieldBinder& binder) {
    binder.Field("_audioClip", _audioClip);
    binder.Field("_musicID", _musicID);
}

void MusicsData::Bind(engine::FieldBinder& binder) {
    binder.Field("_audioTracks", _audioTracks);
}

void OurGamesDatabase::OurGameIcon::Bind(engine::FieldBinder& binder) {
    binder.Field("_url", _url);
    binder.Field("_sprite", _sprite);
    binder.Field("_name", _name);
}

void OurGamesDatabase::Bind(engine::FieldBinder& binder) {
    binder.Field("_ourGameIcons", _ourGameIcons);
}

void OurGamesDatabase::OnLoaded() {
    for (const OurGameIcon& icon : _ourGameIcons) {
        // The first link refused ends the check, so one load reports one bad entry, even when
        // several are wrong.
        if (!engine::UrlOpener::IsOpenable(icon._url)) {
            throw engine::GameError("the link of \"" + icon._name +
                                    "\" must be an http or https address: " + icon._url);
        }
    }
}

void AchievementDefinition::Bind(engine::FieldBinder& binder) {
    binder.Field("_id", _id);
    binder.Field("_maxProgress", _maxProgress);
    binder.Field("_sprite", _sprite);
    binder.Field("_counts", _counts);
    binder.Field("_roadmap", _roadmap);
}

void AchievementDefinition::OnLoaded() {
    if (_id.empty()) {
        throw engine::GameError("AchievementDefinition._id: must be set");
    }
    // Progress starts at 0 and completes at the maximum, so a maximum of 0 would describe an
    // achievement that is complete before anything is counted.
    if (_maxProgress < 1) {
        throw engine::GameError("AchievementDefinition._maxProgress: must be 1 or more, found " +
                                std::to_string(_maxProgress));
    }
    if (_counts == EAchievementCounter::None) {
        throw engine::GameError("AchievementDefinition._counts: must be set (Wins, Stars, Coins, Skins or Levels)");
    }
    // An empty roadmap passes with every counter that gets this far. With "Snow" set, Stars passes
    // and Coins throws. None was refused above, so EnumToString gets a value that has a name.
    if (!_roadmap.empty() && (_counts == EAchievementCounter::Coins || _counts == EAchievementCounter::Skins)) {
        throw engine::GameError("AchievementDefinition._roadmap: " + std::string(engine::EnumToString(_counts)) +
                                " are not counted per roadmap");
    }
}

}  // namespace clamber
