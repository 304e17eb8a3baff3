#pragma once

#include <set>
#include <string>

#include "engine/reactive/Subject.h"
#include "level/services/IIngameTutorialService.h"

namespace clamber {

// Remembers shown tutorials for the life of the loaded level: a restart never shows one again.
class IngameTutorialService final : public IIngameTutorialService {
public:
    engine::IObservable<std::string>& OnTutorial() override { return _onTutorial; }
    void TriggerTutorial(const std::string& tag) override;

private:
    engine::Subject<std::string> _onTutorial;
    std::set<std::string> _used;
};

}  // namespace clamber
