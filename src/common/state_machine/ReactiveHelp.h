#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/ui/IToggle.h"

namespace clamber {

class ReactiveHelp {
public:
    // Keeps a toggle and a bool property equal both ways: the toggle takes the property's value at once and
    // on every change, and the property takes every new value of the toggle. Disposing ends both.
    static engine::Disposable BindToggle(engine::IToggle& toggle, engine::ReactiveProperty<bool>& property);
};

}  // namespace clamber
