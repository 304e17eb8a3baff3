#pragma once

#include <string_view>

#include "platform/IATTService.h"

namespace clamber {

// None of the platforms we build for asks for tracking authorisation: the request completes at once.
class ATTService final : public IATTService {
public:
    static constexpr std::string_view kNoPromptMessage = "Tracking authorization: no prompt on this platform";

    engine::Task<> RequestAuthorizationTracking() override;
};

}  // namespace clamber
