/*
 * Checks that a tracking request on a platform without a prompt is complete when the call returns,
 * with no frame run, and logs the reason at Info level.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "platform/ATTService.h"

namespace clamber::testing {
namespace {

TEST(ATTServiceTest, WithoutAPromptTheRequestCompletesAtOnceAndSaysSo) {
    ATTService service;
    engine::LogCapture log;
    auto request = service.RequestAuthorizationTracking();
    EXPECT_TRUE(request.IsCompleted());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Tracking authorization: no prompt on this platform"));
}

}  // namespace
}  // namespace clamber::testing
