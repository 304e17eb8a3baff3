#include "app/composition/MainServicesInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "engine/platform/DataFolder.h"
#include "meta/BinarySerializer.h"
#include "meta/PaymentService.h"
#include "platform/SettingsService.h"

namespace clamber {

void MainServicesInstaller::Install(engine::ContainerBuilder& builder) {
    // The data folder is read when the first service needs it, so that --data-dir has been applied.
    builder.RegisterFactory<BinarySerializer>(
        [](engine::IObjectResolver&) { return std::make_shared<BinarySerializer>(engine::DataFolder::Path()); },
        engine::Lifetime::Singleton);
    builder.Register<PaymentService>(engine::Lifetime::Singleton).As<IPaymentService>();
    builder.Register<SettingsService>(engine::Lifetime::Singleton).As<ISettingsService>();
}

}  // namespace clamber
