#include "objects/open_doors.h"

namespace rc {
namespace {

const bool registered = registerClass<OpenDoors>(
    "OpenDoors", [](ClassBuilder<OpenDoors>& c) { RC_FIELDS(c, OpenDoor); });

}  // namespace

}  // namespace rc
