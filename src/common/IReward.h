#pragma once

#include <cstdint>

namespace clamber {

// What a won level pays, handed to the win screen.
class IReward {
public:
    virtual ~IReward() = default;
    virtual int32_t Money() const = 0;
};

// An immutable coin amount.
class Reward final : public IReward {
public:
    explicit Reward(int32_t money) : _money(money) {}
    int32_t Money() const override { return _money; }

private:
    const int32_t _money;
};

}  // namespace clamber
