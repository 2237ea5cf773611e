/*
 * Turns the JSON text of a controller into an AnimatorController, or into a list of errors. run()
 * reads the sections in order of need: parameters and clips first, then the states that name
 * clips, then the default state and the transitions, which name states and parameters. Those names
 * become indices on the way, found by searching what has been parsed so far. Problems go through
 * fail() with a path into the document, and parsing carries on where it can, so one pass reports
 * many mistakes; the failed_ flag decides at the end whether a controller is returned.
 */
#include "engine/animation/controller_parser.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/content/content_files.h"

namespace rc {
namespace {

using nlohmann::json;

// Reserved word for "from"; states() refuses a state of this name, since a transition could not
// tell the two apart.
constexpr std::string_view anyStateName = "any";

const std::map<std::string, ParameterType, std::less<>> parameterTypes = {
    {"bool", ParameterType::Bool},
    {"trigger", ParameterType::Trigger},
    {"int", ParameterType::Int},
    {"float", ParameterType::Float}};

const std::map<std::string, TrackProperty, std::less<>> trackProperties = {
    {"position", TrackProperty::Position},
    {"rotation", TrackProperty::Rotation},
    {"scale", TrackProperty::Scale},
    {"colour", TrackProperty::Colour},
    {"active", TrackProperty::Active}};

const std::map<std::string, ConditionTest, std::less<>> comparisons = {
    {">", ConditionTest::Greater},
    {"<", ConditionTest::Less},
    {"==", ConditionTest::Equals},
    {"!=", ConditionTest::NotEqual}};

// Extends a path such as /clips/walk by one step, giving /clips/walk/length; the overload below
// does the same with an array index, as in /clips/walk/tracks/0.
std::string pointer(const std::string& base, std::string_view key) {
    return base + "/" + std::string(key);
}

std::string pointer(const std::string& base, std::size_t index) {
    return base + "/" + std::to_string(index);
}

// Holds the half-built controller and the failure flag for one document. run() moves the result
// out, so a Parser serves a single call.
class Parser {
public:
    Parser(std::string file, ContentErrors& errors) : errors_(errors) {
        result_.file = std::move(file);
    }

    std::optional<AnimatorController> run(const json& doc) {
        if (!doc.is_object()) {
            fail("", "expected an object with \"states\"");
            return std::nullopt;
        }
        checkKeys(doc, "", {"parameters", "clips", "states", "default", "transitions"});
        parameters(doc);
        clips(doc);
        states(doc);
        defaultState(doc);
        transitions(doc);
        // A single error discards the whole controller, which is why the steps above may leave
        // fillers such as index -1 in the result.
        if (failed_) return std::nullopt;
        return std::move(result_);
    }

private:
    /// Records an error; false, so that a failing step can `return fail(…)`.
    bool fail(const std::string& where, std::string message) {
        errors_.push_back({result_.file, where, std::move(message)});
        failed_ = true;
        return false;
    }

    // Catches misspelt keys. Many members are optional, so "lenght" would otherwise be dropped
    // without a word and a default used in its place.
    void checkKeys(const json& object, const std::string& where,
                   std::initializer_list<std::string_view> known) {
        for (const auto& [key, value] : object.items())
            if (std::find(known.begin(), known.end(), key) == known.end())
                fail(pointer(where, key), "unknown key \"" + key + "\"");
    }

    // Fetches a member and checks its kind through a pointer to one of json's own tests. Null
    // means absent or of the wrong kind, but only the wrong kind records an error. Callers that
    // need the member must report its absence themselves; the others just keep their default.
    const json* member(const json& object, const char* key, const std::string& where,
                       bool (json::*isKind)() const, const char* expected) {
        const auto it = object.find(key);
        if (it == object.end()) return nullptr;
        if (!((*it).*isKind)()) {
            fail(pointer(where, key), std::string("expected ") + expected);
            return nullptr;
        }
        return &*it;
    }

