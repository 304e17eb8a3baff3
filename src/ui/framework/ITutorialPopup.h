#pragma once

#include <memory>

#include "ui/framework/IPopup.h"

namespace clamber {

class Tutorial;

// A tutorial's steps, one picture and text at a time; closes after the last step.
class ITutorialPopup : public virtual IPopup {
public:
    // Keeps the tutorial and goes to its first step.
    virtual void SetTutorial(std::shared_ptr<Tutorial> tutorial) = 0;
};

}  // namespace clamber
