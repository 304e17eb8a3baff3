/*
 * Holds the state for one current popup: a pointer to it, its type and a callable that releases
 * it. Popups come from the provider handed in through Construct.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <typeindex>

#include "ui/framework/IPopupService.h"
#include "ui/framework/IPopupsProvider.h"

namespace clamber {

class PopupService : public IPopupService {
public:
    void Construct(std::shared_ptr<IPopupsProvider> popupsProvider);

    engine::Task<> HideCurrentPopup() override;
    engine::Task<IPopup*> ShowPopupOfType(const std::type_info& type, std::function<void(IPopup&)> setup) override;

    // A plain pointer the caller doesn't own; null while no popup is current.
    IPopup* currentPopup() const { return _currentPopup; }

private:
    std::shared_ptr<IPopupsProvider> _popupsProvider;
    IPopup* _currentPopup = nullptr;
    std::function<engine::Task<>()> _releasePopup;
    // Optional because a type_index has no empty state of its own.
    std::optional<std::type_index> _currentType;
    // Popups whose hide runs; their scenes are released at its end.
    std::set<std::type_index> _hiding;
};

}  // namespace clamber
