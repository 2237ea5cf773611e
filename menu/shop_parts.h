#pragma once
// Small steps the shop's handlers share: showing, recolouring and animating the objects of
// its lists, where an entry the scene leaves out is skipped.

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/ui_fwd.h"

namespace rc::shop_parts {

inline constexpr Color highlight{0.9339623f, 0.9218912f, 0.1365699f, 1};
inline constexpr Color plain{1, 1, 1, 1};
inline constexpr Color dimmed{1, 1, 1, 0.5f};

void show(const Ref<GameObject>& object, bool shown);
void show(const Ref<Image>& image, bool shown);
/// Entry `i` of `list`, when the list has it.
void showAt(const std::vector<Ref<GameObject>>& list, std::size_t i, bool shown);
void showAll(const std::vector<Ref<GameObject>>& list, bool shown);
void paint(const Ref<Image>& image, Color color);
/// Enables or disables the animator of `object`, when it has one.
void animate(const Ref<GameObject>& object, bool enabled);
void interactable(const std::vector<Ref<Button>>& buttons, std::size_t i, bool on);
bool isOne(std::string_view key);
/// The view or purchase event of the shop: one parameter "index".
void sendIndexed(const std::string& name, int index);

/// A number already checked to be at least 0, as a list position.
inline std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

template <class T>
const Ref<T>* entry(const std::vector<Ref<T>>& list, std::size_t i) {
    return i < list.size() ? &list[i] : nullptr;
}

}  // namespace rc::shop_parts
