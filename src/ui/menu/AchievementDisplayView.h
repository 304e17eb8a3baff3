#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace clamber {

class IAchievement;

// One row of the achievements screen: the medal, the name, the progress, and a curtain over the medal until
// it is earned.
class AchievementDisplayView : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;

    void SetAchievement(IAchievement& achievement);

private:
    engine::Text* _progressText = nullptr;
    engine::Text* _name = nullptr;
    engine::UiImage* _icon = nullptr;
    engine::UiImage* _iconCurtain = nullptr;
    // A bar filled to the share of the progress; optional.
    engine::UiImage* _progressFill = nullptr;
};

}  // namespace clamber
