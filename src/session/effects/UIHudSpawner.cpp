/*
 * Shows short texts in the world that rise, shrink and fade, using a fixed set made at the start.
 * SpawnText takes the front of the queue, ShowText animates it, and the end of the animation hands
 * it back through ReturnQueue. A text is therefore queued only while it is not showing.
 */
#include "session/effects/UIHudSpawner.h"

#include "engine/text/Numbers.h"
#include "engine/text/WorldText.h"
#include "foundation/Singleton.h"
#include "session/effects/CameraBillboard.h"

namespace vorrkal {

void IncomeTextInGame::Initialize(UIHudSpawner& owner) {
    hudSpawner = owner;
    auto& billboard = gameObject.Get<CameraBillboard>();
    billboard.Initialize(Camera::Main());
    billboard.StartBillboard();
}

void IncomeTextInGame::ShowText(const Transform& target, Vec3 offset, std::string message) {
    constexpr float kSeconds = 0.75f, kFadeDelay = 0.4f, kRise = 4;
    // The previous showing ended with alpha 0 and scale 0.3, so both are reset before this one.
    text->color.a = 1;
    text->text = std::move(message);
    gameObject.SetActive(true);
    transform.SetLocalScale(1);
    transform.SetPosition(target.Position() + offset);
    // Read after the text is placed, as the rise starts there: from a local height of 2 it goes to
    // 6.
    const float top = transform.LocalPosition().y + kRise;
    // Rise and shrinking share the 0.75 seconds; the fade starts at 0.4 and lasts 0.35, so all
    // three end together.
    tween::NewSequence(this)
        .Append(tween::Move(this, transform, tween::Y, top, kSeconds).SetEase(Ease::OutSine))
        .Join(tween::Scale(this, transform, 0.3f, kSeconds).SetEase(Ease::Linear))
        .Insert(kFadeDelay, tween::Fade(this, *text, 0, kSeconds - kFadeDelay).SetEase(Ease::OutSine))
        .OnComplete([this] { hudSpawner->ReturnQueue(*this); });
}

UIHudSpawner* UIHudSpawner::Instance() { return InstanceSlot<UIHudSpawner>().Get(); }

void UIHudSpawner::OnStart() {
    InstanceSlot<UIHudSpawner>() = this;
    for (int i = 0; i < poolAmount; ++i) {
        auto& text = incomeTextInGamePrefab.Instantiate(&transform).Get<IncomeTextInGame>();
        // Must come before the first showing, whose completion returns the text through the owner
        // set here.
        text.Initialize(*this);
        ReturnQueue(text);
    }
}

void UIHudSpawner::SpawnText(const Transform& target, Vec3 offset, std::string message) {
    if (incomeTextQueue.empty()) return;
    incomeTextQueue.front()->ShowText(target, offset, std::move(message));
    incomeTextQueue.pop_front();
}

void UIHudSpawner::SpawnIncome(const Transform& target, float amount) {
    SpawnText(target, kUp, "+" + FormatDecimals(amount, 2));
}

void UIHudSpawner::ReturnQueue(IncomeTextInGame& text) {
    incomeTextQueue.emplace_back(text);
    text.gameObject.SetActive(false);
}

}  // namespace vorrkal
