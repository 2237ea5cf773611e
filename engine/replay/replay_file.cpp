/*
 * Turns replay text into events and events back into text. Parsing takes one line at a time, drops
 * its comment, splits it into words, then checks the frame, the kind and the arguments in that
 * order. The readers return nothing on success and a message on failure, and the first message
 * ends the parse with its line number and no events. Each frame is checked against the one before,
 * so lines have to be read in sequence. Formatting uses the same words for kinds and keys, so a
 * new kind or key has to be added in both directions.
 */
#include "engine/replay/replay_file.h"

#include <charconv>
#include <cmath>

#include "engine/content/content_files.h"

namespace rc {
namespace {

using Kind = InputEvent::Kind;

// Screen points of the 1280x720 reference; far beyond it a point means nothing.
constexpr float largestCoordinate = 100'000;
// About 31 years: the wall clock's 100 ns ticks stay far inside 64 bits.
constexpr double largestClockJump = 1e9;

// The words are views into the text being parsed, so they must not outlive it; whatever an event
// keeps is copied out.
struct Words {
    std::vector<std::string_view> list;
    std::string_view rest;  ///< Everything after the second word (a tap's object name).
};

// Dropping '\r' lets files with CRLF line ends read the same as those with LF. Text of nothing but
// blanks gives an empty view.
std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

Words split(std::string_view line) {
    Words words;
    std::size_t at = 0;
    while (at < line.size()) {
        const auto begin = line.find_first_not_of(" \t", at);
        if (begin == std::string_view::npos) break;
        // Two words already stored means the third begins here. For "20 tap Play Button" the list
        // gets four words and `rest` is "Play Button", with its inner spacing intact.
        if (words.list.size() == 2) words.rest = trim(line.substr(begin));
        // The last word has no blank after it, so the search gives npos and is clamped to the
        // line's end.
        const auto end = std::min(line.find_first_of(" \t", begin), line.size());
        words.list.push_back(line.substr(begin, end - begin));
        at = end;
    }
    return words;
}

// Reads the whole word as a number or gives nothing. `from_chars` ignores the locale, so the
// decimal sign is a point everywhere.
template <class T>
std::optional<T> number(std::string_view word) {
    T value{};
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // It stops at the first character that doesn't fit, so "12x" would pass as 12 without the
    // check on `end`.
    if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
    // `from_chars` accepts "inf" and "nan" for floating types, and a NaN would slip through the
    // range checks made later with `>`.
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<Kind> kindNamed(std::string_view word) {
    constexpr std::pair<std::string_view, Kind> kinds[] = {
        {"down", Kind::Down}, {"move", Kind::Move},   {"up", Kind::Up},       {"tap", Kind::Tap},
        {"key", Kind::Key},   {"focus", Kind::Focus}, {"clock", Kind::Clock}, {"wait", Kind::Wait}};
    for (const auto& [name, kind] : kinds)
        if (word == name) return kind;
    return std::nullopt;
}

std::optional<InputEvent::Key> keyNamed(std::string_view word) {
    if (word == "back") return InputEvent::Key::Back;
    if (word == "space") return InputEvent::Key::Space;
    if (word == "f11") return InputEvent::Key::F11;
    return std::nullopt;
}

// Each reader fills `event` from the words after the kind, or says what is wrong.
std::optional<std::string> readPointer(const Words& w, InputEvent& event) {
    if (w.list.size() != 4 && w.list.size() != 5)
        return "a pointer event needs <x> <y> and an optional <finger>";
    const auto x = number<float>(w.list[2]);
    const auto y = number<float>(w.list[3]);
    if (!x || !y) return "the coordinates must be numbers";
    if (std::fabs(*x) > largestCoordinate || std::fabs(*y) > largestCoordinate)
        return "the coordinates must lie within ±100000 points";
    event.x = *x;
    event.y = *y;
    // Without a fifth word the finger keeps the event's default.
    if (w.list.size() == 4) return std::nullopt;
    const auto finger = number<int>(w.list[4]);
    if (!finger || *finger < 0) return "the finger must be a whole number from 0";
    event.finger = *finger;
    return std::nullopt;
}

// Picks the reader by `event.kind`, which must therefore be set before the call.
std::optional<std::string> readArguments(const Words& w, InputEvent& event) {
    switch (event.kind) {
        case Kind::Down:
        case Kind::Move:
        case Kind::Up:
            return readPointer(w, event);
        case Kind::Tap:
            if (w.rest.empty()) return "a tap needs the name of an object";
            event.target = std::string(w.rest);
            return std::nullopt;
        case Kind::Key: {
            // A wrong number of words ends in the same message as an unknown key.
            const auto key = w.list.size() == 3 ? keyNamed(w.list[2]) : std::nullopt;
            if (!key) return "a key must be one of back, space, f11";
            event.key = *key;
            return std::nullopt;
        }
        case Kind::Focus:
            if (w.list.size() != 3 || (w.list[2] != "lost" && w.list[2] != "gained"))
                return "focus must be lost or gained";
            event.focused = w.list[2] == "gained";
            return std::nullopt;
        case Kind::Clock: {
            const auto seconds = w.list.size() == 3 ? number<double>(w.list[2]) : std::nullopt;
            if (!seconds) return "clock needs a number of seconds";
            // The sign is free, so a script can also turn the clock back.
            if (std::fabs(*seconds) > largestClockJump)
                return "a clock jump must be within ±1e9 seconds";
            event.seconds = *seconds;
            return std::nullopt;
        }
        case Kind::Wait:
            if (w.list.size() != 2) return "wait takes nothing after it";
            return std::nullopt;
    }
    return "unknown event";
}

// Reads one line that holds an event; `previous` is the frame of the line before.
std::optional<std::string> readLine(std::string_view line, long previous, ReplayEvent& out) {
    const Words words = split(line);
    if (words.list.size() < 2) return "expected <frame> <event> …";
    const auto frame = number<long>(words.list[0]);
    if (!frame || *frame < 1 || *frame > maxReplayFrame)
        return "the frame must be a whole number from 1 to " + std::to_string(maxReplayFrame);
    // Equal frames pass, which lets several events share one frame.
    if (*frame < previous)
        return "frame " + std::to_string(*frame) + " comes after frame " + std::to_string(previous);
    const auto kind = kindNamed(words.list[1]);
    // The quoted word is cut to 32 characters so that a garbage line can't produce an endless
    // message.
    if (!kind)
        return "unknown event \"" + std::string(words.list[1].substr(0, 32)) +
               "\" (down, move, up, tap, key, focus, clock, wait)";
    // Starts from a fresh event, so fields the kind doesn't use hold their defaults. After a
    // failure `out` may be partly filled, and the caller drops it.
    out = {*frame, InputEvent{}};
    out.input.kind = *kind;
    return readArguments(words, out.input);
}

// Without a precision, `to_chars` writes the fewest digits that read back to the same value; for a
// double that is at most 24 characters, so the buffer suffices.
std::string shortest(double value) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : "0";
}

// Floats need their own overload: 0.1f gives "0.1" here, but widened to double it would give
// "0.10000000149011612".
std::string shortest(float value) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : "0";
}

const char* keyName(InputEvent::Key key) {
    switch (key) {
        case InputEvent::Key::Back:
            return "back";
        case InputEvent::Key::Space:
            return "space";
        case InputEvent::Key::F11:
            return "f11";
    }
    return "back";
}

std::string pointerText(const char* kind, const InputEvent& e) {
    std::string text(kind);
    for (const std::string& part : {shortest(e.x), shortest(e.y)}) text.append(" ").append(part);
    // A negative finger stands for none and is left out, since `readPointer` refuses negative
    // numbers.
    if (e.finger >= 0) text.append(" ").append(std::to_string(e.finger));
    return text;
}

std::string eventText(const InputEvent& e) {
    switch (e.kind) {
        case Kind::Down:
            return pointerText("down", e);
        case Kind::Move:
            return pointerText("move", e);
        case Kind::Up:
            return pointerText("up", e);
        case Kind::Tap:
            return "tap " + e.target;
        case Kind::Key:
            return std::string("key ") + keyName(e.key);
        case Kind::Focus:
            return e.focused ? "focus gained" : "focus lost";
        case Kind::Clock:
            return "clock " + shortest(e.seconds);
        case Kind::Wait:
            return "wait";
    }
    return {};
}

}  // namespace

