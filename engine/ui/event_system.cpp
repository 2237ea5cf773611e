/*
 * Finds the graphics under a screen point, topmost first. raycastAll sorts the active canvases
 * into drawing order, collect walks each one's tree with parents before children, and the joined
 * list is then reversed.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include "engine/ui/graphic_rect.h"
#include "engine/ui/interface_frame.h"
#include "engine/world.h"
#include "platform/ui/canvas.h"

namespace rc {

namespace {

void collect(GameObject& object, Vector2 at, std::vector<RaycastResult>& drawOrder) {
    // An inactive object ends the walk for its whole subtree.
    if (!object.activeInHierarchy()) return;
    for (const auto& b : object.behaviours()) {
        const auto* g = dynamic_cast<const Graphic*>(b.get());
        if (g && g->enabled() && g->raycastTarget && graphicRect(*g).contains(at)) {
            drawOrder.push_back({&object, object.layer()});
            // One entry per object is enough, however many of its graphics contain the point.
            break;
        }
    }
    for (int i = 0; i < object.transform().childCount(); ++i)
        collect(object.transform().getChild(i)->gameObject(), at, drawOrder);
}

}  // namespace

std::vector<RaycastResult> EventSystem::raycastAll(Vector2 screen) {
    World* world = World::currentOrNull();
    if (!world) return {};
    std::vector<Canvas*> canvases;
    for (Behaviour* b : world->behavioursOf<Canvas>())
        if (b->isActiveAndEnabled()) canvases.push_back(static_cast<Canvas*>(b));
    // The same order as drawing: camera-space interfaces, then overlays by sorting order.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        const bool overlayA = !a->worldCamera, overlayB = !b->worldCamera;
        // Canvases with a worldCamera come before those without, whatever their sortingOrder; the
        // order decides only within a kind, and ties keep the order behavioursOf gave.
        if (overlayA != overlayB) return overlayB;
        return a->sortingOrder < b->sortingOrder;
    });
    std::vector<RaycastResult> drawOrder;
    // Each canvas lays out in its own frame, so the point is read in that frame's points.
    for (Canvas* c : canvases)
        collect(c->gameObject(), InterfaceFrame::of(c->gameObject()).fromScreen(screen), drawOrder);
    std::reverse(drawOrder.begin(), drawOrder.end());
    return drawOrder;
}

}  // namespace rc
