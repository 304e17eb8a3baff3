/*
 * Builds one text from prefix, coin amount and postfix, rewriting all of it on each setter call,
 * so the setters can come in any order once _moneyText is bound.
 */
#include "ui/framework/RewardDisplayView.h"

#include "engine/data/FieldBinder.h"
#include "engine/ui/Text.h"

namespace clamber {

void RewardDisplayView::Bind(engine::FieldBinder& binder) {
    binder.Field("_moneyText", _moneyText);
    binder.Field("_prefix", _prefix);
    binder.Field("_postfix", _postfix);
}

void RewardDisplayView::SetReward(std::shared_ptr<IReward> reward) {
    _reward = std::move(reward);
    Refresh();
}

void RewardDisplayView::SetPrefix(std::string text) {
    _prefix = std::move(text);
    Refresh();
}

void RewardDisplayView::SetPostfix(std::string text) {
    _postfix = std::move(text);
    Refresh();
}

void RewardDisplayView::Refresh() {
    std::string text = _prefix;
    // Without a reward just prefix and postfix are written. The amount is read here, so a later
    // change inside the reward shows at the next setter call.
    if (_reward != nullptr) {
        text += std::to_string(_reward->Money());
    }
    text += _postfix;
    _moneyText->SetText(std::move(text));
}

}  // namespace clamber
