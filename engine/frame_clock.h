/*
 * Adds one frame's step to the running totals, keeping scaled game time apart from unscaled and
 * real time.
 */
#pragma once
// The clocks behind rc::Time.

namespace rc {

struct FrameClock {
    static constexpr float fixedStep = 0.02f;
    static constexpr float headlessStep = 1.0f / 60.0f;
    static constexpr float longestStep = 1.0f / 3.0f;

    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double sinceLevelLoad = 0;
    double realtime = 0;
    long frame = 0;
    float timeScale = 1;
    double physicsAccumulator = 0;

    void advance(float unscaledDt, double realDt) {
        ++frame;
        unscaledDeltaTime = unscaledDt;
        // With timeScale 0.5, a step of 0.02 adds 0.01 to the scaled totals and 0.02 to
        // unscaledTime.
        deltaTime = unscaledDt * timeScale;
        time += deltaTime;
        unscaledTime += unscaledDt;
        sinceLevelLoad += deltaTime;
        realtime += realDt;
        physicsAccumulator += deltaTime;
    }
};

}  // namespace rc
