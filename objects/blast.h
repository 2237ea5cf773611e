#pragma once
// What the explosives share: the zones that record who stands in their reach, the enemy such
// a record names, and the steps that both kinds of barrel take in the scenes with rules of
// their own.

#include <string_view>

#include "level/sound_controller.h"
#include "platform/engine.h"

namespace rc::blast {

/// Records the object of `other` in `record` when its name contains `text`; the last one in
/// wins.
void recordEntering(Ref<GameObject>& record, const Collider2D& other, std::string_view text);
/// Clears `record` when any object whose name contains `text` leaves, as the zones always
/// have: two enemies in a zone and one leaving leaves none recorded.
void clearLeaving(Ref<GameObject>& record, const Collider2D& other, std::string_view text);

/// The recorded enemy part when it is still there and its enemy is not down yet; nullptr
/// otherwise, so that an explosive never kills or counts an enemy twice.
GameObject* liveEnemyPart(const Ref<GameObject>& part);

/// The world position of `object`, without its rotation.
Vector3 at(const GameObject& object);

/// Plays the level's explosion sound when the sound holder is there.
void playExplosion(const Ref<SoundController>& sounds);

/// A barrel's steps before it goes off, by scene: the hint that a blast closes.
void beforeBarrelBlast();
/// A barrel's explosion effect: at once and unrotated, or in the scenes that show it late,
/// one second later where and as the barrel stood, even though the barrel is gone by then.
void barrelEffect(const Ref<GameObject>& effect, const Transform& barrel);
/// A barrel's step before it counts its kill, by scene: the level's own hint shows.
void beforeBarrelCount();

}  // namespace rc::blast