std::string ReplayError::text(std::string_view label) const {
    return std::string(label) + ":" + std::to_string(line) + ": " + message;
}

ReplayScript parseReplay(std::string_view text) {
    ReplayScript script;
    int number = 0;
    // Frames start at 1, so the first event is never refused for its order.
    long previous = 1;
    while (!text.empty()) {
        // Blank and comment lines count too, so the number in an error matches the one an editor
        // shows.
        ++number;
        const auto end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // The last line may lack a '\n'; then `end + 1` lies past the text, and removing more than
        // its size would be undefined.
        text.remove_prefix(std::min(end + 1, text.size()));
        // The comment goes before the trim, so blanks ahead of '#' vanish too and don't end up in
        // a tap's name.
        line = trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        ReplayEvent event;
        if (auto problem = readLine(line, previous, event)) {
            // Returns a new script, so events read before the bad line are discarded.
            return {{}, ReplayError{number, *problem}};
        }
        previous = event.frame;
        script.events.push_back(std::move(event));
    }
    return script;
}

ReplayScript readReplayFile(const std::filesystem::path& file) {
    std::string why;
    const auto text = readText(file, &why);
    if (!text) return {{}, ReplayError{0, "cannot be read: " + why}};
    return parseReplay(*text);
}

std::string formatReplayLine(const ReplayEvent& event) {
    return std::to_string(event.frame) + " " + eventText(event.input);
}

}  // namespace rc
