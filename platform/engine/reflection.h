#pragma once
// Fields and named operations of behaviour classes, registered once beside each
// class. Content files set fields by name; delayed calls, buttons and animation
// events call operations by name; the state dump and the content check walk them.
//
//   namespace {
//   const bool registered = rc::registerClass<Door>("Door", [](rc::ClassBuilder<Door>& c) {
//       c.field("speed", &Door::speed).field("target", &Door::target);
//       c.operation("Open", &Door::Open).operation("Move", &Door::Move);
//       c.statics([] { Door::openCount = 0; });
//   });
//   }

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/math.h"

namespace rc {

/// A content asset (sprite, clip, art recipe …) named by its path inside content/.
struct AssetRef {
    std::string path;
    bool empty() const { return path.empty(); }
    friend bool operator==(const AssetRef&, const AssetRef&) = default;
};

/// The argument of a named operation: none, int, float, bool or text.
using OpArg = std::variant<std::monostate, int, float, bool, std::string>;
enum class ArgKind { None, Int, Float, Bool, String };

/// A call of a named operation on a behaviour of `target`, bound in content (button clicks).
struct PersistentCall {
    Ref<GameObject> target;
    std::string className;
    std::string operation;
    OpArg arg;
};

/// A list of bound calls, run in order.
struct CallList {
    std::vector<PersistentCall> calls;
    /// Runs every call whose target is still alive; a failing call is logged and skipped.
    void invoke() const;
};

enum class FieldKind {
    Int,
    Float,
    Bool,
    String,
    Vec2,
    Vec3,
    Rgba,
    ObjectRef,     ///< Ref<GameObject>: a scene object or a template.
    ComponentRef,  ///< Ref<T> of a behaviour class T.
    Asset,         ///< AssetRef.
    Calls,         ///< CallList.
    Record         ///< A plain record of scalar members (arrays of records only).
};

/// One registered field. Scalars and arrays (std::vector) of every kind.
struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Int;
    bool array = false;
    /// For Component fields: the class referred to ("" when not a registered class).
    std::type_index refType = typeid(void);
    /// Address of the field (a value, or the std::vector for arrays) in `owner`.
    std::function<void*(Behaviour& owner)> address;
    std::size_t (*count)(const void* vector) = nullptr;
    void (*resize)(void* vector, std::size_t n) = nullptr;
    /// Address of element `i` of an array field.
    void* (*element)(void* vector, std::size_t i) = nullptr;
    /// For reference kinds: whether `target` has the referred type.
    bool (*accepts)(const Object& target) = nullptr;
    /// Copies the whole field value.
    void (*copy)(void* to, const void* from) = nullptr;
    /// For Record fields: the record's members, in registration order.
    std::shared_ptr<const std::vector<FieldInfo>> members;
    /// For a member of a record: its address inside the record at `record`.
    std::function<void*(void* record)> inRecord;
    /// A class-wide member: shown by the state dump, never set by content nor copied.
    bool classWide = false;
};

struct OperationInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Behaviour&, const OpArg&)> call;
};

class ClassInfo {
public:
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::shared_ptr<Behaviour>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    /// Resets the class-wide members; may be empty.
    std::function<void()> resetStatics;
    /// Resets the class-wide members that belong to one level run (a counter of the run's
    /// hits, say), so that a restart starts afresh; may be empty. Also part of a full reset.
    std::function<void()> resetRunStatics;
    /// Whether the state dump lists this class's fields.
    bool inspectable = false;
    /// Whether the class has frame calls of its own; the frame skips the others.
    bool updates = true;
    bool lateUpdates = true;
    bool fixedUpdates = true;
    /// Checks a built behaviour against the content folder `contentRoot` (the assets its
    /// fields name); returns what is wrong, or an empty text. May be empty.
    std::function<std::string(const Behaviour&, const std::filesystem::path& contentRoot)>
        checkContent;

    const FieldInfo* field(std::string_view n) const;
    const OperationInfo* operation(std::string_view n) const;
};

namespace Registry {
/// Adds a class; a second class of the same name is a fatal programming error.
void add(ClassInfo info);
const ClassInfo* find(std::string_view name);
const ClassInfo* find(std::type_index type);
const std::vector<const ClassInfo*>& classes();
/// Resets the class-wide members of every registered class (tests, app restart).
void resetAllStatics();
/// Resets the per-run class-wide members of every registered class; the level controller
/// calls it as a level run starts.
void resetRunStatics();
/// Calls `operation` on `target` with `arg`; false (and a log line) when the operation is
/// unknown or the argument does not fit.
bool call(Behaviour& target, std::string_view operation, const OpArg& arg = {});
}  // namespace Registry

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
    using Element = T;
};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <class T>
struct ElementOfImpl {
    using Type = T;
};
template <class T>
struct ElementOfImpl<std::vector<T>> {
    using Type = T;
};
template <class T>
using ElementOf = typename ElementOfImpl<T>::Type;

