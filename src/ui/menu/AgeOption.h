#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace clamber {

// One entry of the age wheel. Age 0 is the entry that is no age (the wheel's first).
class AgeOption : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;

    int32_t Age() const { return _age; }
    void SetAge(int32_t age);

private:
    engine::Text* _ageText = nullptr;
    int32_t _age = 0;
};

}  // namespace clamber
