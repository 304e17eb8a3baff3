#pragma once

#include "engine/reactive/IObservable.h"

namespace engine {

// An on/off control: its value and the stream of its changes (published only when the value really changes).
class IToggle {
public:
    virtual ~IToggle() = default;
    virtual bool isOn() const = 0;
    virtual void SetIsOn(bool value) = 0;
    virtual IObservable<bool>& OnValueChanged() = 0;
};

}  // namespace engine
