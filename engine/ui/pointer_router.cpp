/*
 * Turns the primary button's edges and the pointer's movement into down, drag, up and click calls
 * on behaviours. A press picks the handler and starts a fresh event record; drags and the release
 * update that same record and go to the object kept from the press, wherever the pointer has moved
 * since. The world calls beginFrame ahead of starts and updates, from construction until the
 * destructor leaves its systems.
 */
#include "engine/ui/pointer_router.h"

#include "engine/guarded_call.h"
#include "engine/input/input_system.h"
#include "engine/ui/pointer_target.h"
#include "engine/world.h"
#include "platform/ui/canvas.h"

namespace rc {

namespace {

Camera* cameraOf(GameObject* object) {
    const auto* canvas = object ? object->getComponentInParent<Canvas>() : nullptr;
    return canvas && canvas->worldCamera ? canvas->worldCamera.get() : nullptr;
}

template <class Hook>
void send(GameObject* object, const char* what, Hook hook, const PointerEventData& data) {
    if (!object) return;
    // Handlers may add behaviours to the object; they hear only the next event.
    const auto behaviours = object->behaviours();
    for (const auto& b : behaviours) {
        // Tested just before each call, because an earlier handler of the same event may have
        // disabled this behaviour.
        if (!b->isActiveAndEnabled()) continue;
        guardedCall(*b, what, [&] { ((*b).*hook)(data); });
    }
}

}  // namespace

PointerRouter::PointerRouter(World& world, InputSystem& input) : world_(world), input_(input) {
    world_.addSystem(*this);
}

PointerRouter::~PointerRouter() {
    world_.removeSystem(*this);
}

void PointerRouter::beginFrame() {
    // A release and the next press may fall in one frame (taps in following frames).
    const auto& edges = input_.primaryEdges();
    for (const auto& edge : edges) {
        if (edge.down)
            press(edge.at);
        else
            release(edge.at);
    }
    // A frame with an edge sends no drag. Its movement is not lost: data_.position changes only
    // when an event is prepared, so the next delta covers it.
    if (edges.empty() && input_.button(0) && input_.pointerDelta() != Vector2{0})
        drag(input_.pointer());
}

void PointerRouter::press(Vector2 at) {
    GameObject* hit = topmostHitAt(at);
    GameObject* handler = pointerHandlerOf(hit);
    pressed_ = handler ? Ref<GameObject>(handler) : Ref<GameObject>();
    data_ = {};
    data_.position = data_.pressPosition = at;
    data_.pointerPress = handler;
    data_.pointerCurrentRaycast = hit;
    data_.pressEventCamera = cameraOf(hit);
    send(handler, "onPointerDown", &Behaviour::onPointerDown, data_);
}

void PointerRouter::drag(Vector2 at) {
    if (!pressed_) return;
    data_.delta = at - data_.position;
    data_.position = at;
    data_.pointerCurrentRaycast = topmostHitAt(at);
    send(pressed_.get(), "onDrag", &Behaviour::onDrag, data_);
}

void PointerRouter::release(Vector2 at) {
    if (!pressed_) return;
    GameObject* object = pressed_.get();
    pressed_ = {};
    data_.delta = at - data_.position;
    data_.position = at;
    data_.pointerCurrentRaycast = topmostHitAt(at);
    send(object, "onPointerUp", &Behaviour::onPointerUp, data_);
    // The handlers are compared, not the graphics hit: pressing a button's label and releasing on
    // its icon still clicks the button.
    if (pointerHandlerOf(data_.pointerCurrentRaycast) == object)
        send(object, "onPointerClick", &Behaviour::onPointerClick, data_);
}

}  // namespace rc
