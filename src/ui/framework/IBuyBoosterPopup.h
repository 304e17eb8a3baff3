#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/framework/IPopup.h"

namespace engine {
class Image;
}

namespace clamber {

// The offer of one booster, for coins or for watching an ad. The buy button calls the action; the popup closes
// when the action returns true and stays open when it returns false.
class IBuyBoosterPopup : public virtual IPopup {
public:
    using BuyAction = std::function<bool()>;

    virtual void SetupPopup(int32_t price, std::shared_ptr<engine::Image> sprite, const std::string& name,
                            const std::string& text, BuyAction buyAction) = 0;
    virtual void SetupPopupForAd(std::shared_ptr<engine::Image> sprite, const std::string& name,
                                 const std::string& text, BuyAction buyAction) = 0;
};

}  // namespace clamber
