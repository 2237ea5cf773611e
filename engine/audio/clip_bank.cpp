/*
 * Turns audio/clips.json into named sound recipes and renders them to samples on demand. The
 * ClipBank constructor parses the text and passes each entry to a RecipeReader, which adds faults
 * to the caller's error list and yields a recipe only if it found none. forContent keeps one bank
 * per content folder and logs its errors, while checkAll reads afresh and leaves the errors to its
 * caller. Lengths come straight from the recipes; samples are synthesised at the first request and
 * kept.
 */
#include "engine/audio/clip_bank.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/content/content_files.h"
#include "platform/engine/log.h"

namespace rc {
namespace {

using nlohmann::json;

// The message in RecipeReader::wave spells out these names too, so a new wave has to be added in
// both places.
const std::map<std::string, Wave, std::less<>> waves = {{"sine", Wave::Sine},
                                                        {"square", Wave::Square},
                                                        {"triangle", Wave::Triangle},
                                                        {"saw", Wave::Saw},
                                                        {"noise", Wave::Noise}};

// In beats, not seconds: at the default 120 bpm a note lasts 0.25 s.
constexpr float defaultStep = 0.5f;
// Every clip is rendered whole into memory: two minutes are 21 MB of samples.
constexpr float maxClipSeconds = 120;
// Hertz, seconds, gains and beats per minute of a recipe all stay far below this.
constexpr float largestNumber = 100'000;

// "A4" is 440 Hz; "C#5", "Bb3" and the like; "-" is a rest.
std::optional<float> noteFrequency(std::string_view name) {
    // A rest is a valid result of 0 Hz, distinct from nullopt, which means the text is not a note.
    if (name == "-") return 0.0f;
    // Semitones above C, because the octave number changes at C and not at A.
    static constexpr int semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int semitone = semitones[name[0] - 'A'];
    std::size_t i = 1;
    if (name[i] == '#')
        ++semitone, ++i;
    else if (name[i] == 'b')
        --semitone, ++i;
    // Exactly one octave digit must be left. The length test comes first, so "C#" is refused
    // before name[i] is looked at.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return std::nullopt;
    // "A4" gives 5 * 12 + 9 = 69, hence 440 Hz; "C#5" gives 6 * 12 + 1 = 73, four semitones
    // higher, about 554 Hz. "Cb4" gives 59, the same as "B3".
    const int midi = (name[i] - '0' + 1) * 12 + semitone;
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

// Reads one recipe at a time and carries on after most faults, so one pass reports as many as it
// can. Substitute values used along the way do no harm because failed_ makes read() discard the
// recipe. It keeps references to the file name and the error list, which must outlive it.
class RecipeReader {
public:
    RecipeReader(const std::string& file, ContentErrors& errors) : file_(file), errors_(errors) {}

    std::optional<ClipRecipe> read(const std::string& name, const json& v,
                                   const std::string& where) {
        // One reader serves all the clips of a bank, so a fault in the previous recipe must not
        // reject this one.
        failed_ = false;
        ClipRecipe r;
        r.name = name;
        if (!v.is_object()) return fail(where, "expected a recipe object");
        for (const auto& [key, value] : v.items())
            if (key != "length" && key != "layers" && key != "tune")
                fail(where + "/" + key, "unknown key");
        float end = 0;
        if (v.contains("layers")) end = layers(r, v["layers"], where + "/layers");
        // Layers and tune both start at time 0, so the clip lasts as long as the longer of the
        // two.
        if (v.contains("tune")) end = std::max(end, tune(r, v["tune"], where + "/tune"));
        r.length = end;
        // An explicit length replaces the computed one, whether it is shorter or longer.
        if (v.contains("length")) {
            if (!v["length"].is_number() || v["length"].get<float>() <= 0)
                return fail(where + "/length", "expected seconds above 0");
            r.length = v["length"].get<float>();
        }
        // Checked after "length" is applied: a 150 s tune with "length": 100 is accepted. The
        // negated comparison would also refuse NaN.
        if (!(r.length <= maxClipSeconds))
            return fail(where, "lasts longer than " + std::to_string(int(maxClipSeconds)) + " s");
        if (r.layers.empty() && r.voices.empty())
            return fail(where, "needs \"layers\" or a \"tune\"");
        if (failed_) return std::nullopt;
        return r;
    }

private:
    // Returns nullopt so that functions with an optional result can report and leave in one
    // statement; the others ignore the result.
    std::nullopt_t fail(const std::string& where, std::string message) {
        errors_.push_back({file_, where, std::move(message)});
        failed_ = true;
        return std::nullopt;
    }

    std::optional<Wave> wave(const json& v, const std::string& where) {
        // A value that is not a string takes the same path as an unknown name.
        const auto it = v.is_string() ? waves.find(v.get<std::string>()) : waves.end();
        if (it == waves.end()) return fail(where, "expected sine, square, triangle, saw or noise");
        return it->second;
    }

    // A missing key is no error. A bad value is reported and replaced by the fallback so that
    // reading can go on. Zero passes here, so callers that need more than 0 check it themselves.
    float number(const json& object, const char* key, float fallback, const std::string& where) {
        if (!object.contains(key)) return fallback;
        const json& v = object[key];
        if (!v.is_number() || v.get<float>() < 0 || v.get<float>() > largestNumber) {
            fail(where + "/" + key, "expected a number from 0 to 100000");
            return fallback;
        }
        return v.get<float>();
    }

    float layers(ClipRecipe& r, const json& list, const std::string& where) {
        if (!list.is_array()) {
            fail(where, "expected an array of layers");
            return 0;
        }
        float end = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string at = where + "/" + std::to_string(i);
            const json& l = list[i];
            if (!l.is_object() || !l.contains("wave")) {
                fail(at, "expected a layer with a \"wave\"");
                continue;
            }
            ToneLayer layer;
            layer.wave = wave(l["wave"], at + "/wave").value_or(Wave::Sine);
            layer.from = number(l, "from", layer.from, at);
            // Falls back to the "from" just read, so a layer without "to" keeps one frequency;
            // "from" therefore has to be read first.
            layer.to = number(l, "to", layer.from, at);
            layer.gain = number(l, "gain", layer.gain, at);
            layer.at = number(l, "at", 0, at);
            layer.attack = number(l, "attack", layer.attack, at);
            layer.decay = number(l, "decay", layer.decay, at);
            layer.lowpass = number(l, "lowpass", 0, at);
            if (layer.from <= 0 || layer.to <= 0) fail(at, "frequencies must be above 0 Hz");
            if (layer.attack <= 0 || layer.decay <= 0)
                fail(at, "attack and decay must be above 0 s");
            // A layer starting at 0.1 s with attack 0.01 and decay 0.3 ends at 0.41 s; the latest
            // end counts.
            end = std::max(end, layer.at + layer.attack + layer.decay);
            r.layers.push_back(layer);
        }
        return end;
    }

    // {"bpm": 120, "voices": [{"wave": "square", "gain": 0.2, "step": 0.5,
    //   "notes": "C4 E4 G4:2 -"}]}: each note lasts `step` beats, times its ":n".
    float tune(ClipRecipe& r, const json& t, const std::string& where) {
        if (!t.is_object() || !t.contains("voices") || !t["voices"].is_array()) {
            fail(where, "expected {\"bpm\": …, \"voices\": […]}");
            return 0;
        }
        // Seconds per beat, 0.5 at 120 bpm. Raising bpm to at least 1 keeps a value of 0 from
        // dividing by zero.
        const float beat = 60.0f / std::max(number(t, "bpm", 120, where), 1.0f);
        float end = 0;
        for (std::size_t i = 0; i < t["voices"].size(); ++i) {
            const std::string at = where + "/voices/" + std::to_string(i);
            const json& v = t["voices"][i];
            if (!v.is_object() || !v.contains("notes") || !v["notes"].is_string()) {
                fail(at, "expected a voice with \"notes\"");
                continue;
            }
            TuneVoice voice;
            if (v.contains("wave"))
                voice.wave = wave(v["wave"], at + "/wave").value_or(Wave::Square);
            voice.gain = number(v, "gain", voice.gain, at);
            // Turns beats into seconds: step 0.5 at 120 bpm is 0.25 s.
            const float step = number(v, "step", defaultStep, at) * beat;
            // Voices play side by side, so the tune ends with its longest voice.
            end = std::max(end, notes(voice, v["notes"].get<std::string>(), step, at + "/notes"));
            r.voices.push_back(std::move(voice));
        }
        return end;
    }

    // Lays the notes end to end and returns the time at which the last one ends. With a step of
    // 0.25 s, "C4 E4 G4:2 -" starts its notes at 0, 0.25, 0.5 and 1.0 and returns 1.25; the rest
    // is stored as a note of 0 Hz and takes up time like any other.
    float notes(TuneVoice& voice, const std::string& text, float step, const std::string& where) {
        std::istringstream tokens(text);
        std::string token;
        float time = 0;
        while (tokens >> token) {
            const auto colon = token.find(':');
            // Without a colon the count is npos, and substr then takes the whole token.
            const auto f = noteFrequency(std::string_view(token).substr(0, colon));
            int steps = 1;
            if (colon != std::string::npos) {
                const char* first = token.c_str() + colon + 1;
                const char* last = token.c_str() + token.size();
                const auto [end, error] = std::from_chars(first, last, steps);
                // from_chars leaves steps at 1 when it cannot parse, so 0 is set to make "C4:",
                // "C4:2x" and numbers too large for an int fail the test below, as "C4:0" does.
                if (error != std::errc() || end != last) steps = 0;
            }
            if (!f || steps < 1) {
                fail(where,
                     "\"" + token + "\" is not a note like C4, F#3, Bb2 or - (with :n steps)");
                continue;
            }
            const float length = step * static_cast<float>(steps);
            voice.notes.push_back({*f, time, length});
            time += length;
        }
        return time;
    }

    const std::string& file_;
    ContentErrors& errors_;
    bool failed_ = false;
};

}  // namespace

// A faulty document leaves the bank empty; a faulty recipe is left out while the others stay
// usable.
ClipBank::ClipBank(std::string_view text, const std::string& file, ContentErrors& errors) {
    const auto parsed = parseJson(text, file, errors);
    if (!parsed) return;
    const json& doc = *parsed;
    // The size test refuses any top-level key besides "clips".
    if (!doc.is_object() || !doc.contains("clips") || !doc["clips"].is_object() ||
        doc.size() != 1) {
        errors.push_back({file, "", "expected {\"clips\": {name: recipe, …}}"});
        return;
    }
    RecipeReader reader(file, errors);
    for (const auto& [name, value] : doc["clips"].items())
        if (auto recipe = reader.read(name, value, "/clips/" + name))
            recipes_.emplace(name, std::move(*recipe));
}

namespace {

std::shared_ptr<ClipBank> readBank(const std::filesystem::path& contentRoot,
                                   ContentErrors& errors) {
    const std::string file = "audio/clips.json";
    // A content folder without sounds (test fixtures) simply has no clips.
    const auto recipes = readText(contentRoot / file).value_or(R"({"clips": {}})");
    return std::make_shared<ClipBank>(recipes, file, errors);
}

}  // namespace

std::shared_ptr<ClipBank> ClipBank::forContent(const std::filesystem::path& contentRoot) {
    static std::map<std::string, std::shared_ptr<ClipBank>> banks;
    // Normalised so that spellings such as "a/./b" and "a/b" share one bank.
    const std::string key = contentRoot.lexically_normal().string();
    if (auto it = banks.find(key); it != banks.end()) return it->second;
    ContentErrors errors;
    auto bank = readBank(contentRoot, errors);
    for (const auto& e : errors) log::error(e.text());
    // A bank with errors is kept too, so its errors are logged once per folder, and later edits to
    // the file are not picked up while the process runs.
    banks.emplace(key, bank);
    return bank;
}

// Goes round the cache of forContent, so each call reads the file again and reports its errors;
// the bank itself is dropped.
void ClipBank::checkAll(const std::filesystem::path& contentRoot, ContentErrors& errors) {
    readBank(contentRoot, errors);
}

// Needs no rendering, so AudioSource::play can ask for it cheaply.
std::optional<float> ClipBank::length(std::string_view name) const {
    const auto it = recipes_.find(name);
    if (it == recipes_.end()) return std::nullopt;
    return it->second.length;
}

// Renders on the first request, so that call does the whole synthesis and later ones are a lookup.
// The bank keeps ownership; AudioSystem passes the samples to backend voices, so they must stay in
// place while a voice plays.
const ClipPcm* ClipBank::pcm(std::string_view name) {
    if (auto it = rendered_.find(name); it != rendered_.end()) return &it->second;
    const auto recipe = recipes_.find(name);
    if (recipe == recipes_.end()) return nullptr;
    return &rendered_.emplace(recipe->first, synthesise(recipe->second)).first->second;
}

}  // namespace rc
