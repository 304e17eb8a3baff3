/*
 * Records a tag before publishing it, so a repeat is dropped, even one triggered from a
 * subscriber.
 */
#include "level/services/IngameTutorialService.h"

namespace clamber {

void IngameTutorialService::TriggerTutorial(const std::string& tag) {
    if (_used.insert(tag).second) {
        _onTutorial.OnNext(tag);
    }
}

}  // namespace clamber
