#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "meta/BinarySerializer.h"
#include "meta/IMoneyLevelProgressService.h"
#include "meta/MoneyLevelProgressServiceData.h"

namespace clamber {

// Keeps the count of wins since the last money level in "MoneyLevelProgress".
class MoneyLevelProgressService final : public IMoneyLevelProgressService {
public:
    static constexpr std::string_view Filename = "MoneyLevelProgress";
    // Wins between two money levels, as the game registers the service.
    static constexpr int32_t kLevelsToMoneyLevel = 7;

    MoneyLevelProgressService() = default;
    explicit MoneyLevelProgressService(int32_t levelsToMoneyLevel);

    // Loads the count; without a file it is 0 and nothing is written.
    void Construct(std::shared_ptr<BinarySerializer> serializer);

    void MarkLevelCompleted() override;
    bool IsMoneyLeveAvailable() override { return _data.Progress == _levelsToMoneyLevel; }
    void MarkMoneyLevelCompleted() override;

    int32_t Progress() const { return _data.Progress; }

private:
    void SetProgress(int32_t progress);

    std::shared_ptr<BinarySerializer> _serializer;
    int32_t _levelsToMoneyLevel = kLevelsToMoneyLevel;
    MoneyLevelProgressServiceData _data;
};

}  // namespace clamber
