/*
 * Creates a uniquely named directory and deletes it with its contents on destruction.
 */
#include "tests/kit/temp_dir.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace rc::test {

TempDir::TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "ricochet-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed: " + pattern);
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace rc::test
