#pragma once
// An error found in a content file, located by file and JSON path.

#include <string>
#include <vector>

namespace rc {

struct ContentError {
    std::string file;   ///< Path relative to the content folder (or a label for inline text).
    std::string where;  ///< JSON pointer into the file, e.g. /objects/0/components/1.
    std::string message;

    /// "file: /json/path: message", one line.
    std::string text() const {
        return file + ": " + (where.empty() ? "/" : where) + ": " + message;
    }
};

using ContentErrors = std::vector<ContentError>;

}  // namespace rc
