#pragma once

#include "ui/framework/TamberPanelController.h"

namespace vorrkal {

/// Owns the shop, and opens it unasked after every few wins of a run.
class ShopPanelController : public TamberPanelController {
public:
    void Initialize(UIManager& manager, int activeIndex) override;

private:
    void OnStart() override;
};

}  // namespace vorrkal
