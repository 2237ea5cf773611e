#pragma once
// The persistent key-value store that holds all of the game's lasting state.
//
// Keys are case-sensitive texts; values are 32-bit integers, 32-bit floats or
// texts, each key used with one type. Reads are served from memory; a write is
// in the store's file before it returns, so a crash right after loses nothing.
// Every key the game uses is spelled once, in level/save_keys.h.

#include <cstdint>
#include <string>
#include <string_view>

namespace rc::SaveStore {

/// The integer under `key`; `fallback` when absent or stored with another type.
std::int32_t getInt(std::string_view key, std::int32_t fallback = 0);
void setInt(std::string_view key, std::int32_t value);

/// The float under `key`; `fallback` when absent or stored with another type.
float getFloat(std::string_view key, float fallback = 0.0f);
void setFloat(std::string_view key, float value);

/// The text under `key`; `fallback` when absent or stored with another type.
std::string getString(std::string_view key, std::string_view fallback = {});
void setString(std::string_view key, std::string_view value);

/// Whether `key` holds a value of any type.
bool hasKey(std::string_view key);

/// Writes made while a group lives reach the store's file together when the outermost group
/// ends: all of them or, when the disk refuses one, none (every value still holds for the
/// run). For writes that belong together: a level's completion, stars and coins; a purchase
/// and its price. Reads see each value at once, as always.
class WriteGroup {
public:
    WriteGroup();
    /// Ends the group unless `end` did.
    ~WriteGroup();
    /// Ends the group now and says whether its writes reached the file: false only when the
    /// outermost group's writes were refused; true for a nested group and for a store that
    /// keeps nothing on file.
    bool end();
    WriteGroup(const WriteGroup&) = delete;
    WriteGroup& operator=(const WriteGroup&) = delete;

private:
    bool ended_ = false;
};

}  // namespace rc::SaveStore
