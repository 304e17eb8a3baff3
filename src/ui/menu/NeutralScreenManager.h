#pragma once

#include <cstdint>

#include "common/state_machine/DisposablesCache.h"
#include "engine/core/Component.h"
#include "engine/reactive/Subject.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace clamber {

class AgeOption;
class SnapScrolling;

// Ties the age wheel to the apply button: the button works only while a real age is selected, and applying
// reports that age.
class NeutralScreenManager : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;
    void Awake() override;
    void OnDestroy() override;

    void ApplyUserAge();

    engine::IObservable<int32_t>& OnUserAgeApplied() { return _onUserAgeApplied; }

private:
    void OnAgeOptionChanged(const AgeOption* option);

    SnapScrolling* _snapScrollingAge = nullptr;
    engine::Button* _applyButton = nullptr;
    engine::GameObject* _neutralScreenParent = nullptr;

    DisposablesCache _connections;
    engine::Subject<int32_t> _onUserAgeApplied;
};

}  // namespace clamber
