#pragma once

#include "engine/Ui.h"
#include "foundation/Engine.h"

namespace vorrkal {

class ShopPanel;
class WarningIcon;
struct ShopUIPanelSprites;

/// One tier's tab. It and its warning icon each have a Canvas, by which the selected tab overlaps its neighbours.
class ShopTabButton : public Component {
public:
    Ref<Text> tabNameText;
    Ref<Button> button;
    Ref<Image> selectedImage, unselectedImage;
    Ref<Image> leftOutsideBorder, rightOutsideBorder, leftInsideBorder, rightInsideBorder;
    Ref<WarningIcon> warningIcon;
    Vec2 warningIconSelectedPos;

    void Initialize(ShopPanel& panel, const std::string& tabName);
    const std::string& TabName() const { return tabNameText->text; }

    void SetSelected(bool isSelected);
    /// The borders of a tab that is not selected, by its place in the row.
    void SetLeftButton() { ShowBorders(true, false, false); }
    void SetRightButton() { ShowBorders(false, true, false); }
    void SetMiddleButton() { ShowBorders(false, false, true); }
    void SetSprites(const ShopUIPanelSprites& sprites);

private:
    void ShowBorders(bool leftOutside, bool rightOutside, bool inside);
    void WarnIfSpecial();

    float nameTextUnselectedYPos = 0, nameTextUnselectedMaxSize = 0;
    Vec2 warningIconDefaultPos;
};

}  // namespace vorrkal
