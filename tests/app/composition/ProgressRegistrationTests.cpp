/*
 * Registers the progress services in a container, much as a root scope would, and checks that each
 * one can be resolved and reports the state of a player who has saved nothing. Services with
 * injectable dependencies are registered by class, while those that need a plain value or
 * ready-made content come from factories. All of them share one BinarySerializer on a temporary
 * folder that is emptied first, so the expectations at the end don't depend on earlier runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/ContentTypes.h"
#include "content/GameScenesProvider.h"
#include "content/Roadmaps.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/data/SceneLoader.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "meta/AchievementsService.h"
#include "meta/DailyRewardService.h"
#include "meta/LevelMetaDataService.h"
#include "meta/LevelsStatusService.h"
#include "meta/MetaTypes.h"
#include "meta/MoneyLevelProgressService.h"
#include "meta/PaymentService.h"
#include "meta/TutorialCompletionService.h"
#include "meta/WalkthroughService.h"
#include "meta/WinterLevelNotifyService.h"

namespace clamber {
namespace {

// Answers popup requests at once with no popup, so the services under test need no screens or
// scenes. Code that used the returned pointer without checking it would crash here.
class NoPopups : public IPopupService {
public:
    engine::Task<> HideCurrentPopup() override { co_return; }
    // The setup callback is ignored, because there is no popup to hand to it.
    engine::Task<IPopup*> ShowPopupOfType(const std::type_info&, std::function<void(IPopup&)>) override {
        co_return nullptr;
    }
};

// The progress services registered as the root scope's installers will register them, each built by the
// container from what the scope holds.
TEST(ProgressRegistrationTest, EveryProgressServiceIsBuiltByTheContainer) {
    // Declared first and therefore destroyed last, after the content system and the container that
    // are built on top of it.
    engine::Engine engine;
    RegisterContentTypes();
    RegisterMetaTypes();
    const std::filesystem::path data = std::filesystem::path(::testing::TempDir()) / "clamber_progress_registration";
    // Saves left behind by an earlier run would break the "nothing saved yet" expectations below.
    // Removing a folder that doesn't exist is not an error.
    std::filesystem::remove_all(data);
    const std::string fixtures = std::string(CLAMBER_SOURCE_DIR) + "/tests/fixtures/content/";
    engine::ContentSystem content(engine::Catalogue::LoadFile(fixtures + "catalogue.json"));
    // The cast gives null if the file holds another kind of asset. The asset is named by its type
    // in the file, so the type registrations above come first.
    auto redirections =
        std::dynamic_pointer_cast<LevelRedirections>(engine::LoadDataAssetFile(fixtures + "redirections_far.json"));

    engine::ContainerBuilder builder;
    builder.RegisterInstance(std::make_shared<BinarySerializer>(data));
    builder.RegisterInstance<IPopupService>(std::make_shared<NoPopups>());
    builder.Register<PaymentService>(engine::Lifetime::Singleton).As<IPaymentService>();
    // The factory captures content and redirections by reference and may run later than this
    // statement. Both are declared before the container, so they outlive it.
    builder.RegisterFactory<IGameScenesProvider>(
        [&](engine::IObjectResolver&) {
            return std::make_shared<GameScenesProvider>(content, redirections, Roadmaps::WithLevels());
        },
        engine::Lifetime::Singleton);
    builder.Register<LevelsStatusService>(engine::Lifetime::Singleton).As<ILevelsStatusService>();
    builder.Register<LevelMetaDataService>(engine::Lifetime::Singleton).As<ILevelMetaDataService>();
    builder.Register<TutorialCompletionService>(engine::Lifetime::Singleton).As<ITutorialCompletionService>();
    builder.Register<WalkthroughService>(engine::Lifetime::Singleton).As<IWalkthroughService>();
    builder.Register<MoneyLevelProgressService>(engine::Lifetime::Singleton).As<IMoneyLevelProgressService>();
    builder.Register<WinterLevelNotifyService>(engine::Lifetime::Singleton).As<IWinterLevelNotifyService>();
    // The constructor takes a number that the container has no registration for, so the factory
    // builds the object itself and then has the resolver inject the rest.
    builder.RegisterFactory<IDailyRewardService>(
        [](engine::IObjectResolver& resolver) {
            auto service = std::make_shared<DailyRewardService>(90);
            resolver.Inject(*service);
            return service;
        },
        engine::Lifetime::Singleton);
    // Built by hand for the same reason as the daily reward service; the empty list passed here is
    // what the Achievements() check below sees.
    builder.RegisterFactory<IAchievementsService>(
        [](engine::IObjectResolver& resolver) {
            auto service = std::make_shared<AchievementsService>(std::vector<std::shared_ptr<AchievementDefinition>>{});
            resolver.Inject(*service);
            return service;
        },
        engine::Lifetime::Singleton);
    std::unique_ptr<engine::Container> root = builder.Build();

    EXPECT_EQ(root->Resolve<ILevelsStatusService>()->GetLevelsCount("Jungle"), 12);
    EXPECT_FALSE(root->Resolve<IWalkthroughService>()->HasSave());
    EXPECT_FALSE(root->Resolve<IMoneyLevelProgressService>()->IsMoneyLeveAvailable());
    EXPECT_FALSE(root->Resolve<ITutorialCompletionService>()->IsCompleted().Value());
    EXPECT_FALSE(root->Resolve<ILevelMetaDataService>()->HasMetaData("Snow", 1));
    EXPECT_TRUE(root->Resolve<IAchievementsService>()->Achievements().empty());
    auto dailyReward = root->Resolve<IDailyRewardService>();
    // No frame is run between starting the task and reading its result, so this relies on the
    // initialization finishing without waiting for one.
    engine::Task<> initialized = dailyReward->InitializeAsync();
    initialized.Result();
    EXPECT_TRUE(dailyReward->IsRewardAvailable());
    engine::Task<> winter = root->Resolve<IWinterLevelNotifyService>()->InitializeAsync();
    winter.Result();
    // Disposes the services while the content system and the engine they may refer to still exist.
    root->Dispose();
}

}  // namespace
}  // namespace clamber