    // Parameters: {"name": "bool"} or {"name": {"type": "float", "initial": 1}}.
    void parameters(const json& doc) {
        const json* list =
            member(doc, "parameters", "", &json::is_object, "an object of parameters");
        if (!list) return;
        // nlohmann::json keeps object members sorted by name, so indices follow the names and not
        // the order in the file. The file itself refers to parameters, clips and states by name,
        // so this does no harm.
        for (const auto& [name, value] : list->items()) {
            const std::string where = pointer("/parameters", name);
            AnimatorParameter p{name, ParameterType::Bool, 0};
            // Both forms end in the same check: in an object with "type" that member is looked at,
            // otherwise the value itself. An object without "type" is not a string and so falls
            // into the error below.
            const json& type = value.is_object() && value.contains("type") ? value["type"] : value;
            const auto it = type.is_string() ? parameterTypes.find(type.get<std::string>())
                                             : parameterTypes.end();
            if (it == parameterTypes.end()) {
                fail(where, "expected a type: \"bool\", \"trigger\", \"int\" or \"float\"");
                continue;
            }
            p.type = it->second;
            if (value.is_object()) {
                checkKeys(value, where, {"type", "initial"});
                if (value.contains("initial"))
                    p.initial = initialValue(value["initial"], p.type, where);
            }
            result_.parameters.push_back(std::move(p));
        }
    }

    // Gives the value as a float, the form in which the runtime keeps parameters of every type:
    // true becomes 1, the integer 3 becomes 3.0. The 0 after an error is a filler, as the
    // controller will not be returned.
    float initialValue(const json& v, ParameterType type, const std::string& where) {
        const std::string at = pointer(where, "initial");
        if (type == ParameterType::Bool || type == ParameterType::Trigger) {
            if (v.is_boolean()) return v.get<bool>() ? 1.0f : 0.0f;
            fail(at, "expected true or false");
            return 0;
        }
        // The JSON library does not count 2.0 as an integer, so it is refused for an int parameter
        // but accepted for a float one.
        if (type == ParameterType::Int ? v.is_number_integer() : v.is_number())
            return v.get<float>();
        fail(at, type == ParameterType::Int ? "expected an integer" : "expected a number");
        return 0;
    }

    void clips(const json& doc) {
        const json* list = member(doc, "clips", "", &json::is_object, "an object of clips");
        if (!list) return;
        for (const auto& [name, value] : list->items()) {
            const std::string where = pointer("/clips", name);
            if (!value.is_object()) {
                fail(where, "expected a clip object");
                continue;
            }
            result_.clips.push_back(clip(name, value, where));
        }
    }

