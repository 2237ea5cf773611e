/*
 * Breaks text greedily: it is cut at each '\n', and a piece that is too wide is refilled word by
 * word, all lines landing in one vector.
 */
#include "engine/render/text_wrap.h"

#include <sstream>

namespace rc {
namespace {

void wrapLine(const std::string& line, float maxWidth,
              const std::function<float(const std::string&)>& width,
              std::vector<std::string>& out) {
    // A line that fits is kept verbatim, while a broken one has its runs of whitespace reduced to
    // single spaces.
    if (maxWidth <= 0 || width(line) <= maxWidth) {
        out.push_back(line);
        return;
    }
    std::istringstream words(line);
    std::string word, current;
    while (words >> word) {
        const std::string candidate = current.empty() ? word : current + " " + word;
        if (!current.empty() && width(candidate) > maxWidth) {
            out.push_back(current);
            current = word;
        } else {
            current = candidate;
        }
    }
    out.push_back(current);
}

}  // namespace

std::vector<std::string> wrapText(const std::string& text, float maxWidth,
                                  const std::function<float(const std::string&)>& width) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        // With no '\n' left, the count is huge and `substr` stops at the end; empty text gives one
        // empty line.
        wrapLine(text.substr(start, end - start), maxWidth, width, out);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

}  // namespace rc
