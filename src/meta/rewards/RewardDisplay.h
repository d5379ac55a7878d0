#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/Template.h"
#include "foundation/Engine.h"
#include "level/data/RewardData.h"

namespace vorrkal {

/// On the root of a reward's template.
class RewardTile : public Component {
public:
    Ref<Image> picture;
    Ref<Text> amount;  ///< A tile may have none.
};

/// A template for each kind of reward. A kind without one is not shown.
struct RewardTiles {
    Template skinTemplate;  ///< Its picture stays for a skin that the catalogue does not have, such as "random".
    Template moneyTemplate, noAdsTemplate, boosterTemplate;
    std::string noAdsUnit = " minutes";
    std::string boosterSign = "x";

    /// As the parent's last child. Null for a reward that is not shown.
    RewardTile* Add(const RewardData& reward, GameObject& parent) const;
};

/// Destroys all but the first few children.
void DestroyChild(GameObject& parent, size_t keep = 0);

/// One reward in the middle, or several in two rows with a plus between them.
class RewardDisplay : public Component {
public:
    RewardTiles tiles;
    Ref<GameObject> topArea, middleArea, bottomArea, plus;

    /// In place of those shown before.
    void Show(const RewardList& rewards);
};

}  // namespace vorrkal
