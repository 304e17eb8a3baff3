/*
 * Bridges a provider driven by callbacks to one awaited status per show. InitializeAsync sets the
 * consent and starts the provider; its completion creates _rewardedAdsStatus, routes the reward,
 * failure and close events into it and asks for the first video. ShowRewardedAsync then waits for
 * the first status that arrives there. Until the completion has come, every show answers
 * NotLoaded.
 */
#include "platform/MediationAdvertisementService.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tasks/FirstAsync.h"
#include "platform/AdPauseBehavior.h"

namespace clamber {

MediationAdvertisementService::MediationAdvertisementService(std::shared_ptr<IYoungModeService> youngModeService,
                                                             std::shared_ptr<IAdMediation> mediation)
    : _youngModeService(std::move(youngModeService)), _mediation(std::move(mediation)) {
    if (!_youngModeService || !_mediation) {
        throw engine::GameError("MediationAdvertisementService needs a young-mode service and an ad mediation");
    }
}

MediationAdvertisementService::~MediationAdvertisementService() {
    Dispose();
}

engine::Task<> MediationAdvertisementService::InitializeAsync() {
    if (_initialized) {
        throw engine::GameError("Already initialized");
    }
    if (_initializationInProcess) {
        throw engine::GameError("Initialization in process");
    }
    // Stays raised after this task completes: only the provider's completion callback lowers it,
    // so a second call in between is refused.
    _initializationInProcess = true;
    _disposableCache = std::make_unique<DisposablesCache>();
    std::string appKey = _mediation->AppKey();
    CreatePauseBehavior();
    // Has to come before Init, so that the provider's first request already carries the consent.
    SetConsent();
    // Without a key the provider isn't started, so the status subject is never created and shows
    // keep answering NotLoaded.
    if (appKey.empty()) {
        engine::Log::Warning("Ad mediation can't be initialized without an application key");
    } else {
        _disposableCache->Add(_mediation->OnInitializationCompleted().Subscribe(
            [this](const engine::Unit&) { OnInitializationCompleted(); }));
        _mediation->Init(appKey);
    }
    _mediation->ValidateIntegration();
    co_return;
}

void MediationAdvertisementService::CreatePauseBehavior() {
    // Without a running engine there is no object to carry the pause behaviour; _pauseObject stays
    // empty and Dispose passes over it.
    if (engine::Engine::TryCurrent() != nullptr) {
        _pauseObject = &AdPauseBehavior::CreatePersistent(_mediation).gameObject();
    }
}

void MediationAdvertisementService::SetConsent() {
    // Decided once, from the age known now: the boot asks the age before it starts the ads.
    const bool child = _youngModeService->YoungModeEnabled().Value();
    // Every key is set for both outcomes, never left out: "Pangle_COPPA", for instance, gets "1"
    // for a child and "0" for anyone else. The segment below is set for a child only.
    for (const ConsentEntry& entry : kConsent) {
        _mediation->SetMetaData(std::string(entry.key), std::string(child ? entry.child : entry.other));
    }
    if (child) {
        _mediation->SetSegment(std::string(kChildSegment), kChildSegmentAge);
    }
}

void MediationAdvertisementService::OnInitializationCompleted() {
    // A repeated completion would replace the subject that a show may be waiting on, and subscribe
    // to every event twice.
    if (_initialized) {
        return;
    }
    _rewardedAdsStatus = std::make_unique<engine::Subject<AdvertisementStatus>>();
    _disposableCache->Add(_mediation->OnRewardedVideoRewarded().Subscribe(
        [this](const engine::Unit&) { _rewardedAdsStatus->OnNext(AdvertisementStatus::Completed); }));
    _disposableCache->Add(_mediation->OnRewardedVideoShowFailed().Subscribe(
        [this](const std::string&) { _rewardedAdsStatus->OnNext(AdvertisementStatus::Failed); }));
    _disposableCache->Add(_mediation->OnRewardedVideoLoadFailed().Subscribe(
        [this](const std::string&) { _rewardedAdsStatus->OnNext(AdvertisementStatus::Failed); }));
    // Closed before its reward: the provider reports nothing else, so without this the show would never end.
    _disposableCache->Add(_mediation->OnRewardedVideoClosed().Subscribe([this](const bool& rewarded) {
        // A close after the reward adds nothing, since the reward has already sent Completed.
        if (!rewarded) {
            _rewardedAdsStatus->OnNext(AdvertisementStatus::Failed);
        }
    }));
    _mediation->LoadRewardedVideo();
    _initialized = true;
    _initializationInProcess = false;
}

// The placement's tag is not passed on.
engine::Task<AdvertisementStatus> MediationAdvertisementService::ShowRewardedAsync(std::string) {
    // The subject doubles as the sign that the provider has started.
    if (!_rewardedAdsStatus) {
        co_return AdvertisementStatus::NotLoaded;
    }
    if (!_mediation->IsRewardedVideoAvailable()) {
        // A load that failed earlier is tried again, so the next offer may have a video.
        _mediation->LoadRewardedVideo();
        co_return AdvertisementStatus::NotLoaded;
    }
    // Waiting before the show starts, so that a status reported at once is not missed.
    engine::Task<AdvertisementStatus> status = engine::FirstAsync<AdvertisementStatus>(*_rewardedAdsStatus);
    _mediation->ShowRewardedVideo();
    // Only the first status counts. A countdown that runs out gives Completed; a card closed early
    // gives Failed.
    AdvertisementStatus result = co_await std::move(status);
    // Asked for after a failure as well as a success, so the next offer doesn't depend on how this
    // one ended.
    _mediation->LoadRewardedVideo();
    co_return result;
}

void MediationAdvertisementService::Dispose() {
    // The subscriptions capture `this`, and the shared mediation may outlive the service, so they
    // have to go with it.
    if (_disposableCache) {
        _disposableCache->Dispose();
    }
    if (engine::GameObject* pauseObject = _pauseObject.get()) {
        engine::Destroy(*pauseObject);
    }
    // The destructor calls Dispose again after an explicit call; with the reference cleared, the
    // object isn't destroyed twice.
    _pauseObject.reset();
}

}  // namespace clamber
