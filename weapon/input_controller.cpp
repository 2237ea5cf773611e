#include "weapon/input_controller.h"

namespace rc {

float InputController::Vertical = 0;

}  // namespace rc
