#include "common/state_machine/ReactiveHelp.h"

#include <memory>

namespace clamber {
namespace {

// Both sides publish only real changes, so the two subscriptions can't feed each other without end.
class ToggleBinder final : public engine::Disposable::Action {
public:
    ToggleBinder(engine::IToggle& toggle, engine::ReactiveProperty<bool>& property) {
        _propertySubscription = property.Subscribe([&toggle](const bool& value) { toggle.SetIsOn(value); });
        _toggleSubscription = toggle.OnValueChanged().Subscribe([&property](const bool& value) { property.SetValue(value); });
    }

protected:
    void Run() override {
        _propertySubscription.Dispose();
        _toggleSubscription.Dispose();
    }

private:
    engine::Disposable _propertySubscription;
    engine::Disposable _toggleSubscription;
};

}  // namespace

engine::Disposable ReactiveHelp::BindToggle(engine::IToggle& toggle, engine::ReactiveProperty<bool>& property) {
    return engine::Disposable(std::make_shared<ToggleBinder>(toggle, property));
}

}  // namespace clamber
