#pragma once
// Breaking interface texts into lines that fit their rectangle.

#include <functional>
#include <string>
#include <vector>

namespace rc {

/// Splits `text` at its line breaks, then breaks each line at spaces so that no line is
/// wider than `maxWidth` as `width` measures it. A word wider than `maxWidth` keeps a line
/// of its own; `maxWidth` <= 0 breaks only at the line breaks.
std::vector<std::string> wrapText(const std::string& text, float maxWidth,
                                  const std::function<float(const std::string&)>& width);

}  // namespace rc
