#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/core/Template.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// The look that the shop takes on one of its pages.
struct ShopUIPanelSprites {
    Sprite TopPanelBG, ShopButtonBG;
    Sprite TabButtonSelectedBG, TabButtonUnselectedBG, TabButtonOutsideBorder, TabButtonInsideBorder;
    Sprite SpeedStatBG, BallCountStatBG, IncomeStatBG, LuckStatBG;
    Template ShopButtonOrnament;  ///< Goes behind the picture on each tile of that page.
};

}  // namespace vorrkal
