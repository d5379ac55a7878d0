/*
 * Makes the small parts that item recipes have in common: bouncing solids, layered effects,
 * sounds, count labels and patrols. Effects and labels start as children of the item they are
 * given. Where a recipe may need to wire a new part up further, that part is returned by
 * reference.
 */
#include "content/items/ItemKit.h"

#include "engine/core/Time.h"

namespace vorrkal {
namespace {

class CountTag : public Component {
public:
    CountTag(WorldText& label, std::function<int()> count) : label(label), count(std::move(count)) {}

private:
    void OnStart() override { Refresh(); }
    void OnUpdate() override {
        constexpr int kFramesPerRefresh = 20;
        // At 60 frames a second this asks for the count three times a second, which spares
        // building a string on each frame.
        if (Time::FrameCount() % kFramesPerRefresh == 0) Refresh();
    }
    void Refresh() { label.text = "+" + std::to_string(count()); }

    WorldText& label;
    std::function<int()> count;
};

}  // namespace

void MakeObstacle(Collider& collider) {
    collider.material = kBouncy;
    collider.gameObject.SetLayer(layer::kObstacle);
}

ParticleSystem& AddEffect(GameObject& parent, std::vector<ParticleSettings> layers, const Placement& at,
                          bool isOnDemand) {
    for (ParticleSettings& settings : layers) settings.playsOnEnable = !isOnDemand;
    // `at(0)` throws on an empty list. The other layers become children of the first, so that
    // moving or hiding the first takes them along.
    ParticleSystem& first = AddParticles(parent, "Effect", layers.at(0), at);
    for (const ParticleSettings& settings : std::span(layers).subspan(1))
        AddParticles(first.gameObject, "Layer", settings);
    return first;
}

void LeaveEffect(GameObject& item, std::vector<ParticleSettings> layers, const Placement& at) {
    ParticleSystem& effect = AddEffect(item, std::move(layers), at);
    // Moved out from under the item before it plays, so that hiding the item cannot cut it short.
    effect.transform.SetParent(item.transform.Parent());
    effect.Play();
}

void PlaySound(AudioClip SFXPlayer::*clip) { SFXPlayer::Instance()->PlayClip(SFXPlayer::Instance()->*clip); }

void Bump(Transform& part, float scale) {
    // An earlier bump may still be running and would fight over the scale.
    tween::Kill(part);
    part.SetLocalScale(scale);
    tween::Scale(Lease(part), part, 1, 0.25f).SetEase(Ease::OutBack);
}

WorldText& AddCountTag(GameObject& parent, float height, std::function<int()> count) {
    WorldText& label = kit::AddWorldLabel(parent, "", 2.2f, kUp * height);
    label.facesCamera = true;
    label.gameObject.Add<CountTag>(label, std::move(count));
    return label;
}

Patrol& AddPatrol(GameObject& root, float speed) {
    constexpr int kMostPoints = 8;
    auto& patrol = root.Add<Patrol>();
    patrol.speed = speed;
    for (int i = 0; i < kMostPoints; ++i) patrol.points.emplace_back(root.AddChild("Point").transform);
    return patrol;
}

}  // namespace vorrkal
