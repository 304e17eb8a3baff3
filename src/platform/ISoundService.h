#pragma once

namespace clamber {

// The global output volume, over sound effects and music alike.
class ISoundService {
public:
    virtual ~ISoundService() = default;
    virtual void SoundOff() = 0;
    virtual void SoundOn() = 0;
};

}  // namespace clamber
