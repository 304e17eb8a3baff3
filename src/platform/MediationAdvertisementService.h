#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "common/state_machine/DisposablesCache.h"
#include "engine/core/Ref.h"
#include "engine/di/IDisposableService.h"
#include "engine/reactive/Subject.h"
#include "platform/IAdMediation.h"
#include "platform/IAdvertisementService.h"
#include "platform/IYoungModeService.h"

namespace engine {
class GameObject;
}

namespace clamber {

// Rewarded ads through an ad-mediation provider: starts it with the consent that the user's age calls for, and
// turns the provider's callbacks for one show into one awaited status.
//
// Two things the provider's callbacks alone would get wrong are handled here: a video closed before its reward
// ends the wait as Failed (the provider reports no failure for it), and a new video is asked for after every show,
// and after a show that found none ready, so that each offer has a fresh one.
class MediationAdvertisementService final : public IAdvertisementService, public engine::IDisposableService {
public:
    struct ConsentEntry {
        std::string_view key;
        std::string_view child;
        std::string_view other;
    };
    // Set on the provider before it starts, so that every mediated network serves child-safe ads to a child.
    static constexpr std::array<ConsentEntry, 10> kConsent{{
        {"is_child_directed", "true", "false"},
        {"AdMob_TFCD", "true", "false"},
        {"AdColony_COPPA", "true", "false"},
        {"AppLovin_AgeRestrictedUser", "true", "false"},
        {"InMobi_AgeRestricted", "true", "false"},
        {"Mintegral_COPPA", "true", "false"},
        {"Vungle_coppa", "true", "false"},
        {"Pangle_COPPA", "1", "0"},
        // Our own house ads, the network that serves where no other one has a video.
        {"HouseAds_ChildDirected", "true", "false"},
        {"AdMob_MaxContentRating", "MAX_AD_CONTENT_RATING_PG", "MAX_AD_CONTENT_RATING_MA"},
    }};
    static constexpr std::string_view kChildSegment = "children";
    static constexpr int32_t kChildSegmentAge = 12;

    MediationAdvertisementService(std::shared_ptr<IYoungModeService> youngModeService,
                                  std::shared_ptr<IAdMediation> mediation);
    ~MediationAdvertisementService() override;
    MediationAdvertisementService(const MediationAdvertisementService&) = delete;
    MediationAdvertisementService& operator=(const MediationAdvertisementService&) = delete;

    // Fails with "Already initialized" or "Initialization in process" when called again.
    engine::Task<> InitializeAsync() override;
    engine::Task<AdvertisementStatus> ShowRewardedAsync(std::string tag) override;
    void Dispose() override;

    bool initialized() const { return _initialized; }

private:
    void CreatePauseBehavior();
    void SetConsent();
    void OnInitializationCompleted();

    std::shared_ptr<IYoungModeService> _youngModeService;
    std::shared_ptr<IAdMediation> _mediation;
    std::unique_ptr<DisposablesCache> _disposableCache;
    bool _initialized = false;
    bool _initializationInProcess = false;
    std::unique_ptr<engine::Subject<AdvertisementStatus>> _rewardedAdsStatus;
    engine::Ref<engine::GameObject> _pauseObject;
};

}  // namespace clamber
