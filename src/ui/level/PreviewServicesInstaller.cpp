/*
 * Fills a container with the services a level screen asks for, backed by small local classes and a
 * popup service of its own, so that the screen can run without the game behind it. Install first
 * makes sure the engine has a content system, builds the popup provider on it and then registers
 * the rest. The coins, the roadmap and the tutorial database come from the fields listed in Bind,
 * so these must be filled before Install runs.
 */
#include "ui/level/PreviewServicesInstaller.h"

#include <memory>
#include <utility>

#include "common/IGameScenesProvider.h"
#include "common/IPaymentService.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "engine/core/Log.h"
#include "engine/data/FieldBinder.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/tasks/Scheduler.h"
#include "meta/TutorialDatabase.h"
#include "platform/IAdvertisementService.h"
#include "ui/framework/IBuyBoosterPopup.h"
#include "ui/framework/IPopupMessageService.h"
#include "ui/framework/PopupService.h"
#include "ui/framework/PopupsProvider.h"

namespace clamber {
namespace {

// One balance stands behind every currency type, as the type argument is ignored: from 120 coins,
// adding 30 of one type makes GetCurrency report 150 for the others too.
class MemoryWallet final : public IPaymentService {
public:
    explicit MemoryWallet(int32_t coins) : _coins(coins) {}
    engine::IReadOnlyReactiveProperty<int32_t>& GetCurrency(ECurrencyType) override { return _coins; }
    void IncreaseCurrency(ECurrencyType, int32_t value) override { _coins.SetValue(_coins.Value() + value); }
    void DecreaseCurrency(ECurrencyType, int32_t value) override { _coins.SetValue(_coins.Value() - value); }

private:
    engine::ReactiveProperty<int32_t> _coins;
};

class NoVideos final : public IAdvertisementService {
public:
    engine::Task<> InitializeAsync() override { co_return; }
    // Waiting a frame keeps the answer from arriving inside the call itself, so the caller really
    // suspends before it gets NotLoaded.
    engine::Task<AdvertisementStatus> ShowRewardedAsync(std::string tag) override {
        engine::Log::Info("[PreviewServicesInstaller] No video for \"{}\" in a preview", tag);
        co_await engine::NextFrame();
        co_return AdvertisementStatus::NotLoaded;
    }
};

class FixedRoadmap final : public IGameScenesProvider {
public:
    explicit FixedRoadmap(std::string roadmap) : _roadmap(std::move(roadmap)) {}
    // No level runs behind this provider, so callers get null and must check for it.
    IGameContext* CurrentContext() const override { return nullptr; }
    const std::string& CurrentRoadmap() const override { return _roadmap; }
    int32_t CurrentLevel() const override { return 1; }
    int32_t CurrentSegment() const override { return 1; }
    engine::Task<> LoadLevelAsync(std::string, int32_t, PreInitSetup) override { return Refuse(); }
    engine::Task<> LoadLevelSegmentAsync(std::string, int32_t, int32_t, PreInitSetup) override { return Refuse(); }
    engine::Task<> UnloadCurrentLevelAsync() override { co_return; }
    int32_t GetLevelsCount(const std::string&) override { return 0; }

private:
    // The co_return after the throw is what makes this a coroutine. Without it the exception would
    // leave the call directly instead of passing through the returned task.
    static engine::Task<> Refuse() {
        throw engine::GameError("A level screen's preview loads no levels");
        co_return;
    }
    std::string _roadmap;
};

class LoggedToasts final : public IPopupMessageService {
public:
    engine::Task<> ShowMessage(EPopupMessageType, std::string text) override {
        engine::Log::Info("[PreviewServicesInstaller] Toast: {}", text);
        co_return;
    }
};

}  // namespace

void PreviewServicesInstaller::Install(engine::ContainerBuilder& builder) {
    // Checked before the first registration, so a failure leaves the builder as it was.
    auto* content = engine::Engine::Current().GetSystem<engine::ContentSystem>();
    if (content == nullptr) {
        throw engine::GameError("PreviewServicesInstaller: the engine has no content system for the booster offer");
    }
    auto provider = std::make_shared<PopupsProvider>(*content);
    provider->RegisterPopup<IBuyBoosterPopup>("scenes/popups/buy_booster_popup");
    builder.RegisterInstance<IPopupsProvider>(provider);
    // Registered by type, so the container constructs it, and as a singleton, so everyone who asks
    // shares one popup service.
    builder.Register<PopupService>(engine::Lifetime::Singleton).As<IPopupService>();
    builder.RegisterInstance<IPaymentService>(std::make_shared<MemoryWallet>(_coins));
    builder.RegisterInstance<IAdvertisementService>(std::make_shared<NoVideos>());
    builder.RegisterInstance<IGameScenesProvider>(std::make_shared<FixedRoadmap>(_roadmap));
    builder.RegisterInstance<IPopupMessageService>(std::make_shared<LoggedToasts>());
    // A null database is not registered at all, rather than registered as a null instance.
    if (_tutorialDatabase != nullptr) {
        builder.RegisterInstance<TutorialDatabase>(_tutorialDatabase);
    }
}

void PreviewServicesInstaller::Bind(engine::FieldBinder& binder) {
    binder.Field("_coins", _coins);
    binder.Field("_roadmap", _roadmap);
    binder.Field("_tutorialDatabase", _tutorialDatabase);
}

}  // namespace clamber
