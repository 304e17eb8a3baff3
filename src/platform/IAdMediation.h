#pragma once

#include <cstdint>
#include <string>

#include "engine/reactive/IObservable.h"
#include "engine/reactive/Unit.h"

namespace clamber {

// An ad-mediation provider as the advertising service sees it: started with an application key, told the user's
// consent before it starts, and serving rewarded videos one at a time. Every callback comes on the main thread,
// never from inside the call that caused it.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    // The provider's application key for the platform this build runs on, from its settings; empty when none is set.
    virtual std::string AppKey() const = 0;
    // Consent metadata and the user segment; set before Init so that the first request carries them.
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void SetSegment(const std::string& name, int32_t age) = 0;

    virtual void Init(const std::string& appKey) = 0;
    virtual engine::IObservable<engine::Unit>& OnInitializationCompleted() = 0;
    // Checks the provider's setup and logs what is wrong with it.
    virtual void ValidateIntegration() = 0;

    virtual void LoadRewardedVideo() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;
    // The reward of the video on display was earned.
    virtual engine::IObservable<engine::Unit>& OnRewardedVideoRewarded() = 0;
    // With the reason.
    virtual engine::IObservable<std::string>& OnRewardedVideoShowFailed() = 0;
    virtual engine::IObservable<std::string>& OnRewardedVideoLoadFailed() = 0;
    // The video on display went away; true when its reward was earned first.
    virtual engine::IObservable<bool>& OnRewardedVideoClosed() = 0;

    // The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool paused) = 0;
};

}  // namespace clamber
