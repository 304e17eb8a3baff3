#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "common/IPaymentService.h"
#include "meta/IContentUnlockManager.h"
#include "meta/IPlayerSkinService.h"
#include "meta/SkinShopDatabase.h"

namespace clamber {

// How skins become available: owned ones can be worn, the others cost coins and need stars of their roadmap.
class SkinShopRules {
public:
    // What the shop shows of one entry.
    struct SkinState {
        const SkinShopDatabase::Entry* entry = nullptr;
        bool owned = false;
        // 0 when the entry has no star requirement.
        int32_t requiredStars = 0;
        // What was left of the roadmap's budget when this entry's turn came.
        int32_t currentStars = 0;
        bool starLocked = false;
    };

    enum class EPurchaseResult { Bought, AlreadyOwned, NotEnoughStars, NotEnoughMoney };

    // The entries after the base skin, in list order. Every roadmap starts with `totalStars` (all roadmaps' stars
    // together), and each entry uses up its requirement from its own roadmap's budget, so one roadmap's skins
    // ask for more and more of it.
    static std::vector<SkinState> Evaluate(const SkinShopDatabase& database, IContentUnlockManager& unlocks,
                                           int32_t totalStars);

    // Buys a skin not owned yet and wears it; an owned one is only worn. Refusals change nothing. A save that fails
    // throws GameError: a failed unlock takes no coins, a failed payment leaves the skin owned and unpaid.
    static EPurchaseResult Buy(const SkinState& state, IPaymentService& payment, IContentUnlockManager& unlocks,
                               IPlayerSkinService& skins);

    // The localization term of a refusal's message; empty for the outcomes that are not refusals.
    static std::string_view RefusalTerm(EPurchaseResult result);
};

}  // namespace clamber
