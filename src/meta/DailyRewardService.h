#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "common/IPaymentService.h"
#include "engine/reactive/Subject.h"
#include "meta/BinarySerializer.h"
#include "meta/DailyRewardServiceSaveData.h"
#include "meta/IDailyRewardService.h"
#include "ui/framework/IPopupService.h"

namespace clamber {

// Keeps in "DailyRewards" when the daily chest was last opened, and reads the time from engine::GameClock.
// Registered with a factory that gives the interval:
//   builder.RegisterFactory<IDailyRewardService>([minutes](engine::IObjectResolver& resolver) {
//       auto service = std::make_shared<DailyRewardService>(minutes);
//       resolver.Inject(*service);
//       return service;
//   }, engine::Lifetime::Singleton);
class DailyRewardService final : public IDailyRewardService {
public:
    static constexpr std::string_view Filename = "DailyRewards";
    static constexpr int32_t kAmountCoinsReward = 50;

    // `intervalDisplayRewardMinutes`: minutes + hours × 60 + days × 1440 of the installer's fields.
    explicit DailyRewardService(int32_t intervalDisplayRewardMinutes);
    DailyRewardService(const DailyRewardService&) = delete;
    DailyRewardService& operator=(const DailyRewardService&) = delete;

    void Construct(std::shared_ptr<BinarySerializer> serializer, std::shared_ptr<IPaymentService> paymentService,
                   std::shared_ptr<IPopupService> popupService);

    // Without a file (or with a damaged one) the chest was opened one minute more than an interval ago, written at
    // once; a file that can't be read is left as it is until the next reset. The others throw before it.
    engine::Task<> InitializeAsync() override;
    bool IsRewardAvailable() override;
    // While the clock stands before the last opening (it was moved back), the whole wait still ahead.
    int32_t MinutesRemaining() override;
    int32_t AmountCoinsReward() const override { return _amountCoinsReward; }
    engine::IObservable<engine::Unit>& OnCounterWasReseted() override { return _onCounterWasReseted; }
    void HideDailyRewardScreen() override;
    void ShowDailyRewardPopup() override;
    bool Reward() override;
    // Saved before anyone hears of it: a failed save throws and changes nothing.
    void ResetCounter() override;

    int32_t IntervalDisplayRewardMinutes() const { return _intervalDisplayRewardMinutes; }

private:
    const DailyRewardServiceSaveData& SaveData() const;
    // Ticks of the game's clock since the last opening; negative when the clock stands before it.
    int64_t ElapsedTicks() const;

    int32_t _intervalDisplayRewardMinutes;
    int32_t _amountCoinsReward = kAmountCoinsReward;
    std::shared_ptr<BinarySerializer> _serializer;
    std::shared_ptr<IPaymentService> _paymentService;
    std::shared_ptr<IPopupService> _popupService;
    std::optional<DailyRewardServiceSaveData> _saveData;
    engine::Subject<engine::Unit> _onCounterWasReseted;
};

}  // namespace clamber
