#pragma once
// Scene objects: a name, a tag, a layer, an active flag, a transform and the
// behaviours attached to it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/engine_access.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/engine_fwd.h"

namespace rc {

class GameObject : public Object {
public:
    /// Objects are made by the engine (scene loading, `create`, `instantiate`).
    explicit GameObject(std::string name);
    ~GameObject() override;

    /// A new, empty, active object at the scene root of the running scene.
    static GameObject* create(std::string name);

    /// A deep copy of `original` (a template or a scene object) with its children,
    /// behaviours and field values; references that point inside the original point
    /// into the copy. Created and enabled calls run before this returns.
    /// Returns nullptr (and logs) when `original` is gone.
    static GameObject* instantiate(const GameObject* original, Transform* parent = nullptr);
    static GameObject* instantiate(const GameObject* original, const Vector3& position,
                                   const Quaternion& rotation, Transform* parent = nullptr);

    /// Destruction takes effect at the end of the frame (or after `delay` scaled
    /// seconds, then at the end of that frame). Until then the object is still found.
    static void destroy(GameObject* object, float delay = 0);
    /// Keeps a root object (and its subtree) alive across scene loads.
    static void dontDestroyOnLoad(GameObject* object);

    // Finding, among active scene objects only (templates are never found).
    static GameObject* find(std::string_view name);
    static std::vector<GameObject*> findAll(std::string_view name);
    static GameObject* findWithTag(std::string_view tag);
    static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Runs disabled (or created and enabled) on the behaviours below at once.
    void setActive(bool active);
    /// True from `destroy` until the destruction takes effect.
    bool destroyPending() const { return destroyPending_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    /// Adds a behaviour of a registered class; created and enabled run at once when the
    /// object is active. Returns the new behaviour.
    template <class T>
    T* addComponent() {
        return static_cast<T*>(attach(std::make_shared<T>()));
    }
    /// Adds a behaviour of a registered class by name; nullptr (and a log line) when unknown.
    Behaviour* addComponent(std::string_view className);
    /// The first behaviour whose registered class is named `className`; nullptr if none.
    Behaviour* getComponent(std::string_view className) const;

    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    /// First match on this object or below (depth first), active or not when `includeInactive`.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;

    const std::vector<std::shared_ptr<Behaviour>>& behaviours() const { return behaviours_; }

private:
    friend class EngineAccess;
    Behaviour* attach(std::shared_ptr<Behaviour> behaviour);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    bool persistent_ = false;
    bool inScene_ = false;
    Transform transform_{*this};
    std::vector<std::shared_ptr<Behaviour>> behaviours_;
};

}  // namespace rc