    // Tracks and events are read before the length, because clipLength() derives the default and
    // the lower limit from them. The clip is returned even after an error, so that states naming
    // it do not raise a second one.
    AnimationClip clip(const std::string& name, const json& value, const std::string& where) {
        checkKeys(value, where, {"length", "loop", "tracks", "events"});
        AnimationClip c;
        c.name = name;
        if (const json* loop = member(value, "loop", where, &json::is_boolean, "true or false"))
            c.loop = loop->get<bool>();
        if (const json* tracks =
                member(value, "tracks", where, &json::is_array, "an array of tracks"))
            for (std::size_t i = 0; i < tracks->size(); ++i)
                track(c, (*tracks)[i], pointer(pointer(where, "tracks"), i));
        if (const json* events =
                member(value, "events", where, &json::is_array, "an array of events"))
            for (std::size_t i = 0; i < events->size(); ++i)
                event(c, (*events)[i], pointer(pointer(where, "events"), i));
        // fireEvents() calls events in list order, so they must be sorted by time; the stable sort
        // keeps events at the same time in the order of the file.
        std::stable_sort(c.events.begin(), c.events.end(),
                         [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
        clipLength(c, value, where);
        return c;
    }

    // Without an explicit length a clip lasts until its last key or event.
    void clipLength(AnimationClip& c, const json& value, const std::string& where) {
        // The last key of a track counts as its latest, because key times must increase; the key
        // list is empty if every key was refused. Keys up to 1.5 and an event at 2 give a length
        // of 2.
        float last = 0;
        for (const auto& t : c.tracks)
            last = std::max(last, t.keys.empty() ? 0 : t.keys.back().time);
        for (const auto& e : c.events) last = std::max(last, e.time);
        c.length = last;
        if (const json* length =
                member(value, "length", where, &json::is_number, "a number of seconds")) {
            c.length = length->get<float>();
            // Content past the end could not be reached: with a length of 2, a key at 3 would not
            // play in full.
            if (c.length < last)
                fail(pointer(where, "length"), "shorter than the clip's last key or event");
        }
        // The length is a divisor in normalizedTime() and in the looping code of ClipPlayer, so 0
        // must not get through. A clip with a single key at 0 and no "length" fails here.
        if (c.length <= 0)
            fail(where, "a clip needs a length above 0 (give \"length\" or keys after 0)");
    }

    bool track(AnimationClip& c, const json& value, const std::string& where) {
        if (!value.is_object()) return fail(where, "expected a track object");
        checkKeys(value, where, {"path", "property", "keys"});
        ClipTrack t;
        if (const json* path =
                member(value, "path", where, &json::is_string, "a path of child names"))
            t.path = path->get<std::string>();
        const json* property =
            member(value, "property", where, &json::is_string, "a property name");
        // A missing, mistyped or unknown property all lead to end() and share one message; for a
        // mistyped one member() has already added its own.
        const auto it =
            property ? trackProperties.find(property->get<std::string>()) : trackProperties.end();
        if (it == trackProperties.end())
            return fail(pointer(where, "property"),
                        "expected \"position\", \"rotation\", \"scale\", \"colour\" or \"active\"");
        t.property = it->second;
        const json* keys =
            member(value, "keys", where, &json::is_array, "an array of [time, value]");
        // sample() reads the first and last key without a check, so an empty list has to be
        // refused.
        if (!keys || keys->empty())
            return fail(pointer(where, "keys"), "a track needs at least one key");
        for (std::size_t i = 0; i < keys->size(); ++i) {
            const std::string at = pointer(pointer(where, "keys"), i);
            const json& key = (*keys)[i];
            if (!key.is_array() || key.size() != 2 || !key[0].is_number() ||
                key[0].get<float>() < 0) {
                fail(at, "expected [time, value] with a time of 0 or more");
                continue;
            }
            const float time = key[0].get<float>();
            // sample() finds its two keys by binary search, which needs sorted times, and
            // clipLength() takes the last key as the latest. Two keys at the same time are refused
            // as well. The loop goes on, so that the value is checked too.
            if (!t.keys.empty() && time <= t.keys.back().time) fail(at, "key times must increase");
            auto v = keyValue(t.property, key[1]);
            if (!v) {
                fail(pointer(at, 1), expectedValue(t.property));
                continue;
            }
            t.keys.push_back({time, *v});
        }
        c.tracks.push_back(std::move(t));
        return true;
    }

    static const char* expectedValue(TrackProperty p) {
        switch (p) {
            case TrackProperty::Position:
                return "expected [x, y] or [x, y, z]";
            case TrackProperty::Scale:
                return "expected [x, y] or [x, y, z]";
            case TrackProperty::Rotation:
                return "expected degrees about z, or [x, y, z] degrees";
            case TrackProperty::Colour:
                return "expected [r, g, b, a] or \"#rrggbbaa\"";
            case TrackProperty::Active:
                return "expected true or false";
        }
        return "";
    }

    static bool numbers(const json& v, std::size_t least, std::size_t most) {
        if (!v.is_array() || v.size() < least || v.size() > most) return false;
        return std::all_of(v.begin(), v.end(), [](const json& x) { return x.is_number(); });
    }

    // Packs each kind of value into the one vec4 that a Keyframe holds. An empty result means the
    // value has the wrong form; track() then adds the message from expectedValue().
    static std::optional<glm::vec4> keyValue(TrackProperty p, const json& v) {
        switch (p) {
            case TrackProperty::Active:
                if (!v.is_boolean()) return std::nullopt;
                return glm::vec4(v.get<bool>() ? 1.0f : 0.0f);
            case TrackProperty::Rotation:
                // A lone number is a turn about z: 90 becomes (0, 0, 90).
                if (v.is_number()) return glm::vec4(0, 0, v.get<float>(), 0);
                if (!numbers(v, 3, 3)) return std::nullopt;
                return glm::vec4(v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), 0);
            case TrackProperty::Colour:
                return colour(v);
            case TrackProperty::Position:
            case TrackProperty::Scale: {
                if (!numbers(v, 2, 3)) return std::nullopt;
                // Without a z the neutral value is filled in: [2, 3] becomes the position (2, 3,
                // 0) but the scale (2, 3, 1), since a scale of 0 would flatten the object.
                const float z =
                    v.size() == 3 ? v[2].get<float>() : (p == TrackProperty::Scale ? 1.0f : 0.0f);
                return glm::vec4(v[0].get<float>(), v[1].get<float>(), z, 0);
            }
        }
        return std::nullopt;
    }

    // Numbers are taken as they are, while hex text is divided down to the range 0 to 1:
    // "#ff8000ff" gives about (1, 0.502, 0, 1). Alpha becomes 1 when three numbers are given; text
    // has to spell it out.
    static std::optional<glm::vec4> colour(const json& v) {
        if (numbers(v, 3, 4))
            return glm::vec4(v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                             v.size() == 4 ? v[3].get<float>() : 1.0f);
        if (!v.is_string()) return std::nullopt;
        const std::string text = v.get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 0;
        // The length is tested as well, because sscanf() stops after the fourth pair and would let
        // longer text through.
        if (text.size() != 9 || std::sscanf(text.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a) != 4)
            return std::nullopt;
        return glm::vec4(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b),
                         static_cast<float>(a)) /
               255.0f;
    }

