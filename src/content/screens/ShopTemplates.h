#pragma once

#include "content/ui/Elements.h"

namespace vorrkal {

class ShopPanel;

inline constexpr Vec2 kShopTabSize{240, 96};

/// The tabs, pages and tiles that the shop makes, and the look of each tier.
void SetShopTemplates(ShopPanel& shop);

}  // namespace vorrkal
