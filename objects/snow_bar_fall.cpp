#include "objects/snow_bar_fall.h"

namespace rc {
namespace {

const bool registered = registerClass<SnowBarFall>(
    "SnowBarFall", [](ClassBuilder<SnowBarFall>& c) { RC_FIELDS(c, SnowBarThrow); });

}  // namespace

}  // namespace rc
