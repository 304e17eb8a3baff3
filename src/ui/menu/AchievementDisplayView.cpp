/*
 * Copies one achievement's state into its row of views. It reads the progress once and does not
 * subscribe to it, so a later change shows only after another SetAchievement.
 */
#include "ui/menu/AchievementDisplayView.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "meta/IAchievement.h"

namespace clamber {

void AchievementDisplayView::Bind(engine::FieldBinder& binder) {
    binder.Field("_progressText", _progressText);
    binder.Field("_name", _name);
    binder.Field("_icon", _icon);
    binder.Field("_iconCurtain", _iconCurtain);
    binder.Field("_progressFill", _progressFill);
}

void AchievementDisplayView::SetAchievement(IAchievement& achievement) {
    const int32_t progress = achievement.Progress().Value();
    const int32_t maxProgress = achievement.MaxProgress();
    // The achievement's id doubles as the localization key of its name.
    _name->SetText(engine::Localization::Current().Translate(achievement.Id()));
    _progressText->SetText(fmt::format("{0}/{1}", progress, maxProgress));
    _icon->SetSprite(achievement.Sprite());
    _iconCurtain->gameObject().SetActive(progress != maxProgress);
    if (_progressFill != nullptr) {
        // A maximum of 0 gives an empty bar instead of a division by zero. Otherwise 3 of 12 gives
        // 0.25, and the clamp below holds 15 of 10, a share of 1.5, at a full bar.
        const float share = maxProgress > 0 ? static_cast<float>(progress) / static_cast<float>(maxProgress) : 0.0f;
        _progressFill->SetFillAmount(std::clamp(share, 0.0f, 1.0f));
    }
}

}  // namespace clamber
