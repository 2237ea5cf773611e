#pragma once
// Every key that the game saves, with the one type it is saved as: what a tester's preset
// and any other outside list of saved values is checked against.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rc::keys {

enum class KeyType { Int, Float, Text };

/// The type of `key`; nullopt for a key the game does not save.
std::optional<KeyType> typeOf(std::string_view key);
/// Every key the game saves, in a fixed order.
const std::vector<std::string>& all();

}  // namespace rc::keys
