#include "app/composition/PopupInstaller.h"

namespace clamber {

// The builder parameter is unnamed because nothing is added to it.
void PopupInstaller::Install(engine::ContainerBuilder&) {}

}  // namespace clamber
