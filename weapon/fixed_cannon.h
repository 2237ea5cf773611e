#pragma once
// The player's gun in a level. It turns toward the aim point, draws the aim line, fires
// one, two or three projectiles from the projectile pool when a shot is requested, shows
// the selected gun with its texture, and dies when a projectile or an enemy reaches it.

#include <string>
#include <vector>

#include "level/game_manager.h"
#include "level/sound_controller.h"
#include "platform/animation_fwd.h"
#include "platform/engine.h"
#include "platform/physics_fwd.h"
#include "platform/rendering_fwd.h"
#include "weapon/pool_manager.h"

namespace rc {

class FixedCannon : public Behaviour {
public:
    /// The gun of the running level, set whenever a gun is enabled.
    static Ref<FixedCannon> instance;
    /// While set, the aim line starts at the first entry of `pos`.
    static bool isCharacheterSelect;

    /// Pivot of the gun: its right axis points from the aim point toward it.
    Ref<GameObject> CannonDir;
    /// Aim marker, on the aim point; its first child is the hand's target.
    Ref<GameObject> Cursor;
    /// Muzzles of the first, second and third projectile; each leaves along its right axis.
    Ref<GameObject> FirePos;
    Ref<GameObject> FirePos1;
    Ref<GameObject> FirePos2;
    Ref<PoolManager> LaserPool;
    /// Least time between two shots, seconds.
    float timeBetweenBirdSpawn = 0;
    /// Text that the projectile pool's object name contains.
    std::string Poolname;
    Ref<GameManager> gameManager;
    /// The aim line's start, and its end when the aim ray hits nothing.
    std::vector<Ref<GameObject>> pos;
    Ref<LineRenderer> linerend;
    Ref<GameObject> HandDirections;
    /// The visible aim line, hidden for a second after each shot.
    Ref<GameObject> FireLine;
    Ref<SoundController> SoundControl;
    Ref<GameObject> Gun3d;
    /// One child per gun: gun g is child g + 2.
    Ref<GameObject> GunsParentObject;
    /// Models that take the chosen textures: guns 1 to 4 at entries 0 to 3, gun 5 at 4 and
    /// 5, gun 6 at 6. Each carries its MeshRenderer.
    std::vector<Ref<GameObject>> GPGunss;
    /// The three textures (materials) of guns 1 to 6.
    std::vector<AssetRef> Mats1;
    std::vector<AssetRef> Mats2;
    std::vector<AssetRef> Mats3;
    std::vector<AssetRef> Mats4;
    std::vector<AssetRef> Mats5;
    std::vector<AssetRef> Mats6;
    /// Shown while the player holds a power.
    Ref<GameObject> PowerParticles;
    /// Scene time of the last shot.
    float currentFireTime = 0;
    /// How far below the screen's top edge the aim marker's centre may be drawn, screen
    /// points: the top bar and the marker's own ring stay clear of each other. The marker
    /// slides back along the aim ray; the aim stays where the player holds it.
    float cursorTopMargin = 110;

    void onEnable() override;
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onCollisionEnter2D(const Collision2D& collision) override;

    /// Puts both entries of `pos` on the object tagged "GunFire_Point".
    void assing_firepos();
    void LineActive();
    void LineDeactive();
    /// Ends the body's intro animation.
    void OffAnim();
    void GameFailActive();

private:
    Vector2 aimDirection() const;
    void keepCursorInView();
    bool readyToFire() const;
    void fire();
    void drawAimLine(Vector2 direction);
    void paintGuns();
    Animator* bodyAnimator() const;
};

}  // namespace rc
