/*
 * Turns a file on disk into a JSON document that content readers can walk, or into an error.
 * readJsonFile() chains readText(), which bounds the size, and parseJson(), which measures the
 * nesting on the raw text, parses it and then checks the values. The depth test has to come before
 * the parse, and the value test needs the parsed document. A failure at one step ends the chain
 * with nullopt, so a caller never gets a partly valid document.
 */
#include "engine/content/content_files.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <vector>

namespace rc {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// One hostile file must not flood the log: past this many, the rest go unreported.
constexpr std::size_t maxErrorsPerFile = 10;
// An exception's message can quote a whole token of the input.
constexpr std::size_t maxQuoted = 160;

std::string clipped(std::string text) {
    if (text.size() > maxQuoted) text = text.substr(0, maxQuoted) + "…";
    return text;
}

// The parser keeps its nesting on the heap, but every walk of ours over a document
// recurses; measuring the depth on the text refuses a deep file before any of that.
std::optional<std::size_t> tooDeepAt(std::string_view text) {
    // Brackets count outside strings only; the 64th level passes and the 65th returns its byte
    // offset. Unbalanced text is left to the parser.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skipping the escaped character keeps \" from ending the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') inString = true;
        if (c == '[' || c == '{') {
            if (++depth > maxJsonDepth) return i;
        }
        if (c == ']' || c == '}') --depth;
    }
    return std::nullopt;
}

bool fitsFloat(const json& number) {
    // Integers pass unchecked, since the largest 64-bit one, about 1.8e19, is far below the float
    // limit of about 3.4e38. 1e39 is still a finite double, so it takes the comparison below to
    // refuse it.
    if (!number.is_number_float()) return true;
    const double value = number.get<double>();
    return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
}

// Escapes a key for a JSON pointer: "a/b~c" becomes "a~1b~0c", so its slash isn't taken for a step
// in the path.
std::string escapedKey(const std::string& key) {
    std::string out;
    for (const char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

// Walks the whole document with a stack of its own, refusing values no reader can use.
void checkValues(const json& doc, const std::string& file, ContentErrors& errors) {
    std::vector<std::pair<const json*, std::string>> todo{{&doc, ""}};
    // `errors` may already hold entries of other files, so the cap counts from here.
    const std::size_t before = errors.size();
    const auto fail = [&](const std::string& where, std::string message) {
        if (errors.size() - before < maxErrorsPerFile)
            errors.push_back({file, where, std::move(message)});
    };
    while (!todo.empty()) {
        // Moved out before the pop, because the pushes below may reallocate the stack. Taking from
        // the back means that of two bad siblings the later one is reported first.
        const auto [value, where] = std::move(todo.back());
        todo.pop_back();
        if (value->is_number() && !fitsFloat(*value))
            fail(where, "a number beyond the range of a float");
        if (value->is_string() && value->get_ref<const std::string&>().size() > maxJsonText)
            fail(where, "a text longer than " + std::to_string(maxJsonText) + " bytes");
        if (value->is_array())
            for (std::size_t i = 0; i < value->size(); ++i)
                todo.emplace_back(&(*value)[i], where + "/" + std::to_string(i));
        if (!value->is_object()) continue;
        for (const auto& [key, member] : value->items()) {
            if (key.size() > maxJsonText) {
                fail(where, "a key longer than " + std::to_string(maxJsonText) + " bytes");
                // The member under such a key is not visited, since its path would carry the
                // oversized key.
                continue;
            }
            todo.emplace_back(&member, where + "/" + escapedKey(key));
        }
    }
}

}  // namespace

// The two dots are looked for anywhere, not just as a whole path step, so "a..b.png" is refused as
// well as "../a.png".
bool isContentPath(std::string_view path) {
    return !path.empty() && path.front() != '/' && path.find("..") == std::string_view::npos &&
           path.find('\\') == std::string_view::npos;
}

std::optional<std::string> readText(const fs::path& file, std::string* why,
                                    std::uintmax_t maxBytes) {
    const auto refuse = [&](std::string reason) -> std::optional<std::string> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    std::error_code error;
    const auto status = fs::status(file, error);
    if (error || !fs::exists(status)) return refuse("it does not exist");
    if (!fs::is_regular_file(status)) return refuse("it is not a regular file");
    const auto size = fs::file_size(file, error);
    if (error) return refuse("its size cannot be read");
    if (size > maxBytes) return refuse("it is larger than " + std::to_string(maxBytes) + " bytes");
    std::ifstream in(file, std::ios::binary);
    if (!in) return refuse("it cannot be opened");
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file cut short after its size was taken yields just the bytes read.
    text.resize(static_cast<std::size_t>(in.gcount()));
    // A file that grows while it is read is taken up to the limit, never beyond.
    for (char c = 0; in.get(c);) {
        if (text.size() >= maxBytes) return refuse("it grew beyond the size limit while read");
        text.push_back(c);
    }
    return text;
}

std::optional<json> parseJson(std::string_view text, const std::string& file,
                              ContentErrors& errors) {
    if (const auto at = tooDeepAt(text)) {
        errors.push_back({file, "",
                          "nested deeper than " + std::to_string(maxJsonDepth) +
                              " levels (at byte " + std::to_string(*at) + ")"});
        return std::nullopt;
    }
    json doc;
    // 1e400 overflows even a double, so the parser throws on it and it is reported here, not by
    // checkValues().
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {
        errors.push_back({file, "", "is not valid JSON: " + clipped(e.what())});
        return std::nullopt;
    }
    const std::size_t before = errors.size();
    checkValues(doc, file, errors);
    // One bad value refuses the whole document, though the walk goes on first to report several at
    // once.
    if (errors.size() != before) return std::nullopt;
    return doc;
}

std::optional<json> readJsonFile(const fs::path& file, const std::string& label,
                                 ContentErrors& errors) {
    std::string why;
    const auto text = readText(file, &why);
    if (!text) {
        errors.push_back({label, "", "cannot be read: " + why});
        return std::nullopt;
    }
    return parseJson(*text, label, errors);
}

}  // namespace rc
