#pragma once
// The names of platform/ui.h's components and event data, for a header that only points at
// them, holds a Ref to them or takes them as parameters.

namespace rc {

class Button;
class Canvas;
class Graphic;
class Image;
class RectTransform;
class Selectable;
class Slider;
class Text;
struct PointerEventData;

}  // namespace rc
