#pragma once
// Placement of a scene object in its parent's space and in the world, and the
// object's place in the hierarchy. Every scene object has exactly one.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/engine_access.h"
#include "platform/engine/math.h"
#include "platform/engine_fwd.h"

namespace rc {

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    // Placement relative to the parent (the world for a root object).
    const Vector3& localPosition() const { return localPosition_; }
    void setLocalPosition(const Vector3& p);
    const Quaternion& localRotation() const { return localRotation_; }
    void setLocalRotation(const Quaternion& q);
    const Vector3& localScale() const { return localScale_; }
    void setLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const { return eulerFromQuaternion(localRotation_); }
    void setLocalEulerAngles(const Vector3& degrees) {
        setLocalRotation(quaternionFromEuler(degrees));
    }

    // Placement in the world. Computed from the parent chain on every call.
    Vector3 position() const;
    void setPosition(const Vector3& p);
    Quaternion rotation() const;
    void setRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return eulerFromQuaternion(rotation()); }
    void setEulerAngles(const Vector3& degrees) { setRotation(quaternionFromEuler(degrees)); }
    /// Product of the scales up the chain (ignores skew from rotated parents).
    Vector3 lossyScale() const;

    /// World axes of the object: x, y and z of its rotation.
    Vector3 right() const;
    Vector3 up() const;
    Vector3 forward() const;
    /// Turns the object so that its forward axis points at `target` (world) with `worldUp` kept up.
    void lookAt(const Vector3& target, const Vector3& worldUp = {0, 1, 0});
    /// Turns the object so that its right axis points along `direction` in the x-y plane.
    void setRight(const Vector3& direction);
    void translate(const Vector3& delta) { setPosition(position() + delta); }

    /// Maps a point from this object's space to the world and back.
    Vector3 transformPoint(const Vector3& local) const;
    Vector3 inverseTransformPoint(const Vector3& world) const;

    // Hierarchy.
    Transform* parent() const { return parent_; }
    /// Moves under `parent` (nullptr: the scene root). With `worldPositionStays` the world
    /// placement is kept; otherwise the local values are kept. Refuses cycles.
    void setParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Child by index in order; nullptr when out of range.
    Transform* getChild(int index) const;
    /// Descendant by a path of names separated by '/', e.g. "Body/Head"; nullptr when absent.
    Transform* find(std::string_view path) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    Transform* root();
    bool isChildOf(const Transform& ancestor) const;

private:
    friend class EngineAccess;
    /// Takes the object out of its parent (or the scene root) and returns its owner.
    std::shared_ptr<GameObject> detach();
    /// Makes `self` (this transform's object) the last child of `parent`.
    void attachTo(Transform& parent, std::shared_ptr<GameObject> self);

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    Vector3 localPosition_{0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1};
};

}  // namespace rc
