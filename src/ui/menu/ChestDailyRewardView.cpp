/*
 * Shows whether the daily chest can be taken and keeps the time text current. Init stores the
 * service, draws the state once and starts CountAsync, which redraws and then sleeps until its
 * token is cancelled. StartCounter and OnDestroy both end a running loop through StopCounter, so
 * at most one loop stays active per view.
 */
#include "ui/menu/ChestDailyRewardView.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "meta/IDailyRewardService.h"
#include "ui/menu/TimeFormatter.h"

namespace clamber {

void ChestDailyRewardView::Bind(engine::FieldBinder& binder) {
    binder.Field("_chestOpen", _chestOpen);
    binder.Field("_chestClosed", _chestClosed);
    binder.Field("_timer", _timer);
    // The minimum of 1 keeps the delay in CountAsync above zero; without a pause the loop would
    // redraw without rest.
    binder.FieldAtLeast("_intervalForUpdateTimerMinutes", _intervalForUpdateTimerMinutes, 1, "minute");
}

void ChestDailyRewardView::OnDestroy() {
    StopCounter();
}

void ChestDailyRewardView::Init(std::shared_ptr<IDailyRewardService> dailyRewardService) {
    _dailyRewardService = std::move(dailyRewardService);
    UpdateChestState();
    StartCounter();
}

void ChestDailyRewardView::UpdateChestState() {
    // This method is public and can run before Init; without a service the chest keeps its present
    // look.
    if (_dailyRewardService == nullptr) {
        return;
    }
    if (_dailyRewardService->IsRewardAvailable()) {
        OpenChest();
    } else {
        CloseChest();
    }
    if (_timer != nullptr) {
        _timer->SetText(TimeFormatter::FormatMinutesAsHoursAndMinutes(_dailyRewardService->MinutesRemaining()));
    }
}

void ChestDailyRewardView::OpenChest() {
    if (_chestOpen != nullptr) {
        _chestOpen->SetActive(true);
    }
    if (_chestClosed != nullptr) {
        _chestClosed->gameObject().SetActive(false);
    }
}

void ChestDailyRewardView::CloseChest() {
    if (_chestOpen != nullptr) {
        _chestOpen->SetActive(false);
    }
    if (_chestClosed != nullptr) {
        _chestClosed->gameObject().SetActive(true);
    }
}

void ChestDailyRewardView::StartCounter() {
    // Cancels the earlier loop first, or a second call would leave two loops redrawing.
    StopCounter();
    _cancellationTokenSource = std::make_unique<engine::CancellationTokenSource>();
    CountAsync(_cancellationTokenSource->Token()).Forget();
}

void ChestDailyRewardView::StopCounter() {
    if (_cancellationTokenSource != nullptr) {
        _cancellationTokenSource->Cancel();
        _cancellationTokenSource.reset();
    }
}

engine::Task<> ChestDailyRewardView::CountAsync(engine::CancellationToken cancellation) {
    while (!cancellation.IsCancellationRequested()) {
        UpdateChestState();
        // Minutes become seconds here: an interval of 2 waits 120.0 seconds.
        co_await engine::Delay(_intervalForUpdateTimerMinutes * 60.0, engine::DelayType::GameTime, cancellation);
    }
}

}  // namespace clamber
