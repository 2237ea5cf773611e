#pragma once
// Device services: the persistent key-value store and the wall clock.

#include "platform/device/save_store.h"
#include "platform/device/wall_clock.h"
