/*
 * Stores an age and writes it to the label if one is bound, so an entry without a label still
 * reports its age.
 */
#include "ui/menu/AgeOption.h"

#include <string>

#include "engine/data/FieldBinder.h"
#include "engine/ui/Text.h"

namespace clamber {

void AgeOption::Bind(engine::FieldBinder& binder) {
    binder.Field("_ageText", _ageText);
}

void AgeOption::SetAge(int32_t age) {
    _age = age;
    if (_ageText != nullptr) {
        _ageText->SetText(std::to_string(age));
    }
}

}  // namespace clamber
