#pragma once
// Delivers the primary pointer's interface events at the start of each frame, right after
// the input system has read the frame's input. A press goes to the handler of the topmost
// element under the pointer: that element's object, or the nearest parent, that carries
// a behaviour other than a canvas, a rectangle (or its narrow placement) or a graphic. Up,
// drag and click go to the same object; the click only when the release is over it too.
// Each behaviour on that object hears the event. Points are the playfield's screen points,
// as input gives them; each canvas reads them in its own frame.

#include "engine/world_system.h"
#include "platform/ui/pointer_event_data.h"

namespace rc {

class World;
class InputSystem;

class PointerRouter : public WorldSystem {
public:
    /// Joins `world`'s systems after `input`; both must outlive this.
    PointerRouter(World& world, InputSystem& input);
    ~PointerRouter() override;
    PointerRouter(const PointerRouter&) = delete;
    PointerRouter& operator=(const PointerRouter&) = delete;

    void beginFrame() override;

private:
    void press(Vector2 at);
    void release(Vector2 at);
    void drag(Vector2 at);

    World& world_;
    InputSystem& input_;
    Ref<GameObject> pressed_;
    PointerEventData data_;
};

}  // namespace rc