    bool event(AnimationClip& c, const json& value, const std::string& where) {
        if (!value.is_object()) return fail(where, "expected an event object");
        checkKeys(value, where, {"time", "op", "arg"});
        const json* time = member(value, "time", where, &json::is_number, "a time in seconds");
        const json* op = member(value, "op", where, &json::is_string, "an operation name");
        if (!time || time->get<float>() < 0)
            return fail(pointer(where, "time"), "needs a time of 0 or more");
        if (!op || op->get<std::string>().empty())
            return fail(pointer(where, "op"), "needs an operation name");
        ClipEvent e{time->get<float>(), op->get<std::string>(), {}};
        if (value.contains("arg")) {
            const json& arg = value["arg"];
            // Integers must be tested before other numbers: is_number() holds for both, so 3 would
            // otherwise be stored as a float.
            if (arg.is_boolean())
                e.arg = arg.get<bool>();
            else if (arg.is_number_integer())
                e.arg = arg.get<int>();
            else if (arg.is_number())
                e.arg = arg.get<float>();
            else if (arg.is_string())
                e.arg = arg.get<std::string>();
            else
                return fail(pointer(where, "arg"), "expected an int, number, bool or text");
        }
        c.events.push_back(std::move(e));
        return true;
    }

    int clipIndex(std::string_view name) const {
        for (std::size_t i = 0; i < result_.clips.size(); ++i)
            if (result_.clips[i].name == name) return static_cast<int>(i);
        return -1;
    }

    int stateIndex(std::string_view name) const {
        for (std::size_t i = 0; i < result_.states.size(); ++i)
            if (result_.states[i].name == name) return static_cast<int>(i);
        return -1;
    }

    bool states(const json& doc) {
        const json* list = member(doc, "states", "", &json::is_object, "an object of states");
        // The runtime indexes the default state without a check, so a controller without states
        // must not get through.
        if (!list || list->empty()) return fail("/states", "a controller needs at least one state");
        for (const auto& [name, value] : list->items()) {
            const std::string where = pointer("/states", name);
            if (name == anyStateName)
                fail(where, "\"any\" names every state in transitions; pick another name");
            if (!value.is_object()) {
                fail(where, "expected a state object");
                continue;
            }
            result_.states.push_back(state(name, value, where));
        }
        return true;
    }

    AnimatorStateInfo state(const std::string& name, const json& value, const std::string& where) {
        checkKeys(value, where, {"clip", "speed", "behaviours"});
        AnimatorStateInfo s;
        s.name = name;
        // A state without "clip" keeps the -1 of the struct, which is valid. An unknown clip gives
        // -1 too, so it has to be reported here; later the two look the same.
        if (const json* clip = member(value, "clip", where, &json::is_string, "a clip name")) {
            s.clip = clipIndex(clip->get<std::string>());
            if (s.clip < 0)
                fail(pointer(where, "clip"), "no clip \"" + clip->get<std::string>() + "\"");
        }
        if (const json* speed = member(value, "speed", where, &json::is_number, "a number")) {
            s.speed = speed->get<float>();
            // Speed 0 is allowed and holds the clip at its start. A negative speed would give
            // steps that end before they begin, which fireEvents() skips.
            if (s.speed < 0) fail(pointer(where, "speed"), "a state cannot play backwards");
        }
        if (const json* list =
                member(value, "behaviours", where, &json::is_array, "an array of behaviours"))
            for (std::size_t i = 0; i < list->size(); ++i)
                behaviour(s, (*list)[i], pointer(pointer(where, "behaviours"), i));
        return s;
    }

