/*
 * Builds the tree of objects that one playable level runs in, anew for each load. Every manager
 * becomes a child of the root with one component on it, and the pools, road, rig and screens come
 * from builders of other files that take the same root. What these builders make is not passed
 * along from one to the next: once all of them have run, a last step finds the needed components
 * in the finished tree and hands them to the hub. The order of the calls is therefore part of the
 * design.
 */
#include "content/balls/Balls.h"
#include "content/rig/Rig.h"
#include "content/road/Road.h"
#include "content/scenes/Scenes.h"
#include "content/screens/GameUi.h"
#include "content/screens/Rewards.h"
#include "content/sounds/Sounds.h"
#include "engine/core/Assets.h"
#include "engine/debug/DebugConsole.h"
#include "foundation/util/TypeName.h"
#include "meta/league/LeaderboardManager.h"
#include "services/ads/AdvertisementHandler.h"
#include "services/time/TimeEventController.h"
#include "session/camera/CameraMovement.h"
#include "session/effects/LevelOptimizer.h"
#include "session/hub/GameStatusHandler.h"
#include "session/levels/BossLevelsController.h"
#include "session/levels/ChallengeLevelController.h"
#include "session/road/RoadPathHandler.h"
#include "session/skins/CostumeController.h"
#include "session/startup/DeviceQualityManager.h"
#include "session/startup/GameController.h"
#include "session/startup/LoadingManager.h"
#include "session/startup/ScriptableReferences.h"
#include "session/throwing/Thrower.h"
#include "ui/framework/UIManager.h"

namespace vorrkal {
namespace {

// Names the child after its component type and returns the component, not the object, so a caller
// can set fields at once or reach the object through `gameObject`.
template <class T>
T& AddObject(GameObject& root) {
    return root.AddChild(ShortTypeName(typeid(T))).template Add<T>();
}

/// All but the last outlive the scene; the copies that later loads make destroy themselves.
void AddStartUpObjects(GameObject& root) {
    // The three texts are read from the assets on every load of the scene, even when the manager
    // made here is a copy that will go.
    AddObject<LoadingManager>(root).remoteValuesHelper = {
        .LevelFunnelJsonData = ReadAsset("remote/level_funnel.json"),
        .LeaderboardData = ReadAsset("remote/league.json"),
        .PuzzleLevelsData = ReadAsset("remote/puzzle_levels.json"),
    };
    auto& controller = AddObject<GameController>(root);
    // These two hang under the controller's own object instead of the root, so they share its life
    // across scene loads.
    controller.challangeLevelController = AddObject<ChallengeLevelController>(controller.gameObject);
    controller.scriptableReferences = AddObject<ScriptableReferences>(controller.gameObject);
    AddObject<BossLevelsController>(root).skyTint = Color::Hex(0xF38686);
    AddObject<LeaderboardManager>(root).leaderboardNames =
        FromJsonText<LeaderboardNames>(ReadAsset("league/names.json"));
    AddObject<TimeEventController>(root);
    AddObject<DeviceQualityManager>(root);
}

// Has to run last: the searches find only what already stands under the root, so a component added
// after this call would leave its field in the hub unset.
void Connect(GameStatusHandler& hub, const Rig& rig, const GameObject& root) {
    hub.rig.thrower = rig.thrower;
    hub.rig.cameraMovement = rig.cameraMovement;
    hub.rig.road = root.GetComponentInChildren<RoadPathHandler>();
    hub.rig.levelOptimizer = root.GetComponentInChildren<LevelOptimizer>();
    hub.uiManager = root.GetComponentInChildren<UIManager>();
    hub.frameRateOverlay = AddObject<FrameRateOverlay>(hub.gameObject).gameObject;
}

}  // namespace

// Objects are created in this order. The hub comes early, since the rest look for it as they are created; the ad
// policy comes last, since it shows the loading screen.
void BuildGameScene(GameObject& root) {
    AddStartUpObjects(root);
    auto& hub = AddObject<GameStatusHandler>(root);
    AddSounds(root);
    AddObject<CostumeController>(root);
    AddBalls(root);
    AddRoad(root);  // After the pools, which its level builder fills.
    const Rig rig = AddRig(root);
    AddRewardManager(root);
    AddGameUi(root);
    AddObject<AdvertisementHandler>(root);
    Connect(hub, rig, root);
}

}  // namespace vorrkal
