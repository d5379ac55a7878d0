#pragma once

#include "engine/canvas/Image.h"
#include "foundation/Engine.h"

namespace vorrkal {

class ShopPanel;
class SkinValue;

/// From 0 to 1. Any level fills a bar whose maximum is 0.
float LevelFraction(int level, int maxLevel);

/// A bar whose segments are the images under it, in their order.
class ShopPanelStatFill : public Component {
public:
    /// Clamped to [0, 1].
    void SetFillAmount(float amount);
};

/// One skill: the selected skin's level in green, and the equipped skin's in red.
class ShopPanelStat : public Component {
public:
    Ref<Image> bg;
    Ref<ShopPanelStatFill> redFills, greenFills;

    void Initialize(ShopPanel& panel, std::string skill);
    void SetBG(const Sprite& sprite) { bg->sprite = sprite; }
    void SetGraphs(const SkinValue& skin);

private:
    void CompareSkins(const SkinValue& skin, int level);

    Ref<ShopPanel> shopPanel;
    std::string skillID;
};

}  // namespace vorrkal
