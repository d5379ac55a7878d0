#pragma once

#include "engine/Core.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// The off-screen stage whose picture screens show: its camera, and its fixed models. Each show switches the camera
/// on and hides the other models.
class UICameraRenderer : public Component {
public:
    using Faces = std::vector<Ref<GameObject>>;

    static UICameraRenderer* Instance();

    Ref<GameObject> uiCamera;
    Faces successFaces, failFaces;
    /// A stage may lack any of these.
    Ref<GameObject> shopModel, reviveModel, leaderboardModel, chestModels, shopPreviewModel, newShopGlow;

    /// The screen under a popup that has borrowed the stage may put its own model back.
    Subject<> onGivenBack;

    /// For a popup: clears the stage, which screens then leave alone until it is given back.
    void Borrow();
    void GiveBack();
    bool IsBorrowed() const { return isBorrowed; }

    /// Shows that one alone; -1 hides them all.
    static void SetActiveFaces(const Faces& faces, int targetIndex);
    /// All but the chests.
    void DisableModels();
    void SetActiveCamera(bool isActive) { uiCamera->SetActive(isActive); }

    void ShowShopIcon() { ShowModel(shopModel); }
    void ShowRevive() { ShowModel(reviveModel); }
    void ShowLeaderboard() { ShowModel(leaderboardModel); }
    void ShowChest() { ShowModel(chestModels); }
    /// One of the faces, at random.
    void ShowWin();
    void ShowLose() { ShowModel(Random().Pick(failFaces)); }
    void ShowShopPreview(Transform& shopSkin);

private:
    void OnCreate() override;
    void SwitchOff();
    void ShowModel(const Ref<GameObject>& model);

    bool isBorrowed = false;
};

}  // namespace vorrkal
