#pragma once
// The engine's clocks. Every behaviour takes its time from here, so that the
// time scale pauses everything it should. All values are in seconds.

namespace rc::Time {

/// Scaled duration of the current frame (frame step × time scale).
float deltaTime();
/// Duration of the current frame regardless of the time scale. Headless: always 1/60.
float unscaledDeltaTime();
/// The fixed physics step: 0.02 s of scaled time.
float fixedDeltaTime();
/// Scaled time since the app started, as of the start of this frame.
double time();
/// Unscaled time since the app started, as of the start of this frame.
double unscaledTime();
/// Scaled time since the active scene was loaded.
double timeSinceLevelLoad();
/// Real time since the app started. Headless it advances by the fixed frame step, so
/// runs stay deterministic.
double realtimeSinceStartup();
/// Frames started since the app started; the first frame is 1.
long frameCount();

float timeScale();
/// 0 stops scaled time, physics and scaled waits; 1 is normal speed. Negative values are
/// clamped to 0.
void setTimeScale(float scale);

}  // namespace rc::Time
