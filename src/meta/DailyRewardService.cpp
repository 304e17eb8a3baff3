/*
 * Decides from a saved opening time whether a coin reward can be taken, pays it and restarts the
 * wait. Construct has to run first, then InitializeAsync, which fills _saveData; the time queries
 * throw until then. Availability and the minutes remaining both derive from ElapsedTicks, so they
 * follow the same clock. Reward pays and then calls ResetCounter, which saves the new time, takes
 * it into memory and notifies subscribers, in that order.
 */
#include "meta/DailyRewardService.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/GameError.h"
#include "engine/core/Log.h"
#include "engine/platform/GameClock.h"
#include "ui/framework/IDailyRewardPopup.h"

namespace clamber {
namespace {

// Whole minutes in `ticks`, rounded down (towards the past for negative values).
int64_t WholeMinutes(int64_t ticks) {
    // Integer division drops the fraction towards zero, so a negative remainder needs one minute
    // less. For -1.5 minutes the quotient is -1 and the result -2; exactly -1 minute has no
    // remainder and stays -1.
    int64_t minutes = ticks / engine::DateTime::kTicksPerMinute;
    return ticks % engine::DateTime::kTicksPerMinute < 0 ? minutes - 1 : minutes;
}

}  // namespace

DailyRewardService::DailyRewardService(int32_t intervalDisplayRewardMinutes)
    : _intervalDisplayRewardMinutes(intervalDisplayRewardMinutes) {
    // Zero is accepted: the reward is then available as soon as the clock has moved past the last
    // opening.
    if (intervalDisplayRewardMinutes < 0) {
        throw engine::GameError("The daily reward's interval can't be negative: " +
                                std::to_string(intervalDisplayRewardMinutes) + " minutes");
    }
}

void DailyRewardService::Construct(std::shared_ptr<BinarySerializer> serializer,
                                   std::shared_ptr<IPaymentService> paymentService,
                                   std::shared_ptr<IPopupService> popupService) {
    if (!serializer || !paymentService || !popupService) {
        throw engine::GameError("DailyRewardService needs a serializer, the wallet and the popup service");
    }
    _serializer = std::move(serializer);
    _paymentService = std::move(paymentService);
    _popupService = std::move(popupService);
}

engine::Task<> DailyRewardService::InitializeAsync() {
    if (!_serializer) {
        throw engine::GameError("DailyRewardService is not constructed");
    }
    auto [loaded, result] = _serializer->TryLoad<DailyRewardServiceSaveData>(Filename);
    if (result == BinarySerializer::ELoadResult::Loaded) {
        // Must be set before the log line, since MinutesRemaining reads it and throws while it is
        // empty.
        _saveData = loaded;
        engine::Log::Info("MinutesRemaining = {0}", MinutesRemaining());
        co_return;
    }
    // One minute past due: a first run starts with the chest open.
    _saveData = DailyRewardServiceSaveData{
        engine::GameClock::Current().Now().AddMinutes(-(int64_t{_intervalDisplayRewardMinutes} + 1))};
    if (result == BinarySerializer::ELoadResult::Unreadable) {
        co_return;
    }
    // Not a change of the player's: a disk that refuses it must not keep the start screen from opening.
    try {
        _serializer->Save(*_saveData, Filename);
    } catch (const engine::GameError& error) {
        engine::Log::Error("Can't write the daily reward's time: {}", error.what());
    }
}

const DailyRewardServiceSaveData& DailyRewardService::SaveData() const {
    if (!_saveData) {
        throw engine::GameError("DailyRewardService is not initialized");
    }
    return *_saveData;
}

int64_t DailyRewardService::ElapsedTicks() const {
    const DailyRewardServiceSaveData& data = SaveData();
    return engine::GameClock::Current().Now().ticks - data.UpdateTime.ticks;
}

bool DailyRewardService::IsRewardAvailable() {
    // The comparison is strict, so with an interval of 60 minutes the reward opens on the first
    // tick after 60 minutes. Widening to 64 bits before multiplying keeps a long interval from
    // overflowing.
    return ElapsedTicks() > int64_t{_intervalDisplayRewardMinutes} * engine::DateTime::kTicksPerMinute;
}

int32_t DailyRewardService::MinutesRemaining() {
    // Elapsed time is rounded down, so the wait is rounded up: 10.5 minutes into a 60-minute
    // interval leaves 50, not 49. An overdue reward would give a negative number, which the clamp
    // turns into 0; its upper bound keeps the cast in range when the clock was moved far back.
    int64_t remaining = int64_t{_intervalDisplayRewardMinutes} - WholeMinutes(ElapsedTicks());
    return static_cast<int32_t>(std::clamp<int64_t>(remaining, 0, std::numeric_limits<int32_t>::max()));
}

void DailyRewardService::HideDailyRewardScreen() {
    _popupService->HideCurrentPopup().Forget();
}

void DailyRewardService::ShowDailyRewardPopup() {
    _popupService->ShowPopup<IDailyRewardPopup>().Forget();
}

bool DailyRewardService::Reward() {
    // Also throws when the service isn't initialized, so no coins are paid in that state.
    if (!IsRewardAvailable()) {
        engine::Log::Info("The daily reward is not available for {0} more minutes", MinutesRemaining());
        return false;
    }
    // Paid first: should the reset then fail to save, the player has the coins and the chest stays open, rather
    // than the chest closing with nothing paid.
    _paymentService->IncreaseCurrency(ECurrencyType::Coins, _amountCoinsReward);
    ResetCounter();
    return true;
}

void DailyRewardService::ResetCounter() {
    engine::Log::Info("ResetCounter");
    // Called for its check alone: before InitializeAsync it throws, and the file isn't
    // overwritten.
    SaveData();
    DailyRewardServiceSaveData reset{engine::GameClock::Current().Now()};
    _serializer->Save(reset, Filename);
    _saveData = reset;
    // Comes last so that a subscriber asking for the minutes remaining already sees the new
    // interval.
    _onCounterWasReseted.OnNext(engine::Unit{});
}

}  // namespace clamber
