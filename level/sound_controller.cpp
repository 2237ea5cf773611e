/*
 * Registers the shared sources and gun clips as fields and gives callers one way to play a source
 * that may be unset.
 */
#include "level/sound_controller.h"

#include "platform/audio.h"

namespace rc {
namespace {

const bool registered =
    registerClass<SoundController>("SoundController", [](ClassBuilder<SoundController>& c) {
        RC_FIELDS(c, StickmanhitSound, StickmanMissHitSound, StickmanHeadShotSound, ShootSound,
                  ExplosionSound, MetalhitSound, GroundHit, WoodBrokeSound, NoAmmoSound, SniperShot,
                  StarSound2, HintBulbSound, CoinsCollection, GunSounds);
    });

}  // namespace

// Static, so a caller needs a controller only to get at the source.
void SoundController::play(const Ref<AudioSource>& source) {
    if (source) source->play();
}

}  // namespace rc
