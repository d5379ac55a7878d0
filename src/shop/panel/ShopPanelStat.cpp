/*
 * Draws one skill as two segmented bars, one for the selected skin and one for the equipped skin.
 * SetGraphs turns each level into a fraction of the remote maximum, and the fill spreads that
 * fraction over its child images.
 */
#include "shop/panel/ShopPanelStat.h"

#include "foundation/prefs/ShopPrefManager.h"
#include "services/remote/RemoteValues.h"
#include "session/skins/SkinValue.h"
#include "shop/panel/ShopPanel.h"

namespace vorrkal {

float LevelFraction(int level, int maxLevel) { return maxLevel > 0 ? Clamp01(float(level) / float(maxLevel)) : 1; }

void ShopPanelStatFill::SetFillAmount(float amount) {
    const auto segments = gameObject.GetComponentsInChildren<Image>(Inactive::Include);
    const float length = float(segments.size()) * amount;
    // With 10 segments and an amount of 0.25 the length is 2.5, so the images get 2.5, 1.5, 0.5,
    // -0.5 and so on: two full, one half, the rest empty.
    for (size_t i = 0; i < segments.size(); ++i) segments[i]->SetFillAmount(length - float(i));
}

void ShopPanelStat::Initialize(ShopPanel& panel, std::string skill) {
    shopPanel = panel;
    skillID = std::move(skill);
    redFills->SetFillAmount(0);
    greenFills->SetFillAmount(0);
}

void ShopPanelStat::SetGraphs(const SkinValue& skin) {
    const int level =
        skin.IsUpgradableSkill(skillID) ? skin.GetSkillLevel(skillID) : skin.GetSkillData(skillID).BaseValue;
    greenFills->SetFillAmount(LevelFraction(level, RemoteValues::NewShopStatsMaxLevel()));
    CompareSkins(skin, level);
}

void ShopPanelStat::CompareSkins(const SkinValue& skin, int level) {
    const SkinValue* equipped = shopPanel->GetShopBallItemData(ShopPrefManager::GetEquippedBallID());
    // If the shown skin is the equipped one, or the equipped id is not found, red takes the same
    // level as green.
    const int equippedLevel = equipped && equipped->itemID != skin.itemID ? equipped->GetSkillLevel(skillID) : level;
    redFills->SetFillAmount(LevelFraction(equippedLevel, RemoteValues::NewShopStatsMaxLevel()));
}

}  // namespace vorrkal
