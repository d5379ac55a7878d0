#pragma once

#include "content/items/ItemKit.h"
#include "engine/animation/Animator.h"
#include "level/items/forces/ButtonTrigger.h"

namespace vorrkal {

// What the items that lie flat on the road, and the answers they give to a swarm, are made with.

using Pieces = std::vector<mesh::Piece>;

/// An outline laid on the road, its y along +Z. It reaches from just below the road up to `height`.
mesh::Piece Slab(const std::vector<Vec2>& outline, float height, Color color = {});
/// A closed, wavy oval.
std::vector<Vec2> PuddleOutline(Vec2 size);
/// Calls `place` with that many rotations about the upright, evenly spaced.
void Around(int count, const std::function<void(Quat turn, float degrees)>& place);

/// A round sign on a post, so that a flat item can be told from afar. `icon` is the name of an icon file.
Transform& AddSign(GameObject& parent, const std::string& icon, Color color, Vec3 position);

/// Turns it for ever about its own axes.
void KeepTurning(GameObject& part, Vec3 axis, float secondsPerTurn);
/// Has it swell and shrink for ever.
void KeepBreathing(GameObject& part, Vec3 swollen, float seconds);

/// A sound and an effect that play at most a few times a second, however many balls come.
class Cue : public Component {
public:
    explicit Cue(AudioClip SFXPlayer::*clip) : clip(clip) {}
    /// False when it is too soon after the last time.
    bool Play(Vec3 position);

    Ref<ParticleSystem> effect;

private:
    AudioClip SFXPlayer::*clip;
    double lastPlayed = -1;
};

Cue& AddCue(GameObject& parent, AudioClip SFXPlayer::*clip, std::vector<ParticleSettings> layers = {});
/// One that plays where rolling balls enter the trigger.
void AddEntryCue(Collider& trigger, GameObject& root, AudioClip SFXPlayer::*clip, std::vector<ParticleSettings> layers);

/// A little haze, through which the balls can still be seen.
ParticleSettings Dust(Color color);
/// An effect for the pool, which takes it back by itself.
Template PooledEffect(std::string name, std::vector<ParticleSettings> layers, float seconds = 1);

/// A surface that balls only find by their ground ray.
void MakeRideable(Collider& collider);
/// Makes `root` a round button in the road.
FloorButton AddFloorButton(GameObject& root, Color color);

}  // namespace vorrkal
