#include "meta/SkinShopRules.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/GameError.h"

namespace clamber {

std::vector<SkinShopRules::SkinState> SkinShopRules::Evaluate(const SkinShopDatabase& database,
                                                              IContentUnlockManager& unlocks, int32_t totalStars) {
    const std::vector<SkinShopDatabase::Entry>& entries = database.GetAll();
    std::vector<SkinState> states;
    if (entries.size() > 1) {
        states.reserve(entries.size() - 1);
    }
    const int32_t startingBudget = std::max(totalStars, 0);
    // Roadmaps appear as entries name them, so a skin of a roadmap added later still gets the same budget.
    std::map<std::string, int32_t, std::less<>> budgets;
    for (size_t index = 1; index < entries.size(); ++index) {
        const SkinShopDatabase::Entry& entry = entries[index];
        auto [budget, added] = budgets.try_emplace(entry.Roadmap(), startingBudget);
        SkinState state;
        state.entry = &entry;
        state.owned = entry.DonateSkin() || unlocks.IsUnlocked(entry.Skin()->Id());
        // A negative requirement means none; it must not hand stars to the skins after it.
        state.requiredStars = std::max(entry.StarsToUnlock(), 0);
        state.currentStars = budget->second;
        state.starLocked = state.currentStars < state.requiredStars;
        budget->second = std::max(budget->second - state.requiredStars, 0);
        states.push_back(state);
    }
    return states;
}

SkinShopRules::EPurchaseResult SkinShopRules::Buy(const SkinState& state, IPaymentService& payment,
                                                  IContentUnlockManager& unlocks, IPlayerSkinService& skins) {
    if (!state.entry) {
        throw engine::GameError("No skin to buy");
    }
    const SkinShopDatabase::Entry& entry = *state.entry;
    // Asked again rather than taken from the state: a state shown before a purchase must not charge twice.
    if (entry.DonateSkin() || unlocks.IsUnlocked(entry.Skin()->Id())) {
        skins.SetSkin(entry.Skin());
        return EPurchaseResult::AlreadyOwned;
    }
    if (state.starLocked) {
        return EPurchaseResult::NotEnoughStars;
    }
    if (entry.Price() > 0 && payment.GetCurrency(ECurrencyType::Coins).Value() < entry.Price()) {
        return EPurchaseResult::NotEnoughMoney;
    }
    // Unlocked before it is paid for: when the unlock can't be saved nothing is taken, and when the payment
    // can't be, the player owns the skin without having paid. Never the other way round.
    unlocks.Unlock(entry.Skin()->Id());
    if (entry.Price() > 0) {
        payment.DecreaseCurrency(ECurrencyType::Coins, entry.Price());
    }
    skins.SetSkin(entry.Skin());
    return EPurchaseResult::Bought;
}

std::string_view SkinShopRules::RefusalTerm(EPurchaseResult result) {
    switch (result) {
        case EPurchaseResult::NotEnoughStars:
            return "not_enough_stars";
        case EPurchaseResult::NotEnoughMoney:
            return "not_enough_money";
        case EPurchaseResult::Bought:
        case EPurchaseResult::AlreadyOwned:
            break;
    }
    return {};
}

}  // namespace clamber
