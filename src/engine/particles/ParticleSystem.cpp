/*
 * Emits particles by burst and by rate, and draws them from a formula instead of moving them each
 * frame. `Begin` starts the clock and sets how many particles are owed; the late update removes
 * the expired ones and emits the whole part of that debt. Each particle keeps only its state at
 * birth, from which `SubmitParticle` works out its place, size and colour for the present age.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Application.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr float kCanvasPixelsPerUnit = 100;

// Seeds the systems one after another from the application's seed option.
struct ParticleSeeds {
    RandomGenerator random{App().Options().seed};
};

}  // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>())
        if (system->IsActiveAndEnabled()) system->Begin();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->isEmitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->particles.clear();
}

// With a generator of its own, a system's results do not depend on how many values the others
// draw.
void ParticleSystem::OnCreate() { random = RandomGenerator(App().Service<ParticleSeeds>().random.Bits()); }

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (settings.playsOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    isEmitting = false;
    particles.clear();
}

// The burst waits for the late update, since an effect is often put in its place just after it is switched on.
void ParticleSystem::Begin() {
    isEmitting = true;
    startTime = Now();
    // Replaces what was owed, so a fraction left from an earlier run is not carried into this one.
    owed = float(settings.burst);
}

void ParticleSystem::OnLateUpdate() {
    if (!IsPlaying()) return;
    const double now = Now();
    // Also runs after the emission has ended, so that `IsPlaying` turns false once the last
    // particle has expired.
    std::erase_if(particles, [&](const Particle& particle) { return now - particle.birth >= particle.life; });
    if (!isEmitting) return;
    // At a rate of 25 and frames of 0.1 seconds, 2.5 are owed: two are emitted, 0.5 is carried
    // over and the next frame emits three.
    owed += settings.rate * (settings.overCanvas ? Time::RealDelta() : Time::Delta());
    Emit(FloorToInt(owed));
    owed -= std::floor(owed);
    // Checked after emitting, so even a very short duration emits once. Without a duration, a
    // system with only a burst ends here on its first update, while one with a rate goes on until
    // it is stopped.
    isEmitting = settings.duration > 0 ? now - startTime < settings.duration : settings.rate > 0 || settings.burst == 0;
}

// Births and ages must come from the same clock, so `overCanvas` should not change while particles
// are alive.
double ParticleSystem::Now() const { return settings.overCanvas ? Time::RealNow() : Time::Now(); }

Vec3 ParticleSystem::RandomDirection() {
    // Equal steps in height cover equal areas of a sphere, so this fills the cone evenly instead
    // of crowding its middle. A spread of 180 gives heights from -1 to 1, the whole sphere; 0
    // leaves only the direction itself.
    const float height = random.Range(std::cos(Radians(settings.spread)), 1.f), turn = random.Range(0.f, 2 * kPi);
    // Rounding could push the difference just below 0, whose root is not a number.
    const float across = std::sqrt(std::max(1 - height * height, 0.f));
    return FromToRotation(kUp, settings.direction) * Vec3{across * std::cos(turn), height, across * std::sin(turn)};
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    const auto draw = [&](ParticleSettings::Range range) { return random.Range(range.min, range.max); };
    const float unit = settings.overCanvas ? kCanvasPixelsPerUnit : 1;
    // Size and gravity are plain numbers that the matrix below does not reach, so they take the
    // object's scale here, measured on its first axis. Particles that follow the object stay in
    // its space and are scaled when drawn.
    const float scale = unit * (settings.followsObject ? 1 : Length(transform.LocalToWorld()[0]));
    const Mat4 space = settings.followsObject ? Mat4{1} : transform.LocalToWorld();
    for (int i = 0; i < count; ++i) {
        // Centred on the object: a box 4 wide reaches 2 to either side. The ball is added on top.
        const Vec3 inBox = (Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * settings.box;
        const Vec3 start = inBox + random.InsideUnitSphere() * settings.radius;
        const Vec3 direction = RandomDirection();
        // The 1 lets the matrix add the object's position; the 0 below only turns and scales the
        // velocity. Braces evaluate in the order written, so reordering the draws changes what a
        // seed produces.
        particles.push_back({.position = space * Vec4(start * unit, 1),
                             .velocity = space * Vec4(direction * draw(settings.speed) * unit, 0),
                             .color = settings.colors.empty() ? Color{} : random.Pick(settings.colors),
                             .birth = Now(),
                             .life = draw(settings.life),
                             .size = draw(settings.size) * scale,
                             .angle = settings.spin != 0 ? random.Range(0.f, 360.f) : 0,
                             .spin = random.Range(-settings.spin, settings.spin),
                             .gravity = settings.gravity * scale});
    }
}

// The two submit methods exclude each other, so a system is drawn in one pass only.
void ParticleSystem::Submit(DrawList& list) const {
    if (!settings.overCanvas) SubmitParticles(list);
}

void ParticleSystem::SubmitOverCanvas(DrawList& list) const {
    if (settings.overCanvas) SubmitParticles(list);
}

void ParticleSystem::SubmitParticles(DrawList& list) const {
    const double now = Now();
    for (const Particle& particle : particles) SubmitParticle(list, particle, float(now - particle.birth));
}

void ParticleSystem::SubmitParticle(DrawList& list, const Particle& particle, float age) const {
    // The exact path under constant gravity and linear drag; a trace of drag saves a second formula.
    const float drag = std::max(settings.drag, 0.05f), kept = std::exp(-drag * age);
    // The velocity at which drag balances gravity: gravity 10 with drag 2 settles at 5 downwards.
    const Vec3 terminal = -kUp * particle.gravity / drag;
    // At age 0 `kept` is 1, which leaves the starting position; later only the steady fall
    // remains.
    Vec3 position = particle.position + terminal * age + (particle.velocity - terminal) * (1 - kept) / drag;
    Vec3 velocity = terminal + (particle.velocity - terminal) * kept;
    const float progress = age / particle.life;
    float radius = particle.size / 2 * (settings.sizeOverLife.IsEmpty() ? 1 : settings.sizeOverLife.Evaluate(progress));
    if (settings.followsObject) {
        const Mat4& space = transform.LocalToWorld();
        position = space * Vec4(position, 1);
        velocity = space * Vec4(velocity, 0);
        radius *= Length(space[0]);
    }

    const CameraView& view = list.View();
    // The bound includes the streak, so that a fast particle is not dropped while its end may
    // still be in view.
    if (!view.Sees(position, radius + Length(velocity) * settings.stretch, gameObject.Layer())) return;
    const Vec3 planeX = settings.liesFlat ? kRight : view.right, planeY = settings.liesFlat ? kForward : view.up;
    // Only movement within the drawing plane counts, so a particle flying straight at the camera
    // shows no streak.
    const Vec2 streak = Vec2{glm::dot(velocity, planeX), glm::dot(velocity, planeY)} * settings.stretch;
    // A stretched particle points along its movement, and its own angle and spin are ignored.
    const float angle =
        settings.stretch > 0 ? std::atan2(streak.y, streak.x) : Radians(particle.angle + particle.spin * age);
    const Vec3 right = planeX * std::cos(angle) + planeY * std::sin(angle);
    const Vec3 up = planeY * std::cos(angle) - planeX * std::sin(angle);
    const bool tumbles = settings.shape == ParticleShape::Paper || settings.shape == ParticleShape::Coin;
    // The streak adds half its length at each end: radius 0.1 and streak 0.6 give a half length of
    // 0.4. Paper and coins also vary in height between 0.2 and 1 times the radius, which looks
    // like turning over.
    list.AddParticle(position, right * (radius + glm::length(streak) / 2),
                     up * radius * (tumbles ? 0.6f + 0.4f * std::cos(angle * 3) : 1),
                     particle.color * settings.colorOverLife.Evaluate(progress) * tint, settings.shape, settings.glow);
}

}  // namespace engine
