/*
 * Finishes the room's set-up at once, without waiting on anything.
 */
#include "scenes/CustomizationRoom.h"

namespace clamber {

engine::Task<> CustomizationRoom::InitializeAsync() {
    co_return;
}

}  // namespace clamber
