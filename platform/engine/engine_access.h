#pragma once
// The engine's one way into the private state of platform classes. A platform class that
// the engine must reach into befriends this class and nothing else; it is defined in
// engine/engine_access.h, out of the game's reach, and the game has no use for it.

namespace rc {

class EngineAccess;

}  // namespace rc
