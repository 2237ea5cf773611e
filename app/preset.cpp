/*
 * Loads a preset in two steps, so that a refused file changes nothing in the store. readPreset
 * checks the size and the JSON, then turns each entry into a value of its key's type, stopping at
 * the first problem with a text that says why. applyPreset does the writing and checks nothing
 * itself, so it relies on values that came through readPreset.
 */
#include "app/preset.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "level/key_list.h"
#include "platform/device.h"

namespace rc::app {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A preset is a hand-written list of keys; anything larger is not one.
constexpr std::uintmax_t largestPreset = 1 << 20;

std::variant<PresetValue, std::string> valueFor(const std::string& key, const json& value) {
    const auto type = keys::typeOf(key);
    if (!type) return "\"" + key + "\" is not a key the game saves";
    switch (*type) {
        case keys::KeyType::Int:
            // The type test comes first because get throws on a value that is not a number. 3.0 is
            // refused as it is not a JSON integer, and 2147483648 as it is one above the 32-bit
            // maximum.
            if (!value.is_number_integer() ||
                value.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
                value.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max())
                return "\"" + key + "\" needs a whole number of 32 bits";
            return PresetValue{key, static_cast<std::int32_t>(value.get<std::int64_t>())};
        case keys::KeyType::Float:
            // The range is compared as a double, before narrowing: 1e39 is finite as a double but
            // beyond the largest float, about 3.4e38. A whole number such as 5 is accepted.
            if (!value.is_number() || !std::isfinite(value.get<double>()) ||
                std::abs(value.get<double>()) > std::numeric_limits<float>::max())
                return "\"" + key + "\" needs a finite number";
            return PresetValue{key, value.get<float>()};
        case keys::KeyType::Text:
            if (!value.is_string()) return "\"" + key + "\" needs a text";
            return PresetValue{key, value.get<std::string>()};
    }
    return "\"" + key + "\" has no known type";
}

std::variant<json, std::string> readObject(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return std::string("not a readable file");
    // When the size cannot be read, file_size returns the largest uintmax_t, so that case is
    // refused here too.
    if (fs::file_size(file, error) > largestPreset) return std::string("larger than 1 MB");
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The false turns exceptions off; malformed text then gives a discarded value, tested below.
    json doc = json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        return std::string("expected a JSON object of saved keys and values");
    return doc;
}

}  // namespace

std::variant<std::vector<PresetValue>, std::string> readPreset(const fs::path& file) {
    const std::string where = file.string() + ": ";
    auto doc = readObject(file);
    if (auto* problem = std::get_if<std::string>(&doc)) return where + *problem;
    std::vector<PresetValue> values;
    for (const auto& [key, value] : std::get<json>(doc).items()) {
        auto read = valueFor(key, value);
        if (auto* problem = std::get_if<std::string>(&read)) return where + *problem;
        values.push_back(std::get<PresetValue>(std::move(read)));
    }
    return values;
}

void applyPreset(const std::vector<PresetValue>& values) {
    for (const PresetValue& preset : values) {
        // The alternative held was picked by valueFor from the key's type, so it also picks the
        // matching setter.
        if (const auto* whole = std::get_if<std::int32_t>(&preset.value))
            SaveStore::setInt(preset.key, *whole);
        else if (const auto* number = std::get_if<float>(&preset.value))
            SaveStore::setFloat(preset.key, *number);
        else
            SaveStore::setString(preset.key, std::get<std::string>(preset.value));
    }
}

}  // namespace rc::app
