/*
 * Remembers the variable's earlier value, keeping unset apart from empty, and restores that state
 * on destruction.
 */
#include "tests/kit/scoped_env.h"

#include <stdlib.h>

#include <utility>

namespace rc::test {

ScopedEnv::ScopedEnv(std::string name, const std::string& value, bool overwrite)
    : name_(std::move(name)) {
    // Copied before setenv, which may invalidate getenv's pointer.
    if (const char* current = getenv(name_.c_str())) before_ = current;
    setenv(name_.c_str(), value.c_str(), overwrite ? 1 : 0);
}

ScopedEnv::~ScopedEnv() {
    if (before_) {
        setenv(name_.c_str(), before_->c_str(), 1);
        return;
    }
    unsetenv(name_.c_str());
}

}  // namespace rc::test
