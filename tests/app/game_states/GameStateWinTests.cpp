#include <gtest/gtest.h>

#include "app/game_states/GameStateWin.h"

namespace clamber {
namespace {

// A "Snow" level is rated by the share of its coins collected, strictly above each bound.
TEST(GameStateWinTest, ASnowLevelIsRatedByTheShareOfItsCoins) {
    struct Case {
        int32_t coins, maxCoins;
        StarsCount stars;
    };
    for (const Case& c : {Case{20, 20, StarsCount::Three}, Case{19, 20, StarsCount::Two}, Case{16, 20, StarsCount::Two},
                          Case{15, 20, StarsCount::One}, Case{0, 20, StarsCount::One}, Case{0, 0, StarsCount::One}}) {
        EXPECT_EQ(GameStateWin::StarsByCoins(c.coins, c.maxCoins), c.stars) << c.coins << " of " << c.maxCoins;
    }
}

}  // namespace
}  // namespace clamber
