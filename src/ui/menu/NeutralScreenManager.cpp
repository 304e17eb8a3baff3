/*
 * Lets an age through only when the wheel rests on a real one. Awake disables the button and
 * subscribes to the wheel and the button; each change of option then updates the button, and a tap
 * emits the selected age to subscribers.
 */
#include "ui/menu/NeutralScreenManager.h"

#include "engine/data/FieldBinder.h"
#include "engine/ui/Button.h"
#include "ui/menu/AgeOption.h"
#include "ui/menu/SnapScrolling.h"

namespace clamber {

void NeutralScreenManager::Bind(engine::FieldBinder& binder) {
    binder.Field("_snapScrollingAge", _snapScrollingAge);
    binder.Field("_applyButton", _applyButton);
    binder.Field("_neutralScreenParent", _neutralScreenParent);
}

// The wheel builds its entries when it wakes, which may come after this: its selection is read when it changes.
void NeutralScreenManager::Awake() {
    _applyButton->SetInteractable(false);
    _connections.Add(_applyButton->OnClick().Subscribe([this](const engine::Unit&) { ApplyUserAge(); }));
    _connections.Add(_snapScrollingAge->OnAgeOptionChanged().Subscribe(
        [this](AgeOption* const& option) { OnAgeOptionChanged(option); }));
}

void NeutralScreenManager::OnDestroy() {
    _connections.Dispose();
}

void NeutralScreenManager::ApplyUserAge() {
    const AgeOption* current = _snapScrollingAge->GetCurrentElement();
    // Checked again because this method is public and can be called without the button. An age of
    // 0 counts as no choice.
    if (current != nullptr && current->Age() != 0) {
        _onUserAgeApplied.OnNext(current->Age());
    }
}

void NeutralScreenManager::OnAgeOptionChanged(const AgeOption* option) {
    _applyButton->SetInteractable(option != nullptr && option->Age() != 0);
}

}  // namespace clamber