template <class T>
constexpr FieldKind kindOf() {
    if constexpr (std::is_same_v<T, int>)
        return FieldKind::Int;
    else if constexpr (std::is_same_v<T, float>)
        return FieldKind::Float;
    else if constexpr (std::is_same_v<T, bool>)
        return FieldKind::Bool;
    else if constexpr (std::is_same_v<T, std::string>)
        return FieldKind::String;
    else if constexpr (std::is_same_v<T, Vector2>)
        return FieldKind::Vec2;
    else if constexpr (std::is_same_v<T, Vector3>)
        return FieldKind::Vec3;
    else if constexpr (std::is_same_v<T, Color>)
        return FieldKind::Rgba;
    else if constexpr (std::is_same_v<T, AssetRef>)
        return FieldKind::Asset;
    else if constexpr (std::is_same_v<T, CallList>)
        return FieldKind::Calls;
    else if constexpr (std::is_same_v<T, Ref<GameObject>>)
        return FieldKind::ObjectRef;
    else if constexpr (std::is_class_v<T> && !IsRef<T>::value)
        return FieldKind::Record;
    else {
        static_assert(IsRef<T>::value, "field type cannot be registered");
        static_assert(std::is_base_of_v<Behaviour, typename IsRef<T>::Target>);
        return FieldKind::ComponentRef;
    }
}

template <class E>
void describeElement(FieldInfo& f) {
    f.kind = kindOf<E>();
    if constexpr (IsRef<E>::value) {
        using Target = typename IsRef<E>::Target;
        f.refType = typeid(Target);
        f.accepts = [](const Object& o) { return dynamic_cast<const Target*>(&o) != nullptr; };
    }
}

template <class T>
ArgKind argKindOf() {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, int>)
        return ArgKind::Int;
    else if constexpr (std::is_same_v<U, float>)
        return ArgKind::Float;
    else if constexpr (std::is_same_v<U, bool>)
        return ArgKind::Bool;
    else {
        static_assert(std::is_same_v<U, std::string>, "operation argument cannot be registered");
        return ArgKind::String;
    }
}
}  // namespace detail

/// Lists the members of a plain record type `R` (ints, floats, bools, texts, vectors,
/// colours; no references), for arrays of records (ClassBuilder::records).
template <class R>
class RecordBuilder {
public:
    using Class = R;

    template <class T>
    RecordBuilder& field(std::string name, T R::*member) {
        static_assert(!detail::IsRef<T>::value && !detail::IsVector<T>::value &&
                          !std::is_same_v<T, CallList> && !std::is_same_v<T, Ref<GameObject>>,
                      "record members are plain values");
        FieldInfo f;
        f.name = std::move(name);
        detail::describeElement<T>(f);
        f.inRecord = [member](void* r) -> void* { return &(static_cast<R*>(r)->*member); };
        members_.push_back(std::move(f));
        return *this;
    }
    std::vector<FieldInfo> take() { return std::move(members_); }

private:
    std::vector<FieldInfo> members_;
};

template <class C>
class ClassBuilder {
public:
    using Class = C;

    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    template <class T>
    ClassBuilder& field(std::string name, T C::*member) {
        static_assert(detail::kindOf<detail::ElementOf<T>>() != FieldKind::Record,
                      "register arrays of records with records()");
        info_.fields.push_back(describeField(std::move(name), member));
        return *this;
    }

    /// A member that the class has from a base class.
    template <class T, class Base>
    requires(std::is_base_of_v<Base, C> &&
             !std::is_same_v<Base, C>) ClassBuilder& field(std::string name, T Base::*member) {
        return field(std::move(name), static_cast<T C::*>(member));
    }

    /// A class-wide member (a static of plain value type), for the state dump only.
    template <class T>
    ClassBuilder& classField(std::string name, T* member) {
        static_assert(std::is_arithmetic_v<T> || std::is_same_v<T, std::string>,
                      "class-wide fields are plain values");
        FieldInfo f;
        f.name = std::move(name);
        f.classWide = true;
        f.address = [member](Behaviour&) -> void* { return member; };
        f.copy = [](void*, const void*) {};
        detail::describeElement<T>(f);
        info_.fields.push_back(std::move(f));
        return *this;
    }

    /// An array of plain records; `describe` lists the record's members. In content each
    /// element is an object of member names and values; members left out keep the record's
    /// defaults.
    template <class R>
    ClassBuilder& records(std::string name, std::vector<R> C::*member,
                          const std::function<void(RecordBuilder<R>&)>& describe) {
        FieldInfo f = describeField(std::move(name), member);
        RecordBuilder<R> builder;
        describe(builder);
        f.members = std::make_shared<const std::vector<FieldInfo>>(builder.take());
        info_.fields.push_back(std::move(f));
        return *this;
    }

    ClassBuilder& operation(std::string name, void (C::*fn)()) {
        info_.operations.push_back(
            {std::move(name), ArgKind::None,
             [fn](Behaviour& b, const OpArg&) { (static_cast<C&>(b).*fn)(); }});
        return *this;
    }

    template <class A>
    ClassBuilder& operation(std::string name, void (C::*fn)(A)) {
        using U = std::remove_cvref_t<A>;
        info_.operations.push_back(
            {std::move(name), detail::argKindOf<A>(),
             [fn](Behaviour& b, const OpArg& arg) { (static_cast<C&>(b).*fn)(std::get<U>(arg)); }});
        return *this;
    }

