/*
 * Returns the metrics held by DeviceControl, so setDisplayMetrics decides the answer.
 */
#include "platform/device/display.h"

#include "engine/device/device_control.h"

namespace rc {

DisplayMetrics Display::metrics() {
    return DeviceControl::displayMetrics();
}

}  // namespace rc
