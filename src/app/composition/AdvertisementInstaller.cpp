/*
 * Wires up saves, age mode, unlocks, ads and the age screen as one group of objects, and registers
 * each of them under its interface. Whichever interface is resolved first makes the whole group,
 * and the others then read from that same group. So the services that refer to one another hold
 * the very objects the container hands out.
 */
#include "app/composition/AdvertisementInstaller.h"

#include "app/composition/GameContent.h"
#include "app/composition/RequiredField.h"
#include "engine/data/FieldBinder.h"
#include "engine/di/ContainerBuilder.h"
#include "meta/BinarySerializer.h"
#include "meta/ContentUnlockManager.h"
#include "meta/SaveService.h"
#include "platform/AdMediationSettings.h"
#include "platform/HouseAdMediation.h"
#include "platform/MediationAdvertisementService.h"
#include "platform/NeutralScreenService.h"
#include "platform/YoungModeService.h"

namespace clamber {
namespace {

// Everything the installer makes, made at once in its order.
struct AdvertisementObjects {
    // Held by concrete type, as the wiring needs; each factory below hands its member out under an
    // interface.
    std::shared_ptr<SaveService> saveService;
    std::shared_ptr<YoungModeService> youngModeService;
    std::shared_ptr<ContentUnlockManager> contentUnlockManager;
    std::shared_ptr<HouseAdMediation> mediation;
    std::shared_ptr<MediationAdvertisementService> advertisementService;
    std::shared_ptr<NeutralScreenService> neutralScreenService;
};

}  // namespace

void AdvertisementInstaller::Install(engine::ContainerBuilder& builder) {
    // Shared by the factories below and released with them (the container's registrations).
    auto made = std::make_shared<std::shared_ptr<AdvertisementObjects>>();
    // The settings and the scene are copied into the lambda, so the factories don't need the
    // installer itself when they run. Each of the six factories keeps its own copy of `get`, and
    // all the copies point to the same `made`.
    auto get = [made, settings = _adMediationSettings,
                scene = _neutralAgeScreenScene](engine::IObjectResolver& resolver) -> AdvertisementObjects& {
        // The outer pointer is the shared cell and the inner one is null until the group exists.
        // The cell is filled after the last object is made, so if a step throws it stays null and
        // the next call starts over.
        if (*made == nullptr) {
            auto objects = std::make_shared<AdvertisementObjects>();
            std::shared_ptr<BinarySerializer> serializer = resolver.Resolve<BinarySerializer>();
            objects->saveService = std::make_shared<SaveService>();
            objects->youngModeService = std::make_shared<YoungModeService>(serializer);
            objects->contentUnlockManager = std::make_shared<ContentUnlockManager>();
            // This object isn't built by the container, so its dependencies are passed by hand,
            // after the save service has been made.
            objects->contentUnlockManager->Construct(serializer, objects->saveService);
            objects->mediation = std::make_shared<HouseAdMediation>(GameContent("AdvertisementInstaller"), settings);
            // Takes the local objects directly: resolving IYoungModeService at this point could
            // re-enter `get` while `*made` is still null and begin a second group.
            objects->advertisementService =
                std::make_shared<MediationAdvertisementService>(objects->youngModeService, objects->mediation);
            objects->neutralScreenService = std::make_shared<NeutralScreenService>(scene);
            *made = objects;
        }
        return **made;
    };
    builder.RegisterFactory<ISaveService>([get](engine::IObjectResolver& r) { return get(r).saveService; },
                                          engine::Lifetime::Singleton);
    builder.RegisterFactory<IContentUnlockManager>(
        [get](engine::IObjectResolver& r) { return get(r).contentUnlockManager; }, engine::Lifetime::Singleton);
    builder.RegisterFactory<IAdvertisementService>(
        [get](engine::IObjectResolver& r) { return get(r).advertisementService; }, engine::Lifetime::Singleton);
    builder.RegisterFactory<INeutralScreenService>(
        [get](engine::IObjectResolver& r) { return get(r).neutralScreenService; }, engine::Lifetime::Singleton);
    builder.RegisterFactory<IYoungModeService>([get](engine::IObjectResolver& r) { return get(r).youngModeService; },
                                               engine::Lifetime::Singleton);
    // Not asked for by the game: the mediation is the advertising service's. Tests and tools read what the ads
    // were told (consent, segment) through it.
    builder.RegisterFactory<IAdMediation>([get](engine::IObjectResolver& r) { return get(r).mediation; },
                                          engine::Lifetime::Singleton);
}

void AdvertisementInstaller::Bind(engine::FieldBinder& binder) {
    binder.Field("_neutralAgeScreenScene", _neutralAgeScreenScene);
    binder.Field("_adMediationSettings", _adMediationSettings);
}

void AdvertisementInstaller::OnLoaded() {
    // Only the settings are required; an unset scene reference isn't refused here.
    RequireField(_adMediationSettings, "AdvertisementInstaller", "_adMediationSettings");
}

}  // namespace clamber
