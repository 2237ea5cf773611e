#pragma once
// An environment variable set for the life of a test and put back as it was afterwards, so
// that the suite passes in any order and in one process.

#include <optional>
#include <string>

namespace rc::test {

class ScopedEnv {
public:
    /// Sets `name` to `value`, or only when it is unset with `overwrite` false.
    ScopedEnv(std::string name, const std::string& value, bool overwrite = true);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> before_;
};

}  // namespace rc::test
