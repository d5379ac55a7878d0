#pragma once

#include "content/ui/Kit.h"
#include "engine/render/Texture.h"
#include "ui/common/AdFlow.h"
#include "ui/framework/PopupPanelController.h"

namespace vorrkal {

class MarbleRaceMainPanel;
class StartPanel;
class UIEventHandler;
class UIHandler;
class WarningIcon;

/// The game scene's interface while it is being built: what each screen's recipe hangs itself on.
struct GameUi {
    /// The size of a button in either column.
    static constexpr Vec2 kSideButton{156, 164};
    /// Sorting orders; full screens may use those below the popups'. A level's offers wait behind the task panel.
    static constexpr int kPopupsOrder = 10, kTasksOrder = 20, kOverlayOrder = 30;

    GameObject& root;  ///< The scene's, for what is not on the canvas.
    UIManager& manager;
    UIHandler& handler;
    UIEventHandler& events;  ///< Wire screens to its notices.
    StartPanel& startPanel;

    // The layers, from the back. Each fills the screen.
    GameObject& inGame;       ///< Hidden at a win.
    GameObject& startScreen;  ///< Hidden once the level starts.
    GameObject& panels;       ///< For full screens.
    GameObject& balance;      ///< It stays over those, in the top right 310 x 150; so do the flying coins.
    GameObject& popups;       ///< Over the shared background; see `AddPopup`.
    GameObject& overlay;

    /// The start screen's buttons, from the top down.
    GameObject& leftColumn;
    GameObject& rightColumn;
    /// The picture of the 3D stage; see `AddStageView`.
    TexturePtr stage;

    /// A hidden popup that fills the screen, listed under its key.
    template <std::derived_from<TamberPopupPanel> Popup>
    Popup& AddPopup() {
        const PopupKey key = PopupKey::Of<Popup>();
        auto& popup = kit::AddGroup(popups, std::string(key.Name())).Add<Popup>();
        popup.gameObject.SetActive(false);
        popups.Get<PopupPanelController>().popupPanelDatas.push_back({key, popup});
        return popup;
    }
    /// A square that shows whatever is on the stage.
    Image& AddStageView(kit::Parent parent, const kit::Place& place) const;
};

/// Every screen of the game scene. Add it after the pools, and before the ad policy.
void AddGameUi(GameObject& root);

/// Gives the video sign of an ad button a twin that turns while no ad is ready.
AdIcons AddLoadingSign(Image& videoSign);
/// A badge on the parent's top right corner, switched off.
WarningIcon& AddWarningIcon(kit::Parent parent);

// The screens, each in a file of its own.
void AddHud(GameUi& ui);
void AddComboCounter(GameUi& ui);
void AddStartScreen(GameUi& ui);
void AddBoosterScreens(GameUi& ui);
void AddUpgradeScreen(GameUi& ui);
void AddUpgradeRewardScreen(GameUi& ui);
void AddSuccessScreens(GameUi& ui);
void AddFailScreens(GameUi& ui);
void AddSkinScreens(GameUi& ui);
void AddShopScreen(GameUi& ui);
void AddOlderShopScreen(GameUi& ui);
void AddCreativeScreen(GameUi& ui);
void AddOfferPopups(GameUi& ui);
void AddOnboarding(GameUi& ui);
void AddLeagueScreen(GameUi& ui);
void AddTaskScreen(GameUi& ui);
void AddStage(GameUi& ui);
/// The marble race's stages, on the HUD's main panel.
MarbleRaceMainPanel& AddMarbleRaceHud(kit::Parent mainPanel);
void AddChallengeScreens(GameUi& ui);
void AddBossScreens(GameUi& ui);

}  // namespace vorrkal
