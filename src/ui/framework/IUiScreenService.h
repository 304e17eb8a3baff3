#pragma once

#include <functional>
#include <typeinfo>

#include "engine/tasks/Task.h"
#include "ui/framework/IUiScreen.h"

namespace clamber {

// Keeps one current screen; showing another replaces it.
class IUiScreenService {
public:
    virtual ~IUiScreenService() = default;

    // `setup` is called with the screen before it is shown.
    template <class T>
    engine::Task<> ShowScreen(std::function<void(T&)> setup = {}, bool showInstantly = false,
                              bool hideInstantly = false) {
        std::function<void(IUiScreen&)> untyped;
        if (setup) {
            untyped = [setup = std::move(setup)](IUiScreen& screen) { setup(dynamic_cast<T&>(screen)); };
        }
        return ShowScreenOfType(typeid(T), std::move(untyped), showInstantly, hideInstantly);
    }
    virtual engine::Task<> HideCurrentScreen(bool instantly) = 0;

    virtual engine::Task<> ShowScreenOfType(const std::type_info& type, std::function<void(IUiScreen&)> setup,
                                            bool showInstantly, bool hideInstantly) = 0;
};

}  // namespace clamber
