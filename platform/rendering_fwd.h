#pragma once
// The names of platform/rendering.h's components, for a header that only points at them or
// holds a Ref to them.

namespace rc {

class Camera;
class Drawable;
class LineRenderer;
class MeshRenderer;
class ShapeRenderer;
class SpriteRenderer;

}  // namespace rc
