/*
 * Answers the tracking request by logging one line and finishing, without awaiting anything.
 */
#include "platform/ATTService.h"

#include "engine/core/Log.h"

namespace clamber {

engine::Task<> ATTService::RequestAuthorizationTracking() {
    engine::Log::Info("{}", kNoPromptMessage);
    co_return;
}

}  // namespace clamber
