/*
 * Swaps a disguise for one of three hidden child items when the first ball that is not a clone
 * enters. The settings choose the child and are passed on to the two that have their own, the
 * start hides all three, and the trigger removes the disguise before it shows the chosen one.
 */
#include "level/items/explosions/SecretBall.h"

#include "foundation/BadValues.h"
#include "level/data/ItemSettings.h"
#include "level/items/bursts/MultiplierBall.h"
#include "level/items/bursts/SpecialBall.h"
#include "level/items/explosions/CloneBall.h"
#include "level/triggers/BallTrigger.h"

namespace vorrkal {

std::array<GameObject*, 3> SecretBall::Balls() const {
    return {&cloneBall->gameObject, &specialBall->gameObject, &multiplierBall->gameObject};
}

GameObject& SecretBall::GetCurrentBall() const {
    switch (SecretBallType(ballType)) {
        case SecretBallType::NormalBall: return cloneBall->gameObject;
        case SecretBallType::SpecialBall: return specialBall->gameObject;
        default: return multiplierBall->gameObject;
    }
}

std::string SecretBall::GetData() const {
    // Both texts are written whatever the type, so a change of type does not lose the other
    // child's settings.
    return ToJsonText(SecretBallData{ballType, specialBall->GetData(), multiplierBall->GetData()});
}

void SecretBall::SetData(const std::string& data) {
    if (data.empty()) ReportBadValue("secret ball settings", "the text is empty");
    const auto settings = ReadItemSettings<SecretBallData>(data);
    ballType = settings.BallType;
    // Both children are set up even if neither is the chosen one.
    multiplierBall->SetData(settings.MultiplierBallData);
    specialBall->SetData(settings.SpecialBallData);
}

void SecretBall::OnStart() {
    for (GameObject* ball : Balls()) ball->SetActive(false);
}

void SecretBall::OnTriggerEnter(Collider& other) {
    const Ball* ball = BallOf(other);
    if (isUsed || !ball || ball->IsCloneBall()) return;
    // There is no way back: the disguise goes once, and later balls meet only the child.
    isUsed = true;
    for (const auto& model : disableModels) model->SetActive(false);
    GetCurrentBall().SetActive(true);
}

}  // namespace vorrkal
