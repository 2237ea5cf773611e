/*
 * Fills an Options from the command line with CLI11. Most options are bound straight to a field,
 * while --screenshot, --ads and --window pass their text through a parser in a callback. A
 * callback that gets nothing usable throws a ValidationError, which leaves the parse as a
 * ParseError and becomes an exit code in parseOptions, the same way as errors CLI11 finds itself.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <charconv>

#include "engine/replay/replay_file.h"

namespace rc::app {

// Splits at the first colon, so the file name may hold more of them: "12:shots/a:b.png" gives
// frame 12 and file "shots/a:b.png".
std::optional<ScreenshotRequest> parseScreenshot(const std::string& text) {
    const auto colon = text.find(':');
    if (colon == std::string::npos || colon + 1 == text.size()) return std::nullopt;
    long frame = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + colon, frame);
    // The number must fill everything before the colon. "12x:a.png" stops at the x and is refused,
    // ":a.png" has no digits, and a number too large for a long sets the error code. A minus sign
    // does parse, so "-3:a.png" is caught by the lower bound.
    if (ec != std::errc() || end != text.data() + colon || frame < 1 || frame > maxReplayFrame)
        return std::nullopt;
    return ScreenshotRequest{frame, text.substr(colon + 1)};
}

namespace {

// A hostile argument can be a megabyte long; an error line quotes only its start.
std::string clipped(const std::string& text) {
    return text.size() > 200 ? text.substr(0, 200) + "…" : text;
}

// The options and callbacks hold references into `options`, which must therefore outlive the
// parse. A field whose option is not given keeps the default from its declaration.
void addOptions(CLI::App& cli, Options& options) {
    cli.set_version_flag("--version",
                         std::string("ricochet ") + RC_VERSION + " (commit " + RC_COMMIT + ")",
                         "print the version and the commit it was built from, then exit");
    cli.add_flag("--headless", options.headless,
                 "run without a window: a fixed 1/60 s step as fast as it goes, the wall clock "
                 "starting at 2026-01-01 12:00 and moving with the frames; drawing still works "
                 "offscreen for --screenshot");
    cli.add_option("--data-dir", options.dataDir,
                   "folder of the saved state (save.db), analytics.jsonl and the advertising "
                   "network's settings (ads_network.json); default "
                   "$RICOCHET_DATA_DIR, $XDG_DATA_HOME/ricochet or ~/.local/share/ricochet");
    cli.add_option("--scene", options.scene,
                   "start scene: a name or build index of the scene list, or the path of a "
                   "scene file; default scene 0, else the first listed scene that has a file");
    // The range includes both ends. With --frames 0 the session still prepares and finishes, but
    // its loops test the count first and run no frame.
    cli.add_option("--frames", options.frames,
                   "stop after this many frames (headless default: 600, or the replay's last "
                   "frame; in a window: run until closed)")
        ->check(CLI::Range(0L, maxReplayFrame));
    cli.add_option("--seed", options.seed, "seed of the random source (default 1)");
    // The check here covers only that the file exists; its lines are read later, when the session
    // prepares.
    cli.add_option("--replay", options.replay,
                   "play the input of this replay file (one '<frame> <event>' a line; see "
                   "docs/architecture.md); a line that cannot be read stops before the run")
        ->check(CLI::ExistingFile);
    cli.add_option("--record", options.record, "write this session's input as a replay file");
    // The two settings at the end work together: each --screenshot takes one value, so it does not
    // swallow the words after it, and the values of repeated options are gathered into one list
    // for a single callback.
    cli.add_option_function<std::vector<std::string>>(
           "--screenshot",
           [&options](const std::vector<std::string>& all) {
               for (const auto& text : all) {
                   const auto request = parseScreenshot(text);
                   if (!request)
                       throw CLI::ValidationError("--screenshot",
                                                  "expected N:FILE, got " + clipped(text));
                   options.screenshots.push_back(*request);
               }
           },
           "write a PNG of frame N to FILE (N:FILE; may be repeated)")
        ->take_all()
        ->allow_extra_args(false);
    cli.add_option("--state-dump", options.stateDump,
                   "at exit, write the state (scene, frame, saved keys, event counts, "
                   "inspectable fields) to this JSON file");
    cli.add_option("--preset", options.preset,
                   "before the first scene, write the saved keys and values of this JSON "
                   "object into the store (for play-testing); a key the game does not save, or "
                   "a value of the wrong kind, stops the run before anything is written");
    cli.add_flag("--check-content", options.checkContent,
                 "load every scene, template and config file, print each error on its own "
                 "line, exit non-zero on any");
    cli.add_option_function<std::string>(
           "--ads",
           [&options](const std::string& text) {
               // An empty result means an unknown mode here, but an option not given to readers of
               // Options. The throw keeps the two apart, since the program then stops before
               // anyone reads the field.
               options.ads = parseAdNetworkMode(text);
               if (!options.ads)
                   throw CLI::ValidationError(
                       "--ads", "unknown mode " + text + " (" + adNetworkModeNames(", ") + ")");
           },
           "how the simulated advertising network answers: fill (loads after 0.6 s), no-fill "
           "(never answers), fail (fails after 0.5 s), slow (loads after 8 s), close-early "
           "(the viewer closes the advert after 2 s); default: the mode of ads_network.json "
           "in the data folder ({\"mode\": \"no-fill\"}), else fill")
        ->type_name(adNetworkModeNames("|"));
    // The pointer is kept so that --windowed can exclude this flag; giving both is a parse error.
    // With neither, both fields stay false and the saved placement decides.
    auto* fullscreen = cli.add_flag("--fullscreen", options.fullscreen,
                                    "start in fullscreen (default: as the last run ended)");
    cli.add_flag("--windowed", options.windowed,
                 "start in a window (default: as the last run ended)")
        ->excludes(fullscreen);
    cli.add_option_function<std::string>(
           "--window",
           [&options](const std::string& text) {
               // Stored before it is tested, as for --ads: an empty size ends the parse and never
               // reaches the session as "not given".
               options.window = parseWindowSize(text);
               if (!options.window)
                   throw CLI::ValidationError("--window",
                                              text +
                                                  " is not WIDTHxHEIGHT with sides of 320 to "
                                                  "7680");
           },
           "the window's size, such as 1600x900 (default: as the player left it, else the "
           "largest 16:9 window that fits the desktop, or all of a portrait one); the size and "
           "place are kept in "
           "window.json in the data folder; headless, the size screenshots are drawn at "
           "(default 1280x720)")
        ->type_name("WxH");
}

}  // namespace

std::optional<int> parseOptions(int argc, char** argv, Options& options) {
    CLI::App cli{"ricochet: a physics puzzle-shooter"};
    addOptions(cli, options);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 also throws for --help and --version, so success and failure both come through
        // here. exit prints the fitting text and returns the code, which is 0 for those two.
        return cli.exit(e);
    }
    return std::nullopt;
}

}  // namespace rc::app
