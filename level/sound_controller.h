#pragma once
// The level's shared sound sources and the shot clip of each gun. Every user finds
// it as the scene's single SoundController; its own AudioSource plays the level music.

#include <vector>

#include "platform/audio_fwd.h"
#include "platform/engine.h"

namespace rc {

class SoundController : public Behaviour {
public:
    Ref<AudioSource> StickmanhitSound;
    Ref<AudioSource> StickmanMissHitSound;
    Ref<AudioSource> StickmanHeadShotSound;
    Ref<AudioSource> ShootSound;
    Ref<AudioSource> ExplosionSound;
    Ref<AudioSource> MetalhitSound;
    Ref<AudioSource> GroundHit;
    Ref<AudioSource> WoodBrokeSound;
    Ref<AudioSource> NoAmmoSound;
    Ref<AudioSource> SniperShot;
    Ref<AudioSource> StarSound2;
    Ref<AudioSource> HintBulbSound;
    Ref<AudioSource> CoinsCollection;
    /// One clip per gun, indexed like the saved "SelectedGun".
    std::vector<AssetRef> GunSounds;

    /// Plays `source` when it is set; a missing source is skipped.
    static void play(const Ref<AudioSource>& source);
};

}  // namespace rc
