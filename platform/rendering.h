#pragma once
// Drawing, as the game sees it: cameras, sprites, shapes, lines, models with materials,
// sorting layers and the game's screen.

#include "platform/rendering/camera.h"
#include "platform/rendering/drawable.h"
#include "platform/rendering/line_renderer.h"
#include "platform/rendering/mesh_renderer.h"
#include "platform/rendering/screen.h"
#include "platform/rendering/shape_renderer.h"
#include "platform/rendering/sprite_renderer.h"
