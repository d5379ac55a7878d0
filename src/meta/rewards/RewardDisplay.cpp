/*
 * Turns rewards into tiles made from one template per kind, and lays them out in the areas of a
 * display. The reward's id picks the template and how its value is written. Showing a list first
 * clears the tiles of the list before.
 */
#include "meta/rewards/RewardDisplay.h"

#include "meta/rewards/RewardManager.h"
#include "session/skins/SkinContainer.h"

namespace vorrkal {
namespace {

RewardTile* AddTile(const Template& kind, GameObject& parent, const std::string& amount,
                    const Sprite* picture = nullptr) {
    if (!kind) return nullptr;
    auto& tile = kind.Instantiate(&parent.transform).Get<RewardTile>();
    if (tile.amount) tile.amount->SetText(amount);
    if (picture) tile.picture->sprite = *picture;
    return &tile;
}

}  // namespace

RewardTile* RewardTiles::Add(const RewardData& reward, GameObject& parent) const {
    const auto& [id, value] = reward;
    if (id == RewardManager::REWARD_KEY_MONEY) return AddTile(moneyTemplate, parent, value);
    if (id == RewardManager::REWARD_KEY_NOADS) return AddTile(noAdsTemplate, parent, value + noAdsUnit);
    if (id == RewardManager::REWARD_KEY_SKIN) {
        // The skin's value is an item id, not a count, so the tile gets no amount. An unknown id
        // gives null, and AddTile then leaves the template's picture alone.
        const SkinValue* skin = SkinContainer::Instance().GetSkin(value);
        return AddTile(skinTemplate, parent, "", skin ? &skin->itemImage : nullptr);
    }
    if (!RewardManager::IsBoosterReward(id)) return nullptr;
    // A value of "3" reads "x3" with the default sign.
    return AddTile(boosterTemplate, parent, boosterSign + value, &RewardManager::Instance()->GetBoosterSprite(id));
}

void DestroyChild(GameObject& parent, size_t keep) {
    const auto& children = parent.transform.Children();
    // Counts upward over the parent's own list of children, so it depends on Destroy not
    // shortening that list at once. Hiding each child takes it off the screen without waiting for
    // that.
    for (size_t i = keep; i < children.size(); ++i) {
        children[i]->gameObject.SetActive(false);
        children[i]->gameObject.Destroy();
    }
}

void RewardDisplay::Show(const RewardList& rewards) {
    for (const auto& area : {topArea, middleArea, bottomArea}) DestroyChild(*area);
    const bool areSeveral = rewards.size() > 1;
    plus->SetActive(areSeveral);
    // Of three rewards, the first and third go on top and the second below. A reward that has no
    // tile still uses up its turn.
    for (size_t i = 0; i < rewards.size(); ++i)
        tiles.Add(rewards[i], !areSeveral ? *middleArea : i % 2 == 0 ? *topArea : *bottomArea);
}

}  // namespace vorrkal