    ClassBuilder& statics(std::function<void()> reset) {
        info_.resetStatics = std::move(reset);
        return *this;
    }

    /// The reset of the class-wide members that last one level run.
    ClassBuilder& runStatics(std::function<void()> reset) {
        info_.resetRunStatics = std::move(reset);
        return *this;
    }

    ClassBuilder& inspectable() {
        info_.inspectable = true;
        return *this;
    }

    /// Lets content loading check what the behaviour's fields name (an asset that does not
    /// exist, say): `check` returns the problem, or an empty text.
    ClassBuilder& contentCheck(
        std::function<std::string(const C&, const std::filesystem::path& contentRoot)> check) {
        info_.checkContent = [check = std::move(check)](const Behaviour& b,
                                                        const std::filesystem::path& root) {
            return check(static_cast<const C&>(b), root);
        };
        return *this;
    }

private:
    template <class T>
    static FieldInfo describeField(std::string name, T C::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.address = [member](Behaviour& b) -> void* { return &(static_cast<C&>(b).*member); };
        f.copy = [](void* to, const void* from) {
            *static_cast<T*>(to) = *static_cast<const T*>(from);
        };
        if constexpr (detail::IsVector<T>::value) {
            using E = typename detail::IsVector<T>::Element;
            f.array = true;
            f.count = [](const void* v) { return static_cast<const T*>(v)->size(); };
            f.resize = [](void* v, std::size_t n) { static_cast<T*>(v)->resize(n); };
            f.element = [](void* v, std::size_t i) -> void* { return &(*static_cast<T*>(v))[i]; };
            detail::describeElement<E>(f);
        } else {
            detail::describeElement<T>(f);
        }
        return f;
    }

    ClassInfo& info_;
};

/// Registers behaviour class `C` under `name`; `describe` lists its fields and operations.
/// Returns true so that the call can initialise a namespace-scope constant.
template <class C>
bool registerClass(std::string name, const std::function<void(ClassBuilder<C>&)>& describe) {
    static_assert(std::is_base_of_v<Behaviour, C>);
    ClassInfo info;
    info.name = std::move(name);
    info.type = typeid(C);
    info.create = [] { return std::make_shared<C>(); };
    // A class that leaves a frame call to Behaviour names Behaviour's own member.
    using Call = void (Behaviour::*)();
    info.updates = !std::is_same_v<decltype(&C::update), Call>;
    info.lateUpdates = !std::is_same_v<decltype(&C::lateUpdate), Call>;
    info.fixedUpdates = !std::is_same_v<decltype(&C::fixedUpdate), Call>;
    ClassBuilder<C> builder(info);
    describe(builder);
    Registry::add(std::move(info));
    return true;
}

}  // namespace rc

// Registers members and operations under their own names, so that a name is written once:
// `RC_FIELDS(c, speed, target);` is `c.field("speed", &Door::speed); c.field("target",
// &Door::target);` for a `ClassBuilder<Door>& c`, and `RC_OPERATIONS(c, Open)` is
// `c.operation("Open", &Door::Open);`; `RC_CLASS_FIELDS` does the same for class-wide
// members. Up to 80 names a call.
#define RC_FIELDS(builder, ...) \
    __VA_OPT__(RC_DETAIL_EXPAND(RC_DETAIL_EACH(field, builder, __VA_ARGS__)))
#define RC_OPERATIONS(builder, ...) \
    __VA_OPT__(RC_DETAIL_EXPAND(RC_DETAIL_EACH(operation, builder, __VA_ARGS__)))
#define RC_CLASS_FIELDS(builder, ...) \
    __VA_OPT__(RC_DETAIL_EXPAND(RC_DETAIL_EACH(classField, builder, __VA_ARGS__)))
#define RC_DETAIL_EACH(how, builder, name, ...)                                     \
    (builder).how(#name, &std::remove_reference_t<decltype(builder)>::Class::name); \
    __VA_OPT__(RC_DETAIL_EACH_AGAIN RC_DETAIL_PARENS(how, builder, __VA_ARGS__))
#define RC_DETAIL_EACH_AGAIN() RC_DETAIL_EACH
#define RC_DETAIL_PARENS ()
#define RC_DETAIL_EXPAND(...) RC_DETAIL_EXPAND3(RC_DETAIL_EXPAND3(RC_DETAIL_EXPAND3(__VA_ARGS__)))
#define RC_DETAIL_EXPAND3(...) RC_DETAIL_EXPAND2(RC_DETAIL_EXPAND2(RC_DETAIL_EXPAND2(__VA_ARGS__)))
#define RC_DETAIL_EXPAND2(...) RC_DETAIL_EXPAND1(RC_DETAIL_EXPAND1(RC_DETAIL_EXPAND1(__VA_ARGS__)))
#define RC_DETAIL_EXPAND1(...) RC_DETAIL_EXPAND0(RC_DETAIL_EXPAND0(RC_DETAIL_EXPAND0(__VA_ARGS__)))
#define RC_DETAIL_EXPAND0(...) __VA_ARGS__
