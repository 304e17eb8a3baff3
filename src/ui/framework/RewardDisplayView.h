#pragma once

#include <memory>
#include <string>

#include "common/IReward.h"
#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace clamber {

// A reward's coins between an optional prefix and postfix ("Coins: 30<sprite=0>"), written without separators.
class RewardDisplayView : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;

    void SetReward(std::shared_ptr<IReward> reward);
    void SetPrefix(std::string text);
    void SetPostfix(std::string text);

private:
    void Refresh();

    engine::Text* _moneyText = nullptr;
    // Empty: none.
    std::string _prefix;
    std::string _postfix;
    std::shared_ptr<IReward> _reward;
};

}  // namespace clamber
