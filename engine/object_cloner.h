#pragma once
// Deep copies of object trees, for templates and instantiate.

#include <memory>
#include <unordered_map>

namespace rc {

class Behaviour;
class GameObject;
class Object;

class ObjectCloner {
public:
    /// A copy of `original` and everything below it, with its behaviours and their
    /// registered field values. References that point inside `original` are remapped to
    /// the copy; others keep their targets. The copy is in no scene and nothing in it is
    /// awake.
    static std::shared_ptr<GameObject> clone(const GameObject& original);

private:
    using CopyMap = std::unordered_map<const Object*, Object*>;
    static std::shared_ptr<GameObject> copyTree(const GameObject& source, CopyMap& map);
    static std::shared_ptr<Behaviour> copyBehaviour(const Behaviour& source);
};

}  // namespace rc
