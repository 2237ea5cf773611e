#pragma once
// Fuzz bytes read as saved values under every key of the game's key list (any type under
// any key): which scene to play, then a run of writes, each a key, a type and a value.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rc::fuzz {

struct StoreWrite {
    std::string key;
    std::variant<std::int32_t, float, std::string> value;
    /// Writes the value into the installed save store.
    void apply() const;
};

struct StoreWrites {
    std::size_t scene = 0;  ///< Picks one of the scenes that have a file.
    std::vector<StoreWrite> values;
};

StoreWrites storeWrites(std::string_view bytes);

}  // namespace rc::fuzz
