#pragma once
// The common base of scene objects and their components, and references that
// notice when what they point at has been destroyed.

#include <memory>
#include <stdexcept>
#include <string>

namespace rc {

class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;
};

/// Thrown when a required reference is used after its target is gone or was never set.
/// The engine catches it around every behaviour call and logs it.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A non-owning reference to an object or component. It answers "gone" (false)
/// once the target's destruction has taken effect at the end of a frame.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(Object* target) { reset(target); }

    /// The target, or nullptr when unset or gone.
    Object* object() const { return weak_.lock().get(); }
    bool alive() const { return !weak_.expired(); }
    void reset(Object* target = nullptr) {
        weak_ = target ? target->weak_from_this() : std::weak_ptr<Object>{};
    }
    bool operator==(const RefBase& other) const { return object() == other.object(); }

private:
    std::weak_ptr<Object> weak_;
};

/// Typed reference. The type is checked when the reference is bound.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(T* target) : RefBase(target) {}  // NOLINT: implicit like a pointer

    T* get() const { return static_cast<T*>(object()); }
    explicit operator bool() const { return alive(); }
    T* operator->() const { return required(); }
    T& operator*() const { return *required(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* required() const {
        T* target = get();
        if (!target) throw MissingReference("reference is not set or its target is destroyed");
        return target;
    }
};

}  // namespace rc
