#pragma once

#include "engine/Core.h"
#include "engine/Ui.h"
#include "ui/common/AdFlow.h"

namespace vorrkal {

/// What the loss screens of the special levels share: a word of encouragement, the sad figure, the sign on the
/// rewarded-ad button kept up to date, and the way out, which comes after a moment.
struct LossScreenParts {
    Ref<Text> motivationText;
    AdIcons adIcons;
    Ref<Button> continueButton;
    float waitBetweenCheck = 0.5f;  ///< Seconds between two looks for an ad.

    /// As the screen is shown; the routines belong to it.
    void Show(Component& screen) const;
};

}  // namespace vorrkal
