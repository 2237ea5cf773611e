#pragma once
// The names of platform/engine.h's classes, for a header that only points at them, holds
// them by reference or names them in a declaration. Holding a Ref<T> needs
// platform/engine/object.h (which every behaviour's header has through its base).

namespace rc {

class Object;
class GameObject;
class Behaviour;
class Transform;
class ClassInfo;
class Routine;
struct RoutineHandle;
struct Color;
template <class T>
class Ref;
template <class C>
class ClassBuilder;

}  // namespace rc
