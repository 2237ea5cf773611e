/*
 * Registers the Canvas class and its fields by name, as a side effect of initialising a file-local
 * constant.
 */
#include "platform/ui/canvas.h"

#include "platform/engine/reflection.h"

namespace rc {

namespace {
const bool registered = registerClass<Canvas>("Canvas", [](ClassBuilder<Canvas>& c) {
    c.field("worldCamera", &Canvas::worldCamera)
        .field("sortingOrder", &Canvas::sortingOrder)
        .field("followsPlayfield", &Canvas::followsPlayfield);
});
}  // namespace

}  // namespace rc
