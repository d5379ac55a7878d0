#pragma once

namespace engine {

/// Real seconds in a logic frame. Rules count frames, so it never varies.
inline constexpr float kFrameSeconds = 1.f / 60;
/// Game seconds in a physics step.
inline constexpr float kPhysicsStepSeconds = 0.02f;
/// Seconds by which a wait may end early, so that rounding never costs it a whole frame.
inline constexpr double kTimeTolerance = 1e-5;

/// The running application's clocks. Game time follows the time scale; real time does not.
struct Time {
    /// Game seconds since the last frame; inside a physics step, that step's length.
    static float Delta();
    static float RealDelta() { return kFrameSeconds; }
    /// Seconds since the application started.
    static double Now();
    static double RealNow();
    static int FrameCount();

    static float Scale();
    /// Takes effect with the next frame. Negative values count as 0.
    static void SetScale(float scale);
    /// How far game time has run past the last physics step, from 0 to 1 steps.
    static float StepFraction();
};

}  // namespace engine
