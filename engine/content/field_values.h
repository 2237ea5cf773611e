#pragma once
// Setting registered fields from JSON values. References cannot be resolved
// until the whole file exists, so they are handed back as pending.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/content_error.h"
#include "platform/engine/reflection.h"

namespace rc {

/// A reference slot waiting for the second pass.
struct PendingRef {
    RefBase* slot;
    const FieldInfo* field;  ///< The field; nullptr for the target of a bound call.
    nlohmann::json value;
    std::string where;
};

/// A bound call whose target must be checked in the second pass.
struct PendingCall {
    const PersistentCall* call;
    std::string where;
};

struct FieldContext {
    std::string file;
    ContentErrors& errors;
    std::vector<PendingRef>& refs;
    std::vector<PendingCall>& calls;

    void fail(const std::string& where, std::string message) {
        errors.push_back({file, where, std::move(message)});
    }
};

/// Sets `field` of `owner` from `value`; false (with errors added) when it does not fit.
bool setField(Behaviour& owner, const FieldInfo& field, const nlohmann::json& value,
              const std::string& where, FieldContext& context);

}  // namespace rc
