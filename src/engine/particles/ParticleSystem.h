#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Random.h"
#include "engine/render/Gradient.h"
#include "engine/render/ParticleShape.h"
#include "engine/render/Renderer.h"

namespace engine {

/// What a particle system emits. Lengths follow the object's scale; times are game seconds.
struct ParticleSettings {
    /// Each particle draws a value of its own from between the two.
    struct Range {
        float min = 0, max = min;
    };

    ParticleShape shape = ParticleShape::Disc;
    int burst = 0;       ///< Emitted as it starts to play.
    float rate = 0;      ///< Emitted each second while it plays.
    float duration = 0;  ///< For how long `rate` lasts; 0 for until it is stopped.
    Range life{0.5f, 0.8f};
    Range size{0.3f, 0.5f};  ///< Diameter.
    Range speed{3, 6};
    Vec3 direction = kUp;       ///< In the object's space.
    float spread = 180;         ///< Degrees away from `direction`; 180 is every way.
    float radius = 0;           ///< Particles start in a ball this big,
    Vec3 box;                   ///< somewhere in a box this big.
    float gravity = 0;          ///< Downwards, in units a second squared.
    float drag = 0;             ///< The rate a second at which speed dies away.
    float spin = 0;             ///< The most degrees a second. With any, particles also start at random angles.
    float stretch = 0;          ///< Draws a particle as long as the way it covers in this many seconds.
    std::vector<Color> colors;  ///< Each particle takes one; white when there are none.
    Gradient colorOverLife;     ///< Multiplies it.
    Curve sizeOverLife{{0.5f, 1}, {1, 0}};  ///< Multiplies the size; time runs from 0 to 1.
    float glow = 0;                         ///< From 0, paint, to 1, added light, which does not show on white.
    bool liesFlat = false;                  ///< Faces up instead of facing the camera.
    bool followsObject = false;             ///< Particles move with the object instead of staying behind.
    bool playsOnEnable = true;
    /// For a UI object: drawn over the whole canvas, on real time, with a unit of 100 canvas pixels.
    bool overCanvas = false;
};

/// Emits particles, which vanish when it is disabled. It never draws on the game's random numbers.
class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(ParticleSettings settings = {}) : settings(std::move(settings)) {}

    ParticleSettings settings;
    Color tint;  ///< Multiplies every particle, also those that are under way.

    /// These three also act on the systems of the object's active descendants. Playing again starts over, and leaves
    /// earlier particles to finish; on an inactive object it does nothing.
    void Play();
    /// Ends the emission only.
    void Stop();
    void Clear();

    /// Emitting, or with particles left.
    bool IsPlaying() const { return isEmitting || !particles.empty(); }
    int ParticleCount() const { return int(particles.size()); }

    void Submit(DrawList& list) const override;
    void SubmitOverCanvas(DrawList& list) const override;

private:
    /// How it began. Where it is now is worked out only when it is drawn.
    struct Particle {
        Vec3 position, velocity;
        Color color;
        double birth;
        float life, size, angle, spin, gravity;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Begin();
    void Emit(int count);
    Vec3 RandomDirection();
    double Now() const;
    void SubmitParticles(DrawList& list) const;
    void SubmitParticle(DrawList& list, const Particle& particle, float age) const;

    std::vector<Particle> particles;
    RandomGenerator random;
    double startTime = 0;
    float owed = 0;  ///< The fraction of a particle that `rate` has yet to emit.
    bool isEmitting = false;
};

}  // namespace engine
