#pragma once
// Device services: the persistent key-value store, the wall clock, the app (quit, web
// addresses), the configured links, network reachability, sharing and the display.

#include "platform/device/application.h"
#include "platform/device/display.h"
#include "platform/device/links.h"
#include "platform/device/network.h"
#include "platform/device/save_store.h"
#include "platform/device/share.h"
#include "platform/device/wall_clock.h"
