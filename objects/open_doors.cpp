#include "objects/open_doors.h"

namespace rc {
namespace {

const bool registered = registerClass<OpenDoors>(
    "OpenDoors", [](ClassBuilder<OpenDoors>& c) { c.field("OpenDoor", &OpenDoors::OpenDoor); });

}  // namespace

}  // namespace rc
