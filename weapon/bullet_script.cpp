#include "weapon/bullet_script.h"

#include <array>
#include <cstdint>
#include <utility>

#include "level/balances.h"
#include "level/game_events.h"
#include "level/killed_enemy.h"
#include "level/level_screen.h"
#include "level/save_keys.h"
#include "level/scene_rules.h"
#include "objects/bomber.h"
#include "objects/break_cover.h"
#include "objects/cutter.h"
#include "objects/explosive.h"
#include "objects/open_doors.h"
#include "objects/open_spikes.h"
#include "objects/parent_bomb.h"
#include "objects/short_circuit_blast.h"
#include "objects/snow_bar_fall.h"
#include "objects/snowballthrow.h"
#include "objects/stick_man_obstacle.h"
#include "platform/analytics.h"
#include "platform/animation.h"
#include "platform/device.h"
#include "platform/physics.h"
#include "weapon/characte_move.h"
#include "weapon/fixed_cannon.h"

namespace rc {
namespace {

constexpr float launchImpulse = 50;
constexpr float messageShownFor = 1;
constexpr float enemyRemovedAfter = 2;
constexpr float princessFailPanelDelay = 2;
constexpr float blastDelay = 4.5f;
constexpr float treasureBackgroundShownFor = 0.7f;
constexpr int treasureCoins = 5;
constexpr int enemySlots = 7;

// The per-scene rules of the projectile.
enum class Rule {
    BomberClosesHelp,   ///< a hit on a bomb shooter destroys the interface's help
    SkeletonsStay,      ///< skeletons stay where they fell; stick men play "dead"
    WoodClosesHelp,     ///< broken wood destroys the interface's help
    WoodHidesHint,      ///< broken wood hides part 1 of the hint's first step
    PowerMovesHelp,     ///< the power shows help step 7 instead of 6, and the aiming area 1
    MudClosesHelp,      ///< mud hit while the power is held destroys the interface's help
    MudAnimates,        ///< mud hit starts its parent's animator
    WoodFreesCutter,    ///< broken wood lets the body of "CutterL66" move freely
    LastKillShowsBase,  ///< the last enemy killed shows the level controller's Base
};
constexpr scenes::SceneRule<Rule> sceneRules[] = {
    {scenes::level6, Rule::BomberClosesHelp}, {scenes::level7, Rule::SkeletonsStay},
    {scenes::level9, Rule::WoodClosesHelp},   {scenes::level18, Rule::WoodHidesHint},
    {scenes::level24, Rule::PowerMovesHelp},  {scenes::level24, Rule::MudClosesHelp},
    {scenes::level27, Rule::WoodClosesHelp},  {scenes::level63, Rule::MudAnimates},
    {scenes::level68, Rule::WoodFreesCutter}, {scenes::adventure9, Rule::LastKillShowsBase},
};

// Treasure boxes that are a level's gift, reported once per version of the game.
struct Gift {
    int scene;
    std::string_view event;
    std::string_view savedKey;
};
constexpr Gift gifts[] = {
    {scenes::level6, "level_4_gift_v_", keys::GiftL4},
    {scenes::level8, "level_6_gift_v_", keys::GiftL6},
    {scenes::level18, "level_16_gift_v_", keys::GiftL16},
};

// Trigger zones around an enemy slot: tag prefix, whether slot 1's tag carries no number,
// the operations run and a second later, and the sound of the message. A head shot and a
// body hit count on entering their zone. The miss zone lies over the head, where a shot
// coming down crosses it on its way to the head, so a miss shows only a moment after the
// projectile has left it without hitting that enemy: a shot shows one message, the true one.
struct Zone {
    std::string_view prefix;
    bool firstUnnumbered;
    std::string_view atOnce;
    std::string_view later;
    Ref<AudioSource> SoundController::*sound;
};
constexpr Zone missZone{"MissHit", true, "ActiveMsgEnemy", "DeactiveMsgEnemy",
                        &SoundController::StickmanMissHitSound};
constexpr float missShownAfter = 0.2f;
constexpr Zone hitZones[] = {
    {"HeadShot", false, "ActiveMsgHeadShot", "DectiveMsgHeadShot",
     &SoundController::StickmanHeadShotSound},
    {"BodyHit", true, "BodyHitActive", {}, nullptr},
};

// The enemy slot that `tag` names for `zone`, or 0.
int slotOf(const Zone& zone, std::string_view tag) {
    if (!tag.starts_with(zone.prefix)) return 0;
    const std::string_view number = tag.substr(zone.prefix.size());
    if (number.empty()) return zone.firstUnnumbered ? 1 : 0;
    if (number.size() != 1) return 0;
    const int slot = number[0] - '0';
    const int lowest = zone.firstUnnumbered ? 2 : 1;
    return slot >= lowest && slot <= enemySlots ? slot : 0;
}

// The registered operation of enemy slot `slot`, such as "ActiveMsgEnemy2".
std::string slotOperation(std::string_view operation, int slot) {
    return std::string(operation) + std::to_string(slot);
}

void showZoneMessage(BulletScript& bullet, const Zone& zone, int slot) {
    bullet.invoke(slotOperation(zone.atOnce, slot), 0);
    if (!zone.later.empty()) bullet.invoke(slotOperation(zone.later, slot), messageShownFor);
    if (zone.sound && bullet.soundcontrol)
        SoundController::play((*bullet.soundcontrol).*zone.sound);
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

void setActive(const Ref<GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

void setChildActive(const GameObject* parent, int index, bool active) {
    if (!parent) return;
    if (Transform* child = parent->transform().getChild(index))
        child->gameObject().setActive(active);
}

void setSlot(const std::vector<Ref<GameObject>>& objects, int slot, bool active) {
    const auto index = static_cast<std::size_t>(slot - 1);
    if (index < objects.size()) setActive(objects[index], active);
}

GameObject* parentOf(const GameObject& object) {
    const Transform* parent = object.transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}

Animator* animatorOf(const GameObject* object) {
    return object ? object->getComponent<Animator>() : nullptr;
}

void enableAnimator(const GameObject* object) {
    if (Animator* animator = animatorOf(object)) animator->setEnabled(true);
}

void destroyHelp(LevelScreen* ui) {
    if (ui && ui->help) GameObject::destroy(ui->help.get());
}

// Sets a level object's request flag; the object picks it up on its next frame.
template <class T>
void request(const Collider2D& collider, bool T::*flag) {
    if (T* target = collider.gameObject().getComponent<T>()) target->*flag = true;
}

template <int... Slot>
void registerSlotOperations(ClassBuilder<BulletScript>& c, std::integer_sequence<int, Slot...>) {
    const auto numbered = [](std::string_view name, int slot) {
        return std::string(name) + std::to_string(slot);
    };
    (c.operation(numbered("ActiveMsgEnemy", Slot + 1), &BulletScript::ActiveMsgEnemy<Slot + 1>),
     ...);
    (c.operation(numbered("DeactiveMsgEnemy", Slot + 1), &BulletScript::DeactiveMsgEnemy<Slot + 1>),
     ...);
    (c.operation(numbered("ActiveMsgHeadShot", Slot + 1),
                 &BulletScript::ActiveMsgHeadShot<Slot + 1>),
     ...);
    (c.operation(numbered("DectiveMsgHeadShot", Slot + 1),
                 &BulletScript::DectiveMsgHeadShot<Slot + 1>),
     ...);
    (c.operation(numbered("BodyHitActive", Slot + 1), &BulletScript::BodyHitActive<Slot + 1>), ...);
}

const bool registered =
    registerClass<BulletScript>("BulletScript", [](ClassBuilder<BulletScript>& c) {
        RC_FIELDS(c, IsHit1, treasury_Box1, Poolname, BloodPoolname, MudPoolname, WoodPoolName,
                  LaserPool, BloodPool, MudPool, WoodPool, deactivateTime, gameManager, thimat,
                  soundcontrol, blastObj, enemyHit, currenttime);
        registerSlotOperations(c, std::make_integer_sequence<int, enemySlots>{});
        RC_OPERATIONS(c, Destroy_Treasury_Box, DeactiveTreasury_Box2, GameFailActive, Bomb_Blast);
        c.statics([] { BulletScript::flightsInProgress = 0; });
    });

}  // namespace

int BulletScript::flightsInProgress = 0;

// A reused projectile may still be flying when it is launched again: it flies once, and
// from rest, so that its old speed does not add to the launch.
void BulletScript::launch(GameObject& projectile, const Transform& firePoint) {
    const Vector3 along = firePoint.right() * launchImpulse;
    launch(projectile, firePoint.position(), firePoint.localRotation(), {along.x, along.y});
}

void BulletScript::launch(GameObject& projectile, const Vector3& position,
                          const Quaternion& rotation, Vector2 impulse) {
    projectile.transform().setPosition(position);
    projectile.transform().setRotation(rotation);
    if (auto* body = projectile.getComponent<Rigidbody2D>()) {
        body->setVelocity({0, 0});
        body->setAngularVelocity(0);
        body->addForce(impulse, ForceMode2D::Impulse);
    }
    if (auto* bullet = projectile.getComponent<BulletScript>()) bullet->startFlight();
}

void BulletScript::releaseSpare(GameObject& projectile) {
    if (auto* bullet = projectile.getComponent<BulletScript>()) bullet->spare_ = true;
    projectile.setActive(false);
}

void BulletScript::startFlight() {
    if (flying_ || !isActiveAndEnabled()) return;
    flying_ = true;
    ++flightsInProgress;
}

void BulletScript::onEnable() {
    currenttime = 0;
    IsHit1 = false;
    soundcontrol = findObjectOfType<SoundController>();
    gameManager = findObjectOfType<GameManager>();
    const std::vector<PoolManager*> pools = findObjectsOfType<PoolManager>();
    LaserPool = PoolManager::lastContaining(pools, Poolname);
    BloodPool = PoolManager::lastContaining(pools, BloodPoolname);
    MudPool = PoolManager::lastContaining(pools, MudPoolname);
    WoodPool = PoolManager::lastContaining(pools, WoodPoolName);
}

void BulletScript::update() {
    currenttime += Time::deltaTime();
    if (currenttime > deactivateTime) deactivate();
}

void BulletScript::deactivate() {
    gameObject().setActive(false);
}

// Spares that the gun hands back never flew, and a scene that is being unloaded ends its
// flights: neither has a say about the level.
void BulletScript::onDisable() {
    // A flight that ends inside a miss zone, or just after one, ended on its enemy or short
    // of it, not past it.
    missCrossings_.clear();
    for (const int slot : std::vector<int>(pendingMisses_)) callOffMiss(slot);
    if (flying_) {
        flying_ = false;
        --flightsInProgress;
    }
    const bool spare = std::exchange(spare_, false);
    if (spare || SceneManager::isUnloading()) return;
    applyDeactivationRule();
}

void BulletScript::applyDeactivationRule() {
    GameManager* level = gameManager.get();
    if (!level) return;
    // Shots are gone, but a projectile still in the air may yet clear the level.
    if (flightsInProgress == 0 && level->StickManCount > 0 && level->currentShot <= 0 &&
        !level->isBombLevel)
        GameEvents::raiseGameOver();
    if (level->StickManCount <= 0 && level->currentShot >= 0 && !level->isRescueLevel)
        GameEvents::raiseGameComplete();
}

void BulletScript::onCollisionEnter2D(const Collision2D& collision) {
    enum class Test { Name, Tag };
    struct Rule {
        Test test;
        std::string_view text;
        std::string_view orText;
        void (BulletScript::*apply)(const Contact&);
    };
    // Every rule that matches applies, in this order, even once the projectile is down.
    static constexpr Rule rules[] = {
        {Test::Name, "Shatter", {}, &BulletScript::shatter},
        {Test::Tag, "Mud", {}, &BulletScript::mud},
        {Test::Tag, "Circuit", {}, &BulletScript::circuit},
        {Test::Tag, "ReflectBar", {}, &BulletScript::reflectBar},
        {Test::Name, "MudBlock", {}, &BulletScript::mudBlock},
        {Test::Name, "Power", {}, &BulletScript::power},
        {Test::Tag, "Rope", {}, &BulletScript::rope},
        {Test::Name, "Steel", {}, &BulletScript::steelByName},
        {Test::Tag, "Steel", {}, &BulletScript::steelByTag},
        {Test::Name, "Explosive", {}, &BulletScript::explosive},
        {Test::Tag, "FixedCannon", "Player", &BulletScript::player},
        {Test::Tag, "Enemy", {}, &BulletScript::stickMan},
        {Test::Tag, "Skeleton", {}, &BulletScript::skeleton},
        {Test::Tag, "Bouncy", {}, &BulletScript::bouncy},
        {Test::Tag, "Wood", {}, &BulletScript::wood},
        {Test::Tag, "Cage", {}, &BulletScript::cage},
        {Test::Name, "Princees", {}, &BulletScript::princess},
        {Test::Name, "OpenDoor", {}, &BulletScript::openDoor},
        {Test::Name, "OpenSpike", {}, &BulletScript::openSpike},
        {Test::Name, "Cover", {}, &BulletScript::cover},
        {Test::Name, "PegyanThrow", {}, &BulletScript::snowBall},
        {Test::Name, "BarThrow", {}, &BulletScript::snowBar},
        {Test::Name, "Bomb", {}, &BulletScript::bomb},
        {Test::Name, "Cutter", {}, &BulletScript::cutter},
        {Test::Name, "BShooter", {}, &BulletScript::bombShooter},
        {Test::Name, "Blast", {}, &BulletScript::blast},
        {Test::Tag, "Treasury", {}, &BulletScript::treasury},
    };
    Collider2D& other = *collision.collider;
    GameObject& owner = other.gameObject();
    GameObject& hit = collision.gameObject ? *collision.gameObject : owner;
    const Vector2 point = collision.contactCount > 0
                              ? collision.getContact(0).point
                              : Vector2(transform().position().x, transform().position().y);
    const Contact contact{other, owner.name(), owner.tag(), hit, point};
    for (const Rule& rule : rules) {
        const std::string& field = rule.test == Test::Name ? contact.name : contact.tag;
        if (contains(field, rule.text) || (!rule.orText.empty() && contains(field, rule.orText)))
            (this->*rule.apply)(contact);
    }
}

void BulletScript::onTriggerEnter2D(Collider2D& other) {
    const std::string& tag = other.gameObject().tag();
    if (const int slot = slotOf(missZone, tag)) missCrossings_.push_back(slot);
    for (const Zone& zone : hitZones) {
        const int slot = slotOf(zone, tag);
        if (slot == 0) continue;
        std::erase(missCrossings_, slot);
        callOffMiss(slot);
        if (gameManager) setSlot(gameManager->EnemyMsg, slot, false);
        showZoneMessage(*this, zone, slot);
    }
}

void BulletScript::onTriggerExit2D(Collider2D& other) {
    const int slot = slotOf(missZone, other.gameObject().tag());
    if (slot == 0 || std::erase(missCrossings_, slot) == 0) return;
    // A zone switched off because its enemy was hit says nothing about this flight.
    if (!other.isActiveAndEnabled()) return;
    pendingMisses_.push_back(slot);
    invoke(slotOperation(missZone.atOnce, slot), missShownAfter);
    invoke(slotOperation(missZone.later, slot), missShownAfter + messageShownFor);
}

// A miss that has not shown yet is no miss after all.
void BulletScript::callOffMiss(int slot) {
    if (std::erase(pendingMisses_, slot) == 0) return;
    cancelInvoke(slotOperation(missZone.atOnce, slot));
    cancelInvoke(slotOperation(missZone.later, slot));
}

template <int Slot>
void BulletScript::ActiveMsgEnemy() {
    std::erase(pendingMisses_, Slot);
    if (gameManager) setSlot(gameManager->EnemyMsg, Slot, true);
    play(missZone.sound);
}

template <int Slot>
void BulletScript::DeactiveMsgEnemy() {
    if (gameManager) setSlot(gameManager->EnemyMsg, Slot, false);
}

template <int Slot>
void BulletScript::ActiveMsgHeadShot() {
    if (!gameManager) return;
    setSlot(gameManager->HeadShotMsg, Slot, true);
    retireSlotZones(Slot);
}

template <int Slot>
void BulletScript::DectiveMsgHeadShot() {
    if (gameManager) setSlot(gameManager->HeadShotMsg, Slot, false);
}

template <int Slot>
void BulletScript::BodyHitActive() {
    retireSlotZones(Slot);
}

// An enemy that has been hit needs no more miss or head-shot messages.
void BulletScript::retireSlotZones(int slot) {
    if (!gameManager) return;
    setSlot(gameManager->MsgCollider, slot, false);
    setSlot(gameManager->headshotCollider, slot, false);
}

void BulletScript::effectFrom(const Ref<PoolManager>& pool, Vector2 point) {
    if (!pool) return;
    GameObject* effect = pool->GetPoolObject();
    if (!effect) return;
    effect->setActive(true);
    effect->transform().setPosition({point.x, point.y, 0});
}

void BulletScript::play(Ref<AudioSource> SoundController::*source) {
    if (soundcontrol) SoundController::play((*soundcontrol).*source);
}

void BulletScript::shatter(const Contact& c) {
    log::info(c.name);
    deactivate();
}

void BulletScript::mud(const Contact& c) {
    if (scenes::holds(sceneRules, Rule::MudAnimates))
        enableAnimator(parentOf(c.collider.gameObject()));
    play(&SoundController::GroundHit);
    deactivate();
    effectFrom(MudPool, c.point);
    if (scenes::holds(sceneRules, Rule::MudClosesHelp) && gameManager && gameManager->HasPower)
        destroyHelp(LevelScreen::instance.get());
}

void BulletScript::circuit(const Contact&) {
    deactivate();
    if (auto* trap = findObjectOfType<ShortCircuitBlast>()) trap->CutCircuitShort();
}

void BulletScript::reflectBar(const Contact& c) {
    enableAnimator(parentOf(c.collider.gameObject()));
}

void BulletScript::mudBlock(const Contact& c) {
    if (!gameManager || !gameManager->HasPower) return;
    deactivate();
    GameObject::destroy(&c.collider.gameObject());
    gameManager->HasPower = false;
    if (FixedCannon::instance) setActive(FixedCannon::instance->PowerParticles, false);
    effectFrom(MudPool, c.point);
    play(&SoundController::GroundHit);
}

void BulletScript::power(const Contact& c) {
    deactivate();
    GameObject::destroy(&c.collider.gameObject());
    if (gameManager) gameManager->HasPower = true;
    if (FixedCannon::instance) setActive(FixedCannon::instance->PowerParticles, true);
    LevelScreen* ui = LevelScreen::instance.get();
    if (!scenes::holds(sceneRules, Rule::PowerMovesHelp) || !ui || !ui->help) return;
    setChildActive(ui->help.get(), 6, false);
    setChildActive(ui->help.get(), 7, true);
    if (!gameManager) return;
    setActive(gameManager->shootareadefault, false);
    setActive(gameManager->shootarea1, true);
}

void BulletScript::rope(const Contact& c) {
    c.hit.setActive(false);
    deactivate();
    effectFrom(LaserPool, c.point);
}

void BulletScript::steelByName(const Contact& c) {
    play(&SoundController::MetalhitSound);
    deactivate();
    effectFrom(LaserPool, c.point);
}

void BulletScript::steelByTag(const Contact&) {
    play(&SoundController::MetalhitSound);
}

void BulletScript::explosive(const Contact& c) {
    play(&SoundController::ExplosionSound);
    deactivate();
    const GameObject* barrel = parentOf(c.collider.gameObject());
    if (auto* charge = barrel ? barrel->getComponent<Explosive>() : nullptr) charge->Explode();
}

void BulletScript::player(const Contact&) {
    deactivate();
    play(&SoundController::StickmanhitSound);
    if (LevelScreen::instance && !LevelScreen::instance->deathCounts()) return;
    GameEvents::raiseGameOver();
    if (LevelScreen::instance) LevelScreen::instance->fail_ad_bool = true;
}

struct BulletScript::EnemyKind {
    std::string_view tag;
    /// Skeletons carry their animator on the root, stick men on the hit part's parent.
    bool animatorOnRoot;
};

void BulletScript::stickMan(const Contact& c) {
    static constexpr EnemyKind kind{"Enemy", false};
    killEnemy(c, kind);
}

void BulletScript::skeleton(const Contact& c) {
    static constexpr EnemyKind kind{"Skeleton", true};
    killEnemy(c, kind);
}

void BulletScript::killEnemy(const Contact& c, const EnemyKind& kind) {
    GameObject* part = parentOf(c.hit);
    GameObject* root = part ? parentOf(*part) : nullptr;
    // An enemy that another path has killed lost its tags with it, so only a part tagged
    // again by hand could get here; it is down already and counts no more.
    GameObject& down = KilledEnemy::rootOf(c.hit);
    if (KilledEnemy::isKilled(down)) return;
    enemyHit = root;
    if (!kind.animatorOnRoot) {
        if (Animator* animator = animatorOf(part)) {
            animator->setBool("ISRight", true);
            animator->setBool("death", true);
        }
    } else if (Animator* animator = animatorOf(root)) {
        animator->setBool("death", true);
    }
    play(&SoundController::StickmanhitSound);
    // The kill counts before the projectile's own end is judged, so that the last enemy
    // killed with the last shot wins the level.
    countKill(kind.tag);
    KilledEnemy::mark(down);
    deactivate();
    GameObject::destroy(&c.hit);
    const bool stay = scenes::holds(sceneRules, Rule::SkeletonsStay);
    const bool keepRoot = kind.animatorOnRoot && stay;
    if (root && !keepRoot) GameObject::destroy(root, enemyRemovedAfter);
    if (!kind.animatorOnRoot && stay)
        if (Animator* animator = animatorOf(part)) animator->setTrigger("dead");
    if (auto* walker = root ? root->getComponent<CharacteMove>() : nullptr)
        walker->walkableCharacter = false;
    effectFrom(BloodPool, c.point);
}

// The first kill of a flight takes the count afresh, which corrects it for enemies that
// explosions killed meanwhile: those lost their tags when they went down, although they stay
// a few seconds. The part just hit is marked only after the recount and so still counts.
void BulletScript::countKill(std::string_view tag) {
    GameManager* level = gameManager.get();
    if (!level) return;
    if (!IsHit1) {
        level->StickManCount = static_cast<int>(GameObject::findGameObjectsWithTag(tag).size());
        IsHit1 = true;
    }
    level->StickManCount -= 1;
    if (level->StickManCount <= 0 && !level->isRescueLevel) {
        GameEvents::raiseGameComplete();
        if (scenes::holds(sceneRules, Rule::LastKillShowsBase)) setActive(level->Base, true);
    }
    if (level->StickManCount < 1 && level->isRescueLevel) {
        GameEvents::raiseGameComplete();
        level->isRescueLevel = false;
        freePrincess();
    }
}

void BulletScript::freePrincess() {
    if (!gameManager || !gameManager->Princess) return;
    setChildActive(gameManager->Princess.get(), 0, false);
    setChildActive(gameManager->Princess.get(), 1, true);
}

void BulletScript::bouncy(const Contact&) {
    if (auto* own = getComponent<CircleCollider2D>()) own->setSharedMaterial(thimat.get());
}

void BulletScript::wood(const Contact& c) {
    if (scenes::holds(sceneRules, Rule::WoodFreesCutter))
        if (GameObject* cutter = GameObject::find("CutterL66"))
            if (auto* body = cutter->getComponent<Rigidbody2D>())
                body->setConstraints(RigidbodyConstraints2D::None);
    const auto throwObstacle = [](std::string_view obstacleName, bool StickManObstacle::*side) {
        GameObject* obstacle = GameObject::find(obstacleName);
        if (!obstacle) return;
        if (auto* heavy = obstacle->getComponent<StickManObstacle>()) heavy->*side = true;
        if (auto* animator = obstacle->getComponentInParent<Animator>())
            animator->setEnabled(false);
    };
    if (c.name == "Wood Left") throwObstacle("Obstacle left", &StickManObstacle::throw_Left);
    if (c.name == "Wood Right") throwObstacle("Obstacle right", &StickManObstacle::throw_Right);
    play(&SoundController::WoodBrokeSound);
    deactivate();
    GameObject::destroy(&c.hit);
    effectFrom(WoodPool, c.point);
    LevelScreen* ui = LevelScreen::instance.get();
    if (scenes::holds(sceneRules, Rule::WoodClosesHelp)) destroyHelp(ui);
    if (scenes::holds(sceneRules, Rule::WoodHidesHint) && ui && ui->Hint)
        if (Transform* first = ui->Hint->transform().getChild(0))
            setChildActive(&first->gameObject(), 1, false);
}

void BulletScript::cage(const Contact& c) {
    play(&SoundController::WoodBrokeSound);
    deactivate();
    GameObject::destroy(&c.hit);
    effectFrom(WoodPool, c.point);
    if (!gameManager) return;
    if (gameManager->StickManCount < 1) GameEvents::raiseGameComplete();
    gameManager->isRescueLevel = false;
    freePrincess();
    if (LevelScreen::instance) setActive(LevelScreen::instance->lvl20RescueText, false);
}

void BulletScript::princess(const Contact& c) {
    if (Animator* animator = animatorOf(&c.hit)) animator->setBool("death", true);
    LevelScreen* ui = LevelScreen::instance.get();
    if (ui && !ui->deathCounts()) return;
    // The captive's death loses the level at once, so that nothing can win it during the
    // two seconds of its fall; the failure panel waits for the fall to end.
    if (ui) ui->fail_ad_bool = true;
    GameEvents::raiseGameOver();
    invoke("GameFailActive", princessFailPanelDelay);
}

void BulletScript::openDoor(const Contact& c) {
    deactivate();
    request(c.collider, &OpenDoors::OpenDoor);
}

void BulletScript::openSpike(const Contact& c) {
    deactivate();
    request(c.collider, &OpenSpikes::OpenSpike);
}

void BulletScript::cover(const Contact& c) {
    deactivate();
    request(c.collider, &BreakCover::BreakCovers);
}

void BulletScript::snowBall(const Contact& c) {
    deactivate();
    request(c.collider, &Snowballthrow::SnowBallThrow);
}

void BulletScript::snowBar(const Contact& c) {
    deactivate();
    request(c.collider, &SnowBarFall::SnowBarThrow);
}

void BulletScript::bomb(const Contact& c) {
    request(c.collider, &ParentBomb::starttime);
}

void BulletScript::cutter(const Contact& c) {
    request(c.collider, &Cutter::Charge);
}

void BulletScript::bombShooter(const Contact& c) {
    deactivate();
    request(c.collider, &Bomber::shoot);
    if (scenes::holds(sceneRules, Rule::BomberClosesHelp)) destroyHelp(LevelScreen::instance.get());
}

void BulletScript::blast(const Contact& c) {
    blastObj = parentOf(c.hit);
    invoke("Bomb_Blast", blastDelay);
}

void BulletScript::Bomb_Blast() {
    if (auto* charge = blastObj ? blastObj->getComponent<Explosive>() : nullptr) charge->Explode();
}

void BulletScript::treasury(const Contact& c) {
    if (auto* lid = c.hit.getComponent<BoxCollider2D>()) lid->setEnabled(false);
    treasury_Box1 = &c.hit;
    invoke("Destroy_Treasury_Box", 0);
    invoke("DeactiveTreasury_Box2", treasureBackgroundShownFor);
    deactivate();
    enableAnimator(GameObject::find("Animated Coins"));
    play(&SoundController::CoinsCollection);
    balances::saveCoins(std::int64_t{balances::coins()} + treasureCoins);
    for (const Gift& gift : gifts) {
        if (scenes::current() != gift.scene) continue;
        const std::string version =
            LevelScreen::instance ? LevelScreen::instance->levelVersionCode : "";
        Analytics::customEvent(std::string(gift.event) + version, {{"gift", 1}});
        SaveStore::setInt(gift.savedKey, 1);
    }
}

void BulletScript::Destroy_Treasury_Box() {
    if (treasury_Box1) GameObject::destroy(treasury_Box1.get());
    if (GameManager::instance) setActive(GameManager::instance->TreasurBg2, true);
}

void BulletScript::DeactiveTreasury_Box2() {
    if (GameManager::instance) setActive(GameManager::instance->TreasurBg2, false);
}

void BulletScript::GameFailActive() {
    LevelScreen::instance->FailActive();
}

}  // namespace rc
