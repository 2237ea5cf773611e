/*
 * Loads the table of named web addresses and answers lookups by name. Links::url reads the current
 * file on its first call and keeps the result in a shared source; useFile swaps the file and drops
 * the kept table, so the next lookup reads again.
 */
#include "engine/device/link_config.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/content/content_files.h"
#include "engine/content_dir.h"
#include "engine/device/url_check.h"
#include "platform/device/links.h"
#include "platform/engine/log.h"

namespace rc {
namespace {

struct LinkSource {
    std::filesystem::path file = contentDir() / "config/links.json";
    // Empty means not read yet. A failed read stores an empty table instead, so its errors are
    // logged once and not at each lookup.
    std::optional<LinkConfig> table;
};

LinkSource& source() {
    static LinkSource s;
    return s;
}

}  // namespace

LinkConfig LinkConfig::read(const std::filesystem::path& file, const std::string& label,
                            ContentErrors& errors) {
    // Compared at the end to tell this file's errors from those the caller already had.
    const auto before = errors.size();
    const auto json = readJsonFile(file, label, errors);
    if (!json) return {};
    if (!json->is_object() || !json->contains("links") || !(*json)["links"].is_object()) {
        errors.push_back({label, "", "needs an object \"links\" of names and addresses"});
        return {};
    }
    LinkConfig config;
    for (const auto& [name, value] : (*json)["links"].items()) {
        const std::string where = "/links/" + name;
        if (!value.is_string()) {
            errors.push_back({label, where, "the address must be a text"});
            // Going on after a bad entry reports all of them in one pass, though one is enough to
            // reject the table: three links with one refused yield none.
            continue;
        }
        const auto address = value.get<std::string>();
        if (const auto refusal = urlRefusal(address)) {
            errors.push_back({label, where, *refusal});
            continue;
        }
        config.urls_.emplace(name, address);
    }
    return errors.size() == before ? config : LinkConfig{};
}

const std::string* LinkConfig::find(std::string_view name) const {
    // The map's transparent std::less<> lets a string_view be looked up without building a string.
    const auto it = urls_.find(name);
    return it == urls_.end() ? nullptr : &it->second;
}

void LinkConfig::useFile(std::filesystem::path file) {
    source().file = std::move(file);
    source().table.reset();
}

std::string Links::url(std::string_view name) {
    auto& s = source();
    if (!s.table) {
        ContentErrors errors;
        s.table = LinkConfig::read(s.file, s.file.string(), errors);
        for (const auto& e : errors) log::error(e.text());
    }
    if (const std::string* found = s.table->find(name)) return *found;
    log::error("no web address is configured under \"" + std::string(name) + "\"");
    // Callers get an empty text for an unknown name, and each such lookup logs an error.
    return {};
}

}  // namespace rc
