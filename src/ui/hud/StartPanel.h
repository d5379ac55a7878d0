#pragma once

#include "engine/canvas/RectTransform.h"
#include "foundation/Engine.h"

namespace vorrkal {

class BoosterButton;

/// Lays the start screen out for the kind of level.
class StartPanel : public Component {
public:
    static StartPanel* Instance();

    Ref<GameObject> levelText, upgradeElements, progressBar, replayButton, comboMessage;
    Ref<GameObject> shopButton, challengeLevelButton;  ///< A scene may lack these two.
    Ref<RectTransform> rightPanel;                     ///< The right-hand column of buttons.
    Ref<RectTransform> BoostersParentRect;
    std::vector<Ref<BoosterButton>> boosterButtons;  ///< On the row, which stays during play.

    void CloseObjects();
    void SetForChallangeLevel();
    void SetForPuzzleLevel();
    void SetForBossLevel();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace vorrkal
