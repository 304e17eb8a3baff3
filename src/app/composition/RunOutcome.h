#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "engine/reactive/CompositeDisposable.h"

namespace clamber {

class IMainGameMode;

// `--expect win|lose|portal`: watches the level controller of the loaded level for the end of the first run
// (a portal ends a segment's run: the next segment is another scene), then asks the engine to quit. The
// report is one JSON line with the outcome, the run's time, coins and stars (and a portal's target).
class RunOutcome {
public:
    enum class End { Win, Lose, Portal };

    // "win", "lose" or "portal"; anything else throws GameError.
    static End Parse(const std::string& text);

    explicit RunOutcome(End expected) : _expected(expected) {}
    RunOutcome(const RunOutcome&) = delete;
    RunOutcome& operator=(const RunOutcome&) = delete;

    // Finds the level controller among the loaded scenes; throws GameError naming `scene` when there is none.
    void Watch(const std::string& scene);
    bool Ended() const { return _ended.has_value(); }

    // Writes the JSON line to `out`; when the run did not end as expected, also says so on `errors`.
    // Returns the exit code: 0 for the expected end, 1 otherwise.
    int Report(std::ostream& out, std::ostream& errors, int64_t framesRun);

private:
    void OnEnd(End end);

    End _expected;
    IMainGameMode* _mode = nullptr;
    std::optional<End> _ended;
    float _time = 0;
    int32_t _coins = 0;
    int32_t _maxCoins = 0;
    int32_t _stars = 0;
    int64_t _frame = 0;
    int32_t _segment = 0;
    int32_t _receiver = 0;
    engine::CompositeDisposable _subscriptions;
};

}  // namespace clamber