    // Resolves the class and its fields to their registered descriptions now, so that
    // instantiate() can later create and fill objects without a lookup by name. Fields that are
    // not listed keep what create() gave them.
    bool behaviour(AnimatorStateInfo& s, const json& value, const std::string& where) {
        if (!value.is_object()) return fail(where, "expected {\"class\": …, \"fields\": {…}}");
        checkKeys(value, where, {"class", "fields"});
        const json* cls = member(value, "class", where, &json::is_string, "a class name");
        const StateBehaviourClass* type =
            cls ? StateBehaviours::find(cls->get<std::string>()) : nullptr;
        if (!type) return fail(pointer(where, "class"), "not a registered state behaviour class");
        StateBehaviourEntry desc{type, {}};
        if (const json* fields =
                member(value, "fields", where, &json::is_object, "an object of fields"))
            for (const auto& [name, v] : fields->items()) {
                const std::string at = pointer(pointer(where, "fields"), name);
                const StateFieldInfo* f = type->field(name);
                if (!f) {
                    fail(at, type->name + " has no field \"" + name + "\"");
                    continue;
                }
                if (auto parsed = fieldValue(*f, v))
                    desc.fields.emplace_back(f, std::move(*parsed));
                else
                    fail(at, "the value does not fit the field's type");
            }
        s.behaviours.push_back(std::move(desc));
        return true;
    }

    // The field's kind decides which type the variant holds, and instantiate() writes that type
    // through an untyped pointer. A whole number such as 2 fits a Float field, but 2.0 does not
    // fit an Int one.
    static std::optional<StateFieldValue> fieldValue(const StateFieldInfo& f, const json& v) {
        switch (f.kind) {
            case StateFieldInfo::Kind::Int:
                if (v.is_number_integer()) return StateFieldValue(v.get<int>());
                break;
            case StateFieldInfo::Kind::Float:
                if (v.is_number()) return StateFieldValue(v.get<float>());
                break;
            case StateFieldInfo::Kind::Bool:
                if (v.is_boolean()) return StateFieldValue(v.get<bool>());
                break;
            case StateFieldInfo::Kind::String:
                if (v.is_string()) return StateFieldValue(v.get<std::string>());
                break;
        }
        return std::nullopt;
    }

    void defaultState(const json& doc) {
        const json* name = member(doc, "default", "", &json::is_string, "a state name");
        if (!name) {
            // member() gives null for a missing and for a mistyped default alike; the mistyped one
            // already has its error, so only absence is reported.
            if (!doc.contains("default")) fail("", "needs a \"default\" state");
            return;
        }
        result_.defaultState = stateIndex(name->get<std::string>());
        if (result_.defaultState < 0) {
            result_.defaultState = 0;
            fail("/default", "no state \"" + name->get<std::string>() + "\"");
        }
    }

    void transitions(const json& doc) {
        const json* list =
            member(doc, "transitions", "", &json::is_array, "an array of transitions");
        if (!list) return;
        for (std::size_t i = 0; i < list->size(); ++i)
            transition((*list)[i], pointer("/transitions", i));
    }

    bool transition(const json& value, const std::string& where) {
        if (!value.is_object()) return fail(where, "expected a transition object");
        checkKeys(value, where, {"from", "to", "when", "exitTime"});
        StateTransition t;
        const json* from =
            member(value, "from", where, &json::is_string, "a state name or \"any\"");
        const json* to = member(value, "to", where, &json::is_string, "a state name");
        if (!from || !to) return fail(where, "needs \"from\" and \"to\"");
        if (from->get<std::string>() != anyStateName) {
            t.from = stateIndex(from->get<std::string>());
            // -1 is also the value of anyState, so an unknown name has to count as an error;
            // otherwise the transition would start from every state.
            if (t.from < 0)
                fail(pointer(where, "from"), "no state \"" + from->get<std::string>() + "\"");
        }
        t.to = stateIndex(to->get<std::string>());
        if (t.to < 0) fail(pointer(where, "to"), "no state \"" + to->get<std::string>() + "\"");
        if (const json* exit =
                member(value, "exitTime", where, &json::is_number, "a number of clip lengths")) {
            // With a clip of 4 seconds, 0.5 opens the transition from second 2 of the state's
            // time. For "any" the length of the state then playing counts.
            t.exitTime = exit->get<float>();
            if (*t.exitTime < 0) fail(pointer(where, "exitTime"), "cannot be below 0");
        }
        if (const json* when =
                member(value, "when", where, &json::is_array, "an array of conditions"))
            for (std::size_t i = 0; i < when->size(); ++i)
                condition(t, (*when)[i], pointer(pointer(where, "when"), i));
        // Without a condition or an exit time the transition would be taken every frame.
        if (t.conditions.empty() && !t.exitTime)
            fail(where, "needs conditions (\"when\") or an \"exitTime\"");
        // File order is kept because the runtime takes the first transition that applies.
        result_.transitions.push_back(std::move(t));
        return true;
    }

