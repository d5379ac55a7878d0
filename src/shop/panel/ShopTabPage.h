#pragma once

#include "engine/Ui.h"
#include "foundation/Engine.h"

namespace vorrkal {

class ShopButton;

/// One tier's tiles.
class ShopTabPage : public Component {
public:
    Ref<ScrollView> verticalScroll;
    Ref<GridLayout> gridLayoutGroup;  ///< On the view's content: three columns, of which two rows are in sight.
    Ref<GameObject> specialTabInfoText;

    void Initialize(const std::string& tierName);
    const std::string& Tier() const { return tier; }

    void AddShopButton(ShopButton& button);
    bool Holds(const ShopButton& button) const;
    /// By unlock level.
    void OrderDatas();
    void ScrollToShopButton(const ShopButton& button);
    /// 1 is the top.
    void SetScroll(float value, float seconds);

private:
    std::string tier;
    std::vector<Ref<ShopButton>> shopButtons;
};

}  // namespace vorrkal
