#pragma once

#include <functional>
#include <typeinfo>

#include "engine/tasks/Task.h"
#include "ui/framework/IPopup.h"

namespace clamber {

// Keeps one current popup; showing another hides and releases it.
class IPopupService {
public:
    virtual ~IPopupService() = default;

    // Yields the popup that ends up current.
    template <class T>
    engine::Task<T*> ShowPopup(std::function<void(T&)> setup = {}) {
        std::function<void(IPopup&)> untyped;
        if (setup) {
            untyped = [setup = std::move(setup)](IPopup& popup) { setup(dynamic_cast<T&>(popup)); };
        }
        IPopup* popup = co_await ShowPopupOfType(typeid(T), std::move(untyped));
        co_return dynamic_cast<T*>(popup);
    }
    virtual engine::Task<> HideCurrentPopup() = 0;

    virtual engine::Task<IPopup*> ShowPopupOfType(const std::type_info& type, std::function<void(IPopup&)> setup) = 0;
};

}  // namespace clamber
