#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/reactive/Subject.h"
#include "meta/BinarySerializer.h"
#include "meta/IWinterLevelNotifyService.h"
#include "meta/WinterLevelNotifyServiceSaveData.h"
#include "ui/framework/IPopupService.h"

namespace clamber {

// Keeps in "WinterPopupNotify" whether the winter roadmap's notice was shown.
class WinterLevelNotifyService final : public IWinterLevelNotifyService {
public:
    static constexpr std::string_view Filename = "WinterPopupNotify";

    WinterLevelNotifyService() = default;
    WinterLevelNotifyService(const WinterLevelNotifyService&) = delete;
    WinterLevelNotifyService& operator=(const WinterLevelNotifyService&) = delete;

    void Construct(std::shared_ptr<BinarySerializer> serializer, std::shared_ptr<IPopupService> popupService);

    // Without a file (or with a damaged one) writes "not shown" at once; a file that can't be read is left as it
    // is until the notice is shown.
    engine::Task<> InitializeAsync() override;
    // Saved before it is shown: a failed save throws and shows nothing. Throws before InitializeAsync.
    void TryShowPopup() override;
    void HideDailyRewardScreen() override;
    void ShowWinterRoadmap() override;
    engine::IObservable<std::string>& OnGoWinterRoadmap() override { return _onGoWinterRoadmap; }

private:
    std::shared_ptr<BinarySerializer> _serializer;
    std::shared_ptr<IPopupService> _popupService;
    std::optional<WinterLevelNotifyServiceSaveData> _saveData;
    engine::Subject<std::string> _onGoWinterRoadmap;
};

}  // namespace clamber
