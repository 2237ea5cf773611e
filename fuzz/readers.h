#pragma once
// Each reader of the game as a hostile file reaches it: the fuzz harnesses feed it random
// bytes, and the regression suite feeds it every crash input kept under fuzz/crashes/.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/content/content_error.h"

namespace rc::fuzz {

enum class Reader {
    Scene,           ///< a scene file, built against the game's content
    Template,        ///< a template file, built as templates/fuzz/input.json
    SceneList,       ///< scenes.json
    Animator,        ///< an animator controller
    Clips,           ///< the audio clip recipes, each rendered when it reads
    Art,             ///< an art recipe, read and measured
    Links,           ///< config/links.json
    AdUnits,         ///< config/ads.json
    AdNetwork,       ///< the data folder's ads_network.json
    WindowSettings,  ///< the data folder's window.json
    Replay,          ///< a replay file
    Store,           ///< saved values under the game's keys, then a level played on them
};

/// Every reader with its name, which is also its harness's and its crash folder's.
struct NamedReader {
    Reader reader;
    std::string_view name;
};
const std::vector<NamedReader>& allReaders();
std::optional<Reader> readerNamed(std::string_view name);

/// Reads `bytes` with `reader` as the game would read such a file; the errors it gave.
/// Must never crash, hang or grow without bound, whatever the bytes.
ContentErrors readAs(Reader reader, std::string_view bytes);

/// Ends the world the readers share, so that a test suite can make its own.
void releaseWorld();

}  // namespace rc::fuzz
