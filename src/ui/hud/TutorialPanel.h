#pragma once

#include "engine/canvas/RectTransform.h"
#include "foundation/Engine.h"

namespace vorrkal {

class ForceUpgradeViewer;

/// The hint on how to aim and throw, and the one-time lesson on upgrades.
class TutorialPanel : public Component {
public:
    Ref<RectTransform> oldInputContent;  ///< Its second child is the longer explanation for the very first start.
    Ref<RectTransform> newInputContent;  ///< In its place while the direction upgrade is enabled.
    Ref<ForceUpgradeViewer> forceUpgradeViewer;

    void ShowInput() { inputContent->gameObject.SetActive(true); }
    void HideInput() { inputContent->gameObject.SetActive(false); }
    bool UpgradeTutorialIsUsable() const;
    void ShowTutorial();

private:
    void OnCreate() override;
    void PlaceOldInput(float y, bool explains);
    void OnPuzzleLevelLoaded();

    Ref<RectTransform> inputContent;
};

}  // namespace vorrkal
