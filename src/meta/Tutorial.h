/*
 * Holds a popup's pages as an ordered list of steps, each pairing a text with a shared image, and
 * gives callers read-only access.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/DataAsset.h"
#include "engine/render/Image.h"

namespace clamber {

// The pages of one tutorial popup.
class Tutorial : public engine::DataAsset {
public:
    struct TutorialStep {
        std::string _text;
        std::shared_ptr<engine::Image> _image;

        const std::string& Text() const { return _text; }
        const std::shared_ptr<engine::Image>& Image() const { return _image; }
        void Bind(engine::FieldBinder& binder);
    };

    // The reference points into this asset, so a caller must not use it after the asset is gone.
    const std::vector<TutorialStep>& TutorialSteps() const { return _tutorialSteps; }
    void Bind(engine::FieldBinder& binder) override;

private:
    std::vector<TutorialStep> _tutorialSteps;
};

}  // namespace clamber
