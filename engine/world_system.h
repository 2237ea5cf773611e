#pragma once
// A part of the engine that takes a turn at fixed points of the frame
// (input, physics, drawing) and hears about objects leaving the scene.

namespace rc {

class GameObject;

class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    /// Start of the frame: gather input and window events.
    virtual void beginFrame() {}
    /// One fixed physics step of `dt` seconds, after the behaviours' fixed updates.
    virtual void fixedStep(float /*dt*/) {}
    /// After the behaviours' lateUpdate, before drawing: animation and audio.
    virtual void afterUpdate() {}
    /// Drawing, after the after-frame updates.
    virtual void draw() {}
    /// `object` is about to be destroyed (end of frame or scene unload).
    virtual void objectDestroyed(GameObject& /*object*/) {}
};

}  // namespace rc
