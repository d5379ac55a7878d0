#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/video/ClipPlayer.h"
#include "foundation/Engine.h"
#include "ui/framework/TamberPopupPanel.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace vorrkal {

struct PatternData;

namespace PopUpSystem {

/// One new obstacle or booster, introduced by a clip the first time a level has its item.
struct FeaturePopUpData {
    static constexpr const char* FeatureShowedString = "FEATURE_SHOWED";

    std::string featureName;        ///< Part of its stored key and its analytics value.
    int featureObjectPrefabID = 0;  ///< A level item, or a preset, whose presence in a level calls for it.
    VideoClipPtr videoClip;
    std::string featureTitle;  ///< Not shown: the title follows from `isObstacle`.
    std::string featureDescription;
    bool isObstacle = true;  ///< Else it is a booster.

    bool IsExistInLevel(const PatternData& level) const;
    bool IsFeatureShowed() const;
    void SetFeatureShowed() const;
    std::string PrefKey() const { return FeatureShowedString + featureName; }
};

/// The popup: a clip with a title and a description. It closes itself once the clip has ended, or on its close button
/// after a second, by playing the animator's "out" and hiding 1.5 s later.
class FeaturePopUpPanel : public TamberPopupPanel {
public:
    static constexpr const char* kKey = "FeaturePopUpPanel";
    static constexpr const char* kOutTrigger = "out";
    static constexpr float kCloseGuardSeconds = 1, kOutSeconds = 1.5f;

    Ref<ClipPlayer> videoPlayer;
    Ref<Text> descriptionText, titleText;
    Ref<Animator> _animator;

    void Initialize(UIManager& manager, PopupPanelController& controller) override;
    void Show(OpenType type, OpenParameters parameters) override;
    void SetPanel(const FeaturePopUpData& feature);
    void SetTitleText();
    /// Wired to the close button.
    void CloseButtonClicked();

private:
    void OnShown() override;
    void EndReached(ClipPlayer& player);
    Routine CloseAfterOut();
    void OnClickClose() { HidePopup(); }
    void SendOpenedEvent() const;

    const FeaturePopUpData* _activePopUpData = nullptr;
    double _openTime = 0;
    bool _closeStarted = false;
};

/// Of the game scene: on each level load, opens the popup for the first feature, in the list's order, that the level
/// has and that has not been shown yet. Nothing while the remote "onboarding_mode" was off when it was made.
class FeaturePopUpManager : public Component {
public:
    std::vector<FeaturePopUpData> featurePopUpDatas;  ///< In order of priority.
    Ref<FeaturePopUpPanel> featurePopUpPanel;

private:
    void OnCreate() override;
    void OnLevelLoaded(const PatternData& level);
    void SetPopUpPanel();

    const FeaturePopUpData* _activePopUpData = nullptr;
    bool _isRemoteActive = false;
};

}  // namespace PopUpSystem
}  // namespace vorrkal
