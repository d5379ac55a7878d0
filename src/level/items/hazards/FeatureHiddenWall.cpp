/*
 * Takes a hit point off a wall for each ball that enters, and takes that ball out of play. At zero
 * the content gives way to the feature, or with IsFinish only a log line is written. The health
 * saved at creation is restored on each enable.
 */
#include "level/items/hazards/FeatureHiddenWall.h"

#include "engine/text/Numbers.h"
#include "level/triggers/BallTrigger.h"
#include "session/balls/Ball.h"

namespace vorrkal {

void FeatureHiddenWall::OnCreate() {
    health = Health;
    Collider->TriggerEntered().Subscribe(this, [this](engine::Collider& other) { OnBallEntered(other); });
}

void FeatureHiddenWall::OnEnable() {
    Health = health;
    DisplayHealth();
}

void FeatureHiddenWall::DisplayHealth() { HealthText->text = FormatFixed(Health, 0); }

void FeatureHiddenWall::OnBallEntered(engine::Collider& other) {
    Ball* ball = BallOf(other);
    if (!ball || !Collider->IsEnabled()) return;
    ball->TakeOutOfPlay();
    TakeDamage(1);
}

void FeatureHiddenWall::TakeDamage(int damage) {
    // The floor lets the test for exactly 0 below work when damage exceeds what is left: 2 less 5
    // gives 0.
    Health = std::max(Health - float(damage), 0.f);
    DisplayHealth();
    onDamaged.Emit();
    if (Health == 0) IsFinish ? log::Info("Next") : Open();
}

void FeatureHiddenWall::Open() {
    Content->SetActive(false);
    Collider->SetEnabled(false);
    Feature->SetActive(true);
    HealthText->gameObject.SetActive(false);
    onOpened.Emit();
}

}  // namespace vorrkal
