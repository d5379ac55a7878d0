#pragma once

#include "engine/canvas/Image.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// Swaps sprites throughout its branch.
class SpriteChanger : public Component {
public:
    std::vector<Sprite> curSprites, newSprites;  ///< Pairs, by index.

    /// A sprite that has been swapped is compared with the later pairs too.
    void Change() {
        for (Image* image : GetComponentsInChildren<Image>(Inactive::Include)) {
            for (size_t i = 0; i < curSprites.size(); ++i) {
                if (image->sprite == curSprites[i]) image->sprite = newSprites.at(i);
            }
        }
    }
};

}  // namespace vorrkal
