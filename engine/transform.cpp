/*
 * Places an object relative to its parent and keeps the object tree. Only local position, rotation
 * and scale are stored; world values are worked out at each call by walking up parent_, so a moved
 * parent carries its children along. A scene object is owned by a shared_ptr in its parent's
 * children_ or in the world's roots, and setParent moves that pointer between lists.
 */
#include "platform/engine/transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/engine_access.h"
#include "engine/world.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"

namespace rc {

void Transform::setLocalPosition(const Vector3& p) {
    localPosition_ = p;
}
void Transform::setLocalRotation(const Quaternion& q) {
    localRotation_ = glm::normalize(q);
}
void Transform::setLocalScale(const Vector3& s) {
    localScale_ = s;
}

Vector3 Transform::position() const {
    if (!parent_) return localPosition_;
    return parent_->transformPoint(localPosition_);
}

void Transform::setPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(const Quaternion& q) {
    const Quaternion world = glm::normalize(q);
    // The parent's rotation is undone on the left, since rotation() multiplies it there: parent 90
    // degrees and world 120 about one axis leave a local 30.
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : world;
}

// Multiplies scales per axis up the chain, taking no account of rotations between the levels.
Vector3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Vector3 Transform::right() const {
    return rotation() * Vector3(1, 0, 0);
}
Vector3 Transform::up() const {
    return rotation() * Vector3(0, 1, 0);
}
Vector3 Transform::forward() const {
    return rotation() * Vector3(0, 0, 1);
}

void Transform::lookAt(const Vector3& target, const Vector3& worldUp) {
    const Vector3 direction = target - position();
    // A target at the object's own position gives no direction to normalise, so the rotation
    // stays.
    if (glm::length(direction) < 1e-6f) return;
    setRotation(glm::quatLookAtLH(glm::normalize(direction), worldUp));
}

void Transform::setRight(const Vector3& direction) {
    if (glm::length(Vector2(direction)) < 1e-6f) return;
    const float angle = std::atan2(direction.y, direction.x);
    setRotation(glm::angleAxis(angle, Vector3(0, 0, 1)));
}

Vector3 Transform::transformPoint(const Vector3& local) const {
    // Scale, then rotation, then offset: with scale 2, a 90 degree turn about z and offset (5, 0,
    // 0), local (1, 0, 0) becomes (2, 0, 0), (0, 2, 0), then (5, 2, 0).
    const Vector3 inParent = localPosition_ + localRotation_ * (localScale_ * local);
    return parent_ ? parent_->transformPoint(inParent) : inParent;
}

Vector3 Transform::inverseTransformPoint(const Vector3& world) const {
    const Vector3 inParent = parent_ ? parent_->inverseTransformPoint(world) : world;
    const Vector3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
    // An axis scaled to zero has no inverse; it yields 0 instead of an infinity.
    const auto safe = [](float s) { return std::abs(s) < 1e-12f ? 0.0f : 1.0f / s; };
    return unrotated * Vector3(safe(localScale_.x), safe(localScale_.y), safe(localScale_.z));
}

Transform* Transform::getChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return &children_[static_cast<std::size_t>(index)]->transform();
}

Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        // For "A/B" the first pass looks for "A" and leaves "B"; with no slash left, substr takes
        // the whole rest. The first child of a repeated name wins, and an empty path returns this
        // transform.
        const auto name = path.substr(0, slash);
        const auto& kids = at->children_;
        const auto it = std::find_if(kids.begin(), kids.end(),
                                     [&](const auto& c) { return c->name() == name; });
        if (it == kids.end()) return nullptr;
        at = &(*it)->transform();
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

int Transform::siblingIndex() const {
    if (!parent_) {
        auto* world = World::currentOrNull();
        if (!world) return 0;
        const auto& roots = world->roots();
        const auto it = std::find_if(roots.begin(), roots.end(),
                                     [&](const auto& r) { return r.get() == &owner_; });
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    const auto& kids = parent_->children_;
    const auto it =
        std::find_if(kids.begin(), kids.end(), [&](const auto& c) { return c.get() == &owner_; });
    return static_cast<int>(it - kids.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& kids = parent_->children_;
    const auto from = static_cast<std::size_t>(siblingIndex());
    auto self = kids[from];
    kids.erase(kids.begin() + static_cast<long>(from));
    // Clamped after the erase, so the highest index is the end of the shortened list: moving A to
    // 5 in [A, B, C] clamps to 2 and gives [B, C, A].
    const auto to = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(kids.size())));
    kids.insert(kids.begin() + static_cast<long>(to), std::move(self));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

// Hands the owning pointer to the caller, which must store it to keep the object in the tree. On
// nullptr the object was not in the list and parent_ is unchanged.
std::shared_ptr<GameObject> Transform::detach() {
    auto& list = parent_ ? parent_->children_ : World::current().roots();
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &owner_; });
    if (it == list.end()) return nullptr;
    auto self = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    return self;
}

void Transform::attachTo(Transform& parent, std::shared_ptr<GameObject> self) {
    parent_ = &parent;
    parent.children_.push_back(std::move(self));
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A cycle would make upward walks such as root() endless. isChildOf counts the transform
    // itself, so self-parenting stops here too.
    if (parent && parent->isChildOf(*this)) {
        log::error("cannot make '" + owner_.name() + "' a child of its own descendant");
        return;
    }
    if (!EngineAccess::inScene(owner_) || (parent && !EngineAccess::inScene(parent->owner_))) {
        log::error("only scene objects can be re-parented ('" + owner_.name() + "')");
        return;
    }
    // World values are read before detach, which clears parent_ and would turn them into local
    // ones.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    auto self = detach();
    if (parent) {
        attachTo(*parent, std::move(self));
    } else {
        World::current().roots().push_back(std::move(self));
    }
    if (worldPositionStays) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        const Vector3 parentScale = parent ? parent->lossyScale() : Vector3(1);
        // Per axis, the inverse of lossyScale: world scale 6 under a parent of 2 gives local 3.
        localScale_ = worldScale / parentScale;
    }
    World::current().refreshActive(owner_);
}

}  // namespace rc
