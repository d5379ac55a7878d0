#pragma once

#include "ui/framework/TamberPanelController.h"

namespace vorrkal {

/// What UIManager asks of the controllers of the boss levels' and the challenge levels' screens.
class SpecialLevelPanelController : public TamberPanelController {
public:
    virtual void ShowInGamePanel() = 0;
    virtual void ShowSuccessPanel() = 0;
    virtual void ShowFailPanel() = 0;
};

}  // namespace vorrkal
