#pragma once
// A play-tester's preset: saved keys and values written into the store before the first
// scene, so that a run can start with a given balance, unlocked levels or a tampered value.

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace rc::app {

struct PresetValue {
    std::string key;
    std::variant<std::int32_t, float, std::string> value;
};

/// The preset read from `file`, or the reason it is refused (naming the file and the key).
/// The file is a JSON object of keys the game saves, each with a value of the key's type: a
/// whole number for an int key, a finite number for a float key, a text for a text key.
std::variant<std::vector<PresetValue>, std::string> readPreset(const std::filesystem::path& file);

/// Writes every value into the saved state.
void applyPreset(const std::vector<PresetValue>& values);

}  // namespace rc::app
