/*
 * Registers the toast service as a singleton built from the content catalogue and the address of
 * the bound toast scene.
 */
#include "app/composition/PopupMessageServiceInstaller.h"

#include <string>

#include "app/composition/GameContent.h"
#include "engine/data/FieldBinder.h"
#include "engine/di/ContainerBuilder.h"
#include "ui/framework/PopupMessageService.h"

namespace clamber {

void PopupMessageServiceInstaller::Install(engine::ContainerBuilder& builder) {
    // The address is copied out at install time, so the factory does not depend on this
    // installer's field later on.
    std::string view = _popupMessageView.address;
    builder.RegisterFactory<IPopupMessageService>(
        [view](engine::IObjectResolver&) {
            return std::make_shared<PopupMessageService>(GameContent("PopupMessageServiceInstaller"), view);
        },
        engine::Lifetime::Singleton);
}

void PopupMessageServiceInstaller::Bind(engine::FieldBinder& binder) {
    binder.Field("_popupMessageView", _popupMessageView);
}

}  // namespace clamber
