#pragma once

#include <string>

#include "common/ALevelObject.h"

namespace clamber {

// Names the in-level tutorial the player asks for when it touches this area.
class TutorialCollider : public ALevelObject {
public:
    const std::string& TutorialId() const { return _tutorialId; }
    void SetTutorialId(std::string tutorialId) { _tutorialId = std::move(tutorialId); }

    void Bind(engine::FieldBinder& binder) override;

private:
    std::string _tutorialId;
};

}  // namespace clamber
