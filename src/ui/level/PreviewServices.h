#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace clamber {

class IAdvertisementService;
class IGameScenesProvider;
class IPaymentService;
class IPopupMessageService;
class IPopupService;

// What a level screen opened by itself needs of the game when its scope has no game services: a wallet that
// keeps its coins in memory, videos that are never ready, the roadmap it pretends to be on, the booster offer
// shown by a real popup service, and toasts written to the log. Only LevelScreenPreview makes them.
struct PreviewServices {
    static PreviewServices Make(int32_t coins, std::string roadmap);

    std::shared_ptr<IPaymentService> payment;
    std::shared_ptr<IAdvertisementService> advertisement;
    std::shared_ptr<IGameScenesProvider> gameScenes;
    std::shared_ptr<IPopupService> popups;
    std::shared_ptr<IPopupMessageService> messages;
};

}  // namespace clamber
