#pragma once
// How each drawing behaviour class turns itself into triangles and texts; each class's
// .cpp adds its own emitter beside its registration.

#include <typeindex>

#include "engine/render/art_library.h"
#include "platform/engine/behaviour.h"

namespace rc {

struct EmitContext {
    DrawList& out;
    ArtLibrary& art;
};

using Emitter = void (*)(const Behaviour&, EmitContext&);

/// Returns true so that the call can initialise a namespace-scope constant.
bool addEmitter(std::type_index type, Emitter emitter);
/// The emitter of `b`'s class; nullptr when it draws nothing.
Emitter emitterFor(const Behaviour& b);

}  // namespace rc
