#pragma once

#include "engine/Ui.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/storage/Prefs.h"
#include "foundation/Engine.h"
#include "services/ads/StagingAds.h"

namespace vorrkal {

/// The hidden panel for staging footage: the camera, the balls' size, the colours of the sky and the road, the zone,
/// the game's speed and interface, ads (`StagingAds`), currency, upgrades, skins and a jump to any level. Its settings
/// persist under "creative_" keys, and apply again at every load, while `admin_panel_active` is on.
///
/// It opens only for the access code of the setting `VORRKAL_CREATIVE_CODE`; unset, it never opens. The code is not
/// kept: what is stored for a login is a keyed digest of it, so that editing the stored flag opens nothing.
class CreativeManager : public UiComponent {
public:
    static constexpr int kPages = 5, kCodePage = 4, kChainCount = 5;

    // Its settings
    static bool AdminLoggedIn();
    static std::vector<int> GetChainValues();
    static bool GetFailEnabled() { return !Prefs::GetBool("creative_fail_enabled"); }
    static bool GetIndicatorEnabled() { return !Prefs::GetBool("creative_indicator_enabled"); }
    static bool GetManuelPowerEnabled() { return Prefs::GetBool("creative_mPower_enabled"); }
    static bool IsShowUIElements() { return !Prefs::GetBool("creative_ui_active"); }
    /// The panel's "ads off", kept in the services, which read it.
    static bool IsDisableAds() { return StagingAds::AreOff(); }
    /// 0, 1 or 2.
    static int GetSpeed();
    static Color GetSkyColor();
    static Color GetRoadColor();
    static Color GetRoadSideColor();
    static int GetCurrentZoneIndex();

    Ref<GameObject> showButton;
    std::array<Ref<GameObject>, kPages> panels;
    std::array<Ref<InputField>, kChainCount> chainInputFields;
    Ref<InputField> passwordInputField;
    Ref<Text> hideUIElementButtonText, gameSpeedText, currencyText, countUpgradeLevelText, incomeUpgradeLevelText,
        failStepButtonText, indicatorStepButtonText, manuelPowerStepButtonText, ballSizeInfoText, uniqueLevelCountText,
        lastLevelIdText, currentLevelIDText, disableAdsText;
    Ref<Scrollbar> cameraDistanceScrollbar, cameraHeightScrollbar, cameraCenterLerpScrollbar, ballSizeScrollbar;
    Ref<Text> cameraDistanceText, cameraHeightText, cameraCenterLerpText;
    std::array<Ref<InputField>, 3> positionInputs, rotationInputs;
    Ref<ColorPicker> skyColorPicker, roadColorPicker, roadSideColorPicker;
    Ref<InputField> levelIDInputField, levelIndexInputField;
    Ref<Button> levelIDChangeButton, levelIndexChangeButton;
    /// A sky of one colour, which takes the place of the zone's.
    std::shared_ptr<Sky> solidSky = std::make_shared<Sky>();
    /// The game's interface, which the panel hides.
    Ref<GameObject> gameInterface;
    Subject<> onPanelShow, onPanelHide;

    // The controls
    void ShowPasswordPanel();
    void CheckPasswordButton();
    void ShowPanel(int index);
    void Show();
    void Hide();
    void UseDefault();
    void UpdateScrollbarValues();
    void UpdateInputFieldValues();
    void UpdateChainInputFieldValues();
    void DefaultCameraButton();
    void ChangeZone();
    void SelectZoneColor(int target);
    void OnColorChanged();
    void IncreaseCountUpdate() { Upgrade(0, 1); }
    void IncreaseIncomeUpdate() { Upgrade(1, 1); }
    void DecreaseCountUpdate() { Upgrade(0, -1); }
    void DecreaseIncomeUpdate() { Upgrade(1, -1); }
    void IncreaseCurrency();
    void DecreaseCurrency();
    void GameSpeed();
    void UpdateUIElements();
    void ChangeFailStatus();
    void ChangeVisibleIndicator();
    void ChangeDisableAds();
    void ChangeManuelPower();
    void UnlockSkins();
    void RestartLevel();
    void PreviousLevel();
    void NextLevel();
    void CopyToClipBoard();
    void OnLevelIdButton();
    void OnLevelIndexButton();
    /// The refresh of every label.
    void UpdateValues();

    bool IsShown() const { return isShow; }
    int OpenCounter() const { return openCounter; }

private:
    void OnCreate() override;
    void OnStart() override;
    void SetUp();
    void OnUpdate() override;
    void ApplyStoredCamera();
    void SetSlidersFromValues();
    void ShowOffsetInputs();
    void ShowChainInputs();
    void OnLevelLoaded();
    void ApplyStoredColours();
    void ApplyColour(int target, Color color, bool isChange);
    ColorPicker* PickerFor(int target) const;
    void HideInterface(bool hidden);
    void ApplySpeedAndIndicator() const;
    void Upgrade(int type, int steps);
    void SetFlagLabel(Text& label, const std::string& name, bool isActive, bool isPast) const;
    int ShownLevelNumber() const;

    Rect lastSafeArea;
    bool isSetUp = false, isShow = false, isDefaultCamera = false;
    int currentSkinIndex = 0;
    int openCounter = 0;
    float lastBalance = -1;
};

}  // namespace vorrkal
