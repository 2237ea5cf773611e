/*
 * Registers the Text class together with the function that draws it. When called for a Text, that
 * function passes its string, style, rectangle and alignment to the output as one item, or nothing
 * if the string is empty.
 */
#include "platform/ui/text.h"

#include "engine/render/emitters.h"
#include "engine/ui/graphic_rect.h"
#include "platform/engine/reflection.h"

namespace rc {

namespace {

void emit(const Behaviour& b, EmitContext& ctx) {
    const auto& t = static_cast<const Text&>(b);
    if (t.text.empty()) return;
    const Rect r = graphicRect(t);
    // Left is -1 and right is 1; any other string gives 0.
    const int align = t.alignment == "left" ? -1 : t.alignment == "right" ? 1 : 0;
    ctx.out.text(
        {t.text, static_cast<float>(t.fontSize), graphicColor(t), t.bold, r.min, r.size, align});
}

// One initializer does both steps in order, and the emitter is added only if registerClass gives a
// true result.
const bool registered = registerClass<Text>("Text",
                                            [](ClassBuilder<Text>& c) {
                                                graphicFields(c);
                                                c.field("text", &Text::text)
                                                    .field("fontSize", &Text::fontSize)
                                                    .field("alignment", &Text::alignment)
                                                    .field("bold", &Text::bold);
                                            }) &&
                        addEmitter(typeid(Text), &emit);

}  // namespace

}  // namespace rc
