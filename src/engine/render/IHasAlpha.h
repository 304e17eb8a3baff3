#pragma once

namespace engine {

// Something whose opacity can be read and set (0 transparent … 1 opaque): what a fade tween animates.
class IHasAlpha {
public:
    virtual ~IHasAlpha() = default;
    virtual float alpha() const = 0;
    virtual void SetAlpha(float value) = 0;
};

}  // namespace engine
