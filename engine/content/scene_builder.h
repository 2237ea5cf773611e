#pragma once
// Builds the objects of one content file (a scene or a template) in two passes:
// first every object, component and plain field value, then every reference.

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/field_values.h"

namespace rc {

class ContentLibrary;

class SceneBuilder {
public:
    SceneBuilder(ContentLibrary& library, std::string file, ContentErrors& errors);

    /// Builds one object (and its subtree) from `desc` at JSON path `where`; nullptr on a
    /// shape error that leaves nothing to build.
    std::shared_ptr<GameObject> buildObject(const nlohmann::json& desc, const std::string& where);
    /// The second pass: binds every reference of the file. `roots` are the file's roots, by
    /// which {"path": …} references are found.
    void resolve(const std::vector<std::shared_ptr<GameObject>>& roots);

private:
    std::shared_ptr<GameObject> buildPlain(const nlohmann::json& desc, const std::string& where);
    std::shared_ptr<GameObject> buildInstance(const nlohmann::json& desc, const std::string& where);
    void applyCommon(GameObject& object, const nlohmann::json& desc, const std::string& where);
    void applyPlacement(GameObject& object, const nlohmann::json& desc, const std::string& where);
    void addComponents(GameObject& object, const nlohmann::json& list, const std::string& where);
    void setFields(Behaviour& behaviour, const nlohmann::json& fields, const std::string& where);
    void addChildren(GameObject& object, const nlohmann::json& list, const std::string& where);
    void applyOverrides(GameObject& root, const nlohmann::json& list, const std::string& where);
    void rememberId(const nlohmann::json& desc, const std::string& where, Object& target);
    Object* lookup(const nlohmann::json& value, const std::string& where);
    void bind(const PendingRef& pending);
    void checkCall(const PendingCall& pending);
    void checkContent();
    void fail(const std::string& where, std::string message);

    ContentLibrary& library_;
    std::string file_;
    ContentErrors& errors_;
    std::vector<PendingRef> refs_;
    std::vector<PendingCall> calls_;
    FieldContext context_;
    std::map<std::string, Object*> ids_;
    /// Behaviours to check once their references are bound, with their JSON paths.
    std::vector<std::pair<const Behaviour*, std::string>> toCheck_;
    const std::vector<std::shared_ptr<GameObject>>* roots_ = nullptr;
};

}  // namespace rc
