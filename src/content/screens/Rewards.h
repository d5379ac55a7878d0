#pragma once

#include "content/ui/Elements.h"
#include "meta/rewards/RewardDisplay.h"

/// How rewards look, wherever they are shown.
namespace vorrkal {

/// With the boosters' pictures.
void AddRewardManager(GameObject& root);

/// Square cards of that side, with the amount along the lower edge. They spring in.
RewardTiles RewardCards(float side = 270);
/// A bare picture with the amount beside it, for a line of that height. It has no tile for time without ads.
RewardTiles RewardChips(float height = 96);
/// The sign between two rewards.
Image& AddPlusSign(kit::Parent parent, float side);
/// Reward cards, in a place about 700 high; each row shrinks to the place's width.
RewardDisplay& AddRewardDisplay(kit::Parent parent, const kit::Place& place);

}  // namespace vorrkal
