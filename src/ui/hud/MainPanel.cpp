/*
 * Turns game events into the signs shown during a level. A booster event creates an indicator from
 * the template, keeps it in that booster's record and announces its rectangle on the bus; the
 * level's start, the finish and the game's end then switch the kept indicators together. The
 * magnet countdown and the bottle text hold one tween each, killed before it is replaced, so a
 * repeated event restarts the sign.
 */
#include "ui/hud/MainPanel.h"

#include "foundation/scheduling/Run.h"
#include "ui/hud/MarbleRaceMainPanel.h"

namespace vorrkal {

void MainPanel::Initialize(UIManager& manager, TamberPanelController& controller) {
    TamberPanel::Initialize(manager, controller);
    ListenToBoosters();
    Bus().Subscribe<GameEvents::OnMagnetActivated>(this, &MainPanel::OnMagnetActivated);
    Bus().Subscribe<GameEvents::OnMagnetDeactivated>(this, [this] { ShowMagnet(false); });
    Bus().Subscribe<GameEvents::OnWindEnter>(this, [this] { windIcon->SetActive(true); });
    Bus().Subscribe<GameEvents::OnWindExit>(this, [this] { windIcon->SetActive(false); });
    Bus().Subscribe<GameEvents::OnBottleThrowBottleBroken>(this, &MainPanel::OnBottleBroken);
    // Read here because OnBottleBroken overwrites the scale, and its pop needs the one the text
    // was built with.
    bottleThrowTextInitScale = bottleThrowText->transform.LocalScale();
    if (marbleRaceMainPanel) marbleRaceMainPanel->Initialize(manager, *this);
}

void MainPanel::ListenToBoosters() {
    EventBus& bus = Bus();
    bus.Subscribe<GameEvents::OnReachedFinish>(this, [this] { ShowBoosterIndicators(false); });
    bus.Subscribe<GameEvents::OnGameEnded>(this, [this] { ShowBoosterIndicators(false); });
    // The assignment inside the call records the start and passes true, so indicators made earlier
    // appear now and later ones are active from creation.
    bus.Subscribe<GameEvents::OnLevelStarted>(this, [this] { ShowBoosterIndicators(levelStarted = true); });
    bus.Subscribe<GameEvents::OnSetNextThrowPowerPunch>(
        this, [this] { AddBoosterIndicator(powerPunch, &Created::PowerPunchRect); });
    bus.Subscribe<GameEvents::OnDoubleShotActivate>(
        this, [this] { AddBoosterIndicator(doubleShot, &Created::DoubleShotRect); });
    bus.Subscribe<GameEvents::OnFinishRWBallActivate>(
        this, [this] { AddBoosterIndicator(finishBall, &Created::FinishBonusBallRect); });
}

// `rect` names the field of the event record that receives the new rectangle, which lets one
// method serve all three boosters.
void MainPanel::AddBoosterIndicator(Booster& booster, Ref<RectTransform> Created::*rect) {
    auto& indicator = boosterTemplate.Instantiate(boosterParent.Get()).Get<Image>();
    booster.indicator = indicator;
    indicator.sprite = RewardManager::Instance()->GetBoosterSprite(booster.rewardID);
    indicator.gameObject.SetActive(levelStarted);
    if (levelStarted) {
        // Meanwhile the booster flies here from its button.
        indicator.color.a = 0;
        Run::After(indicator, 0.5f, [&indicator] { indicator.color.a = 1; });
    }
    Created created;
    created.*rect = indicator.rect;
    Bus().Fire(created);
}

void MainPanel::ShowBoosterIndicators(bool areShown) {
    for (const Booster* booster : {&doubleShot, &finishBall, &powerPunch}) {
        if (booster->indicator) booster->indicator->gameObject.SetActive(areShown);
    }
}

void MainPanel::ShowMagnet(bool isShown) {
    // The old countdown has to stop first, or it would go on filling the image that is reset here.
    magnetTween.Kill();
    magnetCountdownFillImage->SetFillAmount(0);
    magnetCountdown->SetActive(isShown);
}

void MainPanel::OnMagnetActivated(const GameEvents::OnMagnetActivated& magnet) {
    ShowMagnet(true);
    // Linear from the zero set by ShowMagnet, so the fill is the share of time used up: 2 seconds
    // into a MagnetTime of 8 it shows 0.25.
    magnetTween = tween::FillAmount(this, *magnetCountdownFillImage, 1, magnet.MagnetTime).SetEase(Ease::Linear);
}

void MainPanel::OnBottleBroken(const GameEvents::OnBottleThrowBottleBroken& bottle) {
    Transform& text = bottleThrowText->transform;
    bottleThrowText->text = bottle.Multiplier + " BALLS";
    text.gameObject.SetActive(true);
    text.SetLocalScale(0.1f);
    bottleTween.Kill();
    // Grows for 0.5 seconds, holds for 1.5 and shrinks for 1, so the text is switched off 3
    // seconds after the bottle breaks.
    bottleTween = tween::NewSequence(this)
                      .Append(tween::Scale(this, text, 1.5f * bottleThrowTextInitScale, 0.5f).SetEase(Ease::OutBounce))
                      .AppendInterval(1.5f)
                      .Append(tween::Scale(this, text, 0.f, 1).SetEase(Ease::InBounce))
                      .OnComplete([this] { bottleThrowText->gameObject.SetActive(false); });
}

}  // namespace vorrkal
