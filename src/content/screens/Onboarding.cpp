/*
 * Builds the popup that introduces a feature with a title, a clip and a description, and the
 * manager that is given the features to introduce. The features come from a table whose scenes are
 * turned into clips when the list is made. The popup is built first because the manager needs a
 * reference to it. Closing starts at the panel's CloseButtonClicked, and the panel's out trigger
 * moves the animator to the state that shrinks the card.
 */
#include "content/screens/FeatureClips.h"
#include "content/screens/GameUi.h"
#include "engine/animation/Animator.h"
#include "ui/onboarding/FeaturePopUp.h"

namespace vorrkal {

using namespace kit;
using namespace theme;
using PopUpSystem::FeaturePopUpData;

namespace {

constexpr bool kObstacle = true, kBooster = false;

/// In order of priority: the first one that a level has and that has not been shown is introduced.
std::vector<FeaturePopUpData> OnboardingList() {
    struct Row {
        const char* name;
        int itemID;
        FeatureScene scene;
        const char* title;
        const char* description;
        bool isObstacle;
    };
    const Row rows[] = {
        {"lava", 320, FeatureScene::Lava, "Lava", "Balls that roll into the lava are lost. Aim around it!", kObstacle},
        {"multiplier_ball", 130, FeatureScene::MultiplierBall, "Golden ball",
         "Hit the golden ball and it bursts into a crowd of balls.", kBooster},
        {"jelly", 328, FeatureScene::Jelly, "Jelly", "Roll through the jelly and your ball splits into three.",
         kBooster},
        {"magnet", 301, FeatureScene::Magnet, "Magnet",
         "Roll through the magnet and your ball pulls the other balls in behind it.", kBooster},
        {"fish_trap", 323, FeatureScene::FishTrap, "Fish trap",
         "The trap snaps shut on any ball that rolls between its jaws.", kObstacle},
    };
    // The clips for all five rows are made here, when the screen is built, and not when a popup
    // opens. The list keeps the order of the rows.
    std::vector<FeaturePopUpData> list;
    for (const Row& row : rows)
        list.push_back({row.name, row.itemID, MakeFeatureClip(row.scene), row.title, row.description, row.isObstacle});
    return list;
}

/// Shrinks the card away as the popup closes.
Animator& AddOutAnimation(GameObject& popup, Transform& card) {
    auto& animator = popup.Add<Animator>();
    animator.usesRealTime = true;
    animator.AddState("Shown", 1);
    // The card swells to 1.08 in the first 0.12 seconds and is at 0 after 0.4, which is also the
    // length of the state. Change the two together, or the state ends before or after the card is
    // gone.
    animator.AddState("Out", 0.4f).UniformScale(card, {{0, 1}, {0.12f, 1.08f}, {0.4f, 0, Ease::InBack}});
    // A fade of 0 seconds starts the shrinking at its first key, with no blending from the state
    // before.
    animator.AddTransition({.to = "Out", .trigger = PopUpSystem::FeaturePopUpPanel::kOutTrigger, .fadeSeconds = 0});
    return animator;
}

}  // namespace

void AddOnboarding(GameUi& ui) {
    auto& popup = ui.AddPopup<PopUpSystem::FeaturePopUpPanel>();
    GameObject& card = AddPopupFrame(popup, "NEW!", {900, 1080}, kSky).card;
    popup.titleText = AddLabel(card, "", At(0, 310, {760, 200}), kTitle.Size(96));
    Image& screen = AddImage(card, "Clip", Plate(kNavy, 24), At(0, -15, {760, 440}));
    Image& picture = AddImage(screen, "Picture", Sprite{}, Inside({12, 12, 12, 12}));
    // The picture fills its whole frame, 736 x 416 after the inset of 12, whatever the proportions
    // of the clip's sprites.
    picture.keepAspect = false;
    popup.videoPlayer = picture.gameObject.Add<ClipPlayer>();
    popup.videoPlayer->target = picture;
    popup.descriptionText = AddLabel(card, "", At(0, -355, {740, 200}), kBody.Size(56));
    AddCloseButton(card).onClick.Subscribe(popup, [&popup] { popup.CloseButtonClicked(); });
    // The animator sits on the popup but scales the card, so parts of the popup outside the card
    // keep their size.
    popup._animator = AddOutAnimation(popup.gameObject, card.transform);

    auto& manager = ui.root.AddChild("FeaturePopUpManager").Add<PopUpSystem::FeaturePopUpManager>();
    manager.featurePopUpDatas = OnboardingList();
    manager.featurePopUpPanel = popup;
}

}  // namespace vorrkal
