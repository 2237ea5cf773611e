#include "level/sound_controller.h"

namespace rc {
namespace {

const bool registered =
    registerClass<SoundController>("SoundController", [](ClassBuilder<SoundController>& c) {
        c.field("StickmanhitSound", &SoundController::StickmanhitSound);
        c.field("StickmanMissHitSound", &SoundController::StickmanMissHitSound);
        c.field("StickmanHeadShotSound", &SoundController::StickmanHeadShotSound);
        c.field("ShootSound", &SoundController::ShootSound);
        c.field("ExplosionSound", &SoundController::ExplosionSound);
        c.field("MetalhitSound", &SoundController::MetalhitSound);
        c.field("GroundHit", &SoundController::GroundHit);
        c.field("WoodBrokeSound", &SoundController::WoodBrokeSound);
        c.field("NoAmmoSound", &SoundController::NoAmmoSound);
        c.field("SniperShot", &SoundController::SniperShot);
        c.field("StarSound2", &SoundController::StarSound2);
        c.field("HintBulbSound", &SoundController::HintBulbSound);
        c.field("CoinsCollection", &SoundController::CoinsCollection);
        c.field("GunSounds", &SoundController::GunSounds);
    });

}  // namespace

void SoundController::play(const Ref<AudioSource>& source) {
    if (source) source->play();
}

}  // namespace rc
