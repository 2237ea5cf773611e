#pragma once
// The 2D game engine, as the game sees it: scene objects and their behaviours,
// lifecycle, delayed calls and routines, time, random, events, scenes and the
// registry of behaviour fields and operations.

#include "platform/engine/behaviour.h"
#include "platform/engine/event_counts.h"
#include "platform/engine/events.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/random.h"
#include "platform/engine/reflection.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
