#pragma once
// One projectile of the player's gun or of a cannon: a pooled object with a 2D rigid body
// and a circle collider that flies for at most a few seconds. On contact it decides what it
// hit (enemies, explosives, wood, cages, traps, power-ups, treasure, the player), and when a
// flight ends it decides whether the level is lost or won.

#include <string>

#include "level/game_manager.h"
#include "level/sound_controller.h"
#include "platform/engine.h"
#include "platform/physics_fwd.h"
#include "weapon/pool_manager.h"

namespace rc {

class BulletScript : public Behaviour {
public:
    /// Flights of player projectiles under way; a level is lost on its shots only once the
    /// last of them has ended.
    static int flightsInProgress;

    /// The enemy count has been taken afresh during this flight.
    bool IsHit1 = false;
    Ref<GameObject> treasury_Box1;
    /// Texts in the names of the spark, blood, mud and splinter pools.
    std::string Poolname;
    std::string BloodPoolname;
    std::string MudPoolname;
    std::string WoodPoolName;
    Ref<PoolManager> LaserPool;
    Ref<PoolManager> BloodPool;
    Ref<PoolManager> MudPool;
    Ref<PoolManager> WoodPool;
    /// Longest flight, seconds.
    float deactivateTime = 3;
    Ref<GameManager> gameManager;
    /// Taken by the projectile's circle collider once it has touched something bouncy.
    Ref<PhysicsMaterial2D> thimat;
    Ref<SoundController> soundcontrol;
    Ref<GameObject> blastObj;
    /// Root of the enemy hit last.
    Ref<GameObject> enemyHit;
    /// Age of the current flight, seconds.
    float currenttime = 0;

    /// Places `projectile` on `firePoint` (world position, local rotation) and pushes it along
    /// the point's right axis with an impulse of 50; its flight starts here.
    static void launch(GameObject& projectile, const Transform& firePoint);
    /// Places `projectile` at `position` (world) turned by `rotation` (world) and pushes it
    /// with `impulse` (newton seconds); its flight starts here, so it counts as a shot in the
    /// air before whatever it replaces has landed.
    static void launch(GameObject& projectile, const Vector3& position, const Quaternion& rotation,
                       Vector2 impulse);
    /// Hands a spare of a one- or two-projectile shot back to the pool: it never flew, so its
    /// switching off decides nothing about the level.
    static void releaseSpare(GameObject& projectile);

    void onEnable() override;
    void update() override;
    void onDisable() override;
    void onCollisionEnter2D(const Collision2D& collision) override;
    void onTriggerEnter2D(Collider2D& other) override;
    void onTriggerExit2D(Collider2D& other) override;

    // Messages of enemy slots 1 to 7, run as delayed calls; registered as ActiveMsgEnemy1 …
    // ActiveMsgEnemy7 and so on.
    template <int Slot>
    void ActiveMsgEnemy();
    template <int Slot>
    void DeactiveMsgEnemy();
    template <int Slot>
    void ActiveMsgHeadShot();
    template <int Slot>
    void DectiveMsgHeadShot();
    template <int Slot>
    void BodyHitActive();

    void Destroy_Treasury_Box();
    void DeactiveTreasury_Box2();
    void GameFailActive();
    void Bomb_Blast();

private:
    struct Contact {
        /// The other collider, its object's name and tag.
        Collider2D& collider;
        const std::string& name;
        const std::string& tag;
        /// The object that owns the other body.
        GameObject& hit;
        /// The first contact point.
        Vector2 point;
    };
    struct EnemyKind;

    void startFlight();
    void deactivate();
    void applyDeactivationRule();
    void effectFrom(const Ref<PoolManager>& pool, Vector2 point);
    void play(Ref<AudioSource> SoundController::*source);
    void retireSlotZones(int slot);
    void callOffMiss(int slot);

    // Contact rules, tested one after the other on every contact.
    void shatter(const Contact& c);
    void mud(const Contact& c);
    void circuit(const Contact& c);
    void reflectBar(const Contact& c);
    void mudBlock(const Contact& c);
    void power(const Contact& c);
    void rope(const Contact& c);
    void steelByName(const Contact& c);
    void steelByTag(const Contact& c);
    void explosive(const Contact& c);
    void player(const Contact& c);
    void stickMan(const Contact& c);
    void skeleton(const Contact& c);
    void bouncy(const Contact& c);
    void wood(const Contact& c);
    void cage(const Contact& c);
    void princess(const Contact& c);
    void openDoor(const Contact& c);
    void openSpike(const Contact& c);
    void cover(const Contact& c);
    void snowBall(const Contact& c);
    void snowBar(const Contact& c);
    void bomb(const Contact& c);
    void cutter(const Contact& c);
    void bombShooter(const Contact& c);
    void blast(const Contact& c);
    void treasury(const Contact& c);

    void killEnemy(const Contact& c, const EnemyKind& kind);
    void countKill(std::string_view tag);
    void freePrincess();

    bool flying_ = false;
    bool spare_ = false;
    /// Enemy slots whose miss zone this flight is crossing: a miss shows only once the
    /// projectile has left the zone without hitting that enemy.
    std::vector<int> missCrossings_;
    /// Enemy slots whose miss message is due but not shown yet.
    std::vector<int> pendingMisses_;
};

}  // namespace rc
