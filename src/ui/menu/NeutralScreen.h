#pragma once

#include "ui/framework/ABaseScreen.h"
#include "ui/framework/INeutralScreen.h"

namespace clamber {

class NeutralScreenManager;

// The age screen of the first start: a wheel of ages and an apply button.
class NeutralScreen : public ABaseScreen, public INeutralScreen {
public:
    void Bind(engine::FieldBinder& binder) override;

    engine::IObservable<int32_t>& OnAgeChosen() override;

private:
    NeutralScreenManager* _neutralScreenManager = nullptr;
};

}  // namespace clamber
