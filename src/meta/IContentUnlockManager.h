#pragma once

#include <string>

#include "engine/reactive/IObservable.h"

namespace clamber {

// The things the player owns (skins bought with coins), by id.
class IContentUnlockManager {
public:
    virtual ~IContentUnlockManager() = default;

    virtual bool IsUnlocked(const std::string& tag) = 0;
    // Adds, saves and announces an id not owned yet; an owned id changes nothing.
    virtual void Unlock(const std::string& tag) = 0;
    // Every owned id once when the list is loaded, then each newly unlocked id.
    virtual engine::IObservable<std::string>& OnUnlocked() = 0;
    virtual void InitializeIfNeeded() = 0;
};

}  // namespace clamber