    bool condition(StateTransition& t, const json& value, const std::string& where) {
        if (!value.is_object()) return fail(where, "expected {\"param\": …}");
        checkKeys(value, where, {"param", "is", "op", "value"});
        const json* param = member(value, "param", where, &json::is_string, "a parameter name");
        const int index = param ? result_.parameterIndex(param->get<std::string>()) : -1;
        if (index < 0) return fail(pointer(where, "param"), "not a declared parameter");
        TransitionCondition c{index, ConditionTest::Triggered, 0};
        switch (result_.parameters[static_cast<std::size_t>(index)].type) {
            case ParameterType::Trigger:
                // checkKeys() lets all four keys pass, so this size test is what refuses the
                // others for a trigger. "param" is known to be present by now, so a size of 1
                // means that nothing else is.
                if (value.size() != 1)
                    return fail(where, "a trigger condition takes only \"param\"");
                break;
            case ParameterType::Bool: {
                const json* is = member(value, "is", where, &json::is_boolean, "true or false");
                if (value.contains("op") || value.contains("value"))
                    return fail(where, "a bool condition takes \"is\", not a comparison");
                // "is" may be left out, and the condition then waits for true.
                c.test = !is || is->get<bool>() ? ConditionTest::IsTrue : ConditionTest::IsFalse;
                break;
            }
            case ParameterType::Int:
            case ParameterType::Float:
                if (!comparison(c, value, where, index)) return false;
                break;
        }
        t.conditions.push_back(c);
        return true;
    }

    // Sets the test and value only after all checks have passed; on false, condition() drops the
    // condition.
    bool comparison(TransitionCondition& c, const json& value, const std::string& where,
                    int index) {
        const json* op =
            member(value, "op", where, &json::is_string, "\">\", \"<\", \"==\" or \"!=\"");
        const json* v = member(value, "value", where, &json::is_number, "a number");
        const auto it = op ? comparisons.find(op->get<std::string>()) : comparisons.end();
        if (it == comparisons.end() || !v)
            return fail(where, "a number condition needs \"op\" (>, <, ==, !=) and \"value\"");
        const bool isFloat =
            result_.parameters[static_cast<std::size_t>(index)].type == ParameterType::Float;
        // Floats are compared only by order: equality of computed floats is a trap.
        if (isFloat &&
            (it->second == ConditionTest::Equals || it->second == ConditionTest::NotEqual))
            return fail(pointer(where, "op"), "a float parameter takes \">\" or \"<\"");
        // holds() cuts the value to an int for == and !=, so 2.5 would act as 2 there; fractions
        // are refused up front.
        if (!isFloat && !v->is_number_integer())
            return fail(pointer(where, "value"), "an int parameter compares with an integer");
        c.test = it->second;
        c.value = v->get<float>();
        return true;
    }

    ContentErrors& errors_;
    AnimatorController result_;
    // Kept apart from errors_, which belongs to the caller and may already hold errors of other
    // files, so an empty list cannot be the test for success.
    bool failed_ = false;
};

}  // namespace

std::optional<AnimatorController> parseController(std::string_view text, const std::string& file,
                                                  ContentErrors& errors) {
    // Both steps get the same error list, so the caller finds their errors in one place.
    const auto doc = parseJson(text, file, errors);
    if (!doc) return std::nullopt;
    return Parser(file, errors).run(*doc);
}

}  // namespace rc
