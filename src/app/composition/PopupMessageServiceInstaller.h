#pragma once

#include "engine/data/AssetReference.h"
#include "scenes/AScriptableInstaller.h"

namespace clamber {

// The toasts: short messages over whatever is shown, from the toast scene `_popupMessageView`.
class PopupMessageServiceInstaller : public AScriptableInstaller {
public:
    void Install(engine::ContainerBuilder& builder) override;
    void Bind(engine::FieldBinder& binder) override;

private:
    engine::AssetReference _popupMessageView;
};

}  // namespace clamber
