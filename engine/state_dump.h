#pragma once
// The state dump: what a run ended with, as JSON with keys in a fixed order, so that two
// runs of the same replay and seed can be compared byte for byte.
//
//   {"scene": name, "build_index": n, "frame": n,
//    "store": {key: {"type": "int"|"float"|"string", "value": v}, …},   (key order)
//    "events": {event name: times raised, …},                          (name order)
//    "objects": [{"object": "Root/Child", "class": name, "enabled": b,
//                 "fields": {field: value, …}}, …]}                    (waking order)
//
// Objects lists the registered fields of every live behaviour of an inspectable class.
// A reference reads {"object": "Root/Child", "active": b}, or null when unset or gone.

#include <filesystem>
#include <string>

namespace rc {

class World;

/// The dump of `world`, the installed save store and the event tally, ending in a newline.
std::string stateDump(const World& world);
/// Writes `stateDump(world)` to `file`; false when the file cannot be written.
bool writeStateDump(const World& world, const std::filesystem::path& file);

}  // namespace rc
