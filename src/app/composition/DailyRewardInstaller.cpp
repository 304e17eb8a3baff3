/*
 * Turns three designer fields into one interval in minutes and registers a singleton daily reward
 * service built with it. Bind fills the fields, OnLoaded rejects bad values, and Install relies on
 * both having happened.
 */
#include "app/composition/DailyRewardInstaller.h"

#include <limits>
#include <string>

#include "engine/core/GameError.h"
#include "engine/data/FieldBinder.h"
#include "engine/di/ContainerBuilder.h"
#include "meta/DailyRewardService.h"

namespace clamber {

void DailyRewardInstaller::Install(engine::ContainerBuilder& builder) {
    const int32_t minutes = TotalMinutes();
    builder.RegisterFactory<IDailyRewardService>(
        [minutes](engine::IObjectResolver& resolver) {
            // The interval goes in through the constructor; Inject then runs on the hand-made
            // service before it is returned.
            auto service = std::make_shared<DailyRewardService>(minutes);
            resolver.Inject(*service);
            return service;
        },
        engine::Lifetime::Singleton);
}

void DailyRewardInstaller::Bind(engine::FieldBinder& binder) {
    binder.Field("_minutes", _minutes);
    binder.Field("_hours", _hours);
    binder.Field("_days", _days);
}

void DailyRewardInstaller::OnLoaded() {
    // Negatives are refused one by one, since a negative field could otherwise hide behind a large
    // positive one in the sum.
    for (const auto& [name, value] : {std::pair{"_minutes", _minutes}, {"_hours", _hours}, {"_days", _days}}) {
        if (value < 0) {
            throw engine::GameError(std::string("DailyRewardInstaller.") + name + ": must not be negative, found " +
                                    std::to_string(value));
        }
    }
    // Summed in 64 bits because TotalMinutes adds in 32: 1491308 days give 2147483520 minutes and
    // fit, one day more gives 2147484960 and throws.
    const int64_t total = int64_t{_minutes} + int64_t{_hours} * 60 + int64_t{_days} * 1440;
    if (total > std::numeric_limits<int32_t>::max()) {
        throw engine::GameError("DailyRewardInstaller: the interval of " + std::to_string(total) +
                                " minutes is too long (at most " + std::to_string(std::numeric_limits<int32_t>::max()) +
                                ")");
    }
}

}  // namespace clamber
