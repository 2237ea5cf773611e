/*
 * Implements the animator's parameter and state calls on top of a runtime that is created at first
 * need. The typed setters and getters all go through set and get, which carry each value as a
 * float and look its parameter up by name and type. Without a controller name, setters log a
 * warning, getters return zero or false, and advance does nothing.
 */
#include <memory>

#include "engine/animation/animator_runtime.h"
#include "engine/animation/controller_library.h"
#include "engine/content_library.h"
#include "engine/world.h"
#include "platform/engine/log.h"

namespace rc {
namespace {

// currentState returns a reference, so its answer for an animator without a runtime must outlive
// the call.
const std::string noState;

// Null means that no controller could be had; the reasons have been logged by then.
std::shared_ptr<const AnimatorController> loadController(const Animator& animator) {
    const World* world = World::currentOrNull();
    if (!world || !world->content()) {
        log::error("Animator on '" + animator.name() + "': no content folder to read controller '" +
                   animator.controller + "' from");
        return nullptr;
    }
    ContentErrors errors;
    auto controller =
        ControllerLibrary::load(world->content()->root(), animator.controller, errors);
    // Whatever the load reported is logged, even if it still returned a controller.
    for (const auto& e : errors) log::error("Animator on '" + animator.name() + "': " + e.text());
    return controller;
}

void noController(const Animator& animator, std::string_view parameter) {
    log::warning("Animator on '" + animator.name() + "' has no controller: parameter '" +
                 std::string(parameter) + "' is not set");
}

const bool registered = registerClass<Animator>("Animator", [](ClassBuilder<Animator>& c) {
    c.field("controller", &Animator::controller).field("unscaledTime", &Animator::unscaledTime);
    c.contentCheck([](const Animator& animator, const std::filesystem::path& root) {
        ContentErrors errors;
        // An animator that names no controller passes the check, since code may name one later.
        if (animator.controller.empty() ||
            ControllerLibrary::load(root, animator.controller, errors))
            return std::string();
        return "controller \"" + animator.controller + "\" cannot be used";
    });
});

}  // namespace

Animator::Animator() = default;
// Defined where AnimatorRuntime is a complete type, as destroying the owned runtime requires.
Animator::~Animator() = default;

AnimatorRuntime* Animator::runtime() const {
    // An animator made in code gets its controller name after it wakes, so the file is read
    // at first use.
    if (runtime_ || controller.empty()) return runtime_.get();
    // Done once per animator. A failed load still leaves a runtime, built on a null controller, so
    // the file is not read again and its errors are not repeated at every call. Changing
    // controller afterwards has no effect on the runtime already made.
    runtime_ = std::make_unique<AnimatorRuntime>(loadController(*this));
    return runtime_.get();
}

void Animator::setBool(std::string_view name, bool value) {
    set(name, ParameterType::Bool, value ? 1.0f : 0.0f);
}

bool Animator::getBool(std::string_view name) const {
    return get(name, ParameterType::Bool) != 0;
}

void Animator::setTrigger(std::string_view name) {
    set(name, ParameterType::Trigger, 1);
}

void Animator::resetTrigger(std::string_view name) {
    set(name, ParameterType::Trigger, 0);
}

// The value travels as a float, which is exact for whole numbers up to 16,777,216; 16,777,217
// would come back as 16,777,216.
void Animator::setInteger(std::string_view name, int value) {
    set(name, ParameterType::Int, static_cast<float>(value));
}

int Animator::getInteger(std::string_view name) const {
    return static_cast<int>(get(name, ParameterType::Int));
}

void Animator::setFloat(std::string_view name, float value) {
    set(name, ParameterType::Float, value);
}

float Animator::getFloat(std::string_view name) const {
    return get(name, ParameterType::Float);
}

void Animator::set(std::string_view name, ParameterType type, float value) {
    AnimatorRuntime* r = runtime();
    if (!r) return noController(*this, name);
    // A negative index means that no usable parameter was found, and nothing is set. The argument
    // hides the name() method, hence this->.
    if (const int p = r->parameter(name, type, this->name()); p >= 0) r->setValue(p, value);
}

float Animator::get(std::string_view name, ParameterType type) const {
    AnimatorRuntime* r = runtime();
    if (!r) return 0;
    const int p = r->parameter(name, type, this->name());
    // An unusable parameter reads as 0, which getBool turns into false.
    return p < 0 ? 0 : r->value(p);
}

const std::string& Animator::currentState() const {
    const AnimatorRuntime* r = runtime();
    return r ? r->stateName() : noState;
}

float Animator::normalizedTime() const {
    const AnimatorRuntime* r = runtime();
    return r ? r->normalizedTime() : 0;
}

void Animator::advance(float dt) {
    // The first advance may be what reads the controller file, if no parameter or state was asked
    // for earlier.
    if (AnimatorRuntime* r = runtime()) r->advance(*this, dt);
}

}  // namespace rc
