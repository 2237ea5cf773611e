/*
 * Runs the player's gun from aim to shot to death. Each frame update puts the marker on the
 * level's aim point, turns the barrel to it, fires a waiting request and only then pulls the
 * marker below the top margin, so aim and shot use the unmoved point. The request flag and shot
 * count live in gameManager, which start must find before update uses it. Hiding the aim line,
 * ending the intro and opening the fail panel run as timed calls by method name.
 */
#include "weapon/fixed_cannon.h"

#include <algorithm>
#include <array>
#include <string>

#include "level/game_events.h"
#include "level/level_screen.h"
#include "level/menu_choices.h"
#include "level/save_keys.h"
#include "level/saved_values.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/physics.h"
#include "platform/rendering.h"
#include "weapon/bullet_script.h"

namespace rc {
namespace {

// Names of what kills the player on touching the gun: projectiles as the pools name them,
// enemy bodies, and projectiles that came out of a portal.
constexpr std::string_view deadlyNames[] = {"Laser", "Stickman", "hey"};

constexpr float lineHiddenFor = 1;
constexpr float introLength = 2;
constexpr float failPanelDelay = 1.5f;
// Gun g sits at child g + 2 of GunsParentObject.
constexpr int firstGunChild = 2;

// The gun models that take each gun's texture: gun 5 has two.
struct GunModels {
    // A pointer to member, so that one constant table can name a material list and paintGuns can
    // read it from its own instance.
    std::vector<AssetRef> FixedCannon::*materials;
    std::size_t first, count;
};
// first and count mark a run in GPGunss: {4, 2} covers entries 4 and 5, so the next gun starts at
// 6.
constexpr std::array<GunModels, 6> gunModels{{
    {&FixedCannon::Mats1, 0, 1},
    {&FixedCannon::Mats2, 1, 1},
    {&FixedCannon::Mats3, 2, 1},
    {&FixedCannon::Mats4, 3, 1},
    {&FixedCannon::Mats5, 4, 2},
    {&FixedCannon::Mats6, 6, 1},
}};

// The guns' saved texture choices are read at every frame; their keys are made once.
const std::array<std::string, gunModels.size()>& textureKeys() {
    // Built on the first call and kept; index 0 holds the key made for gun 1.
    static const auto made = [] {
        std::array<std::string, gunModels.size()> names;
        for (std::size_t gun = 0; gun < names.size(); ++gun)
            names[gun] = keys::gpGun(static_cast<int>(gun) + 1);
        return names;
    }();
    return made;
}

const bool registered = registerClass<FixedCannon>("FixedCannon", [](ClassBuilder<FixedCannon>& c) {
    RC_FIELDS(c, CannonDir, Cursor, FirePos, FirePos1, FirePos2, LaserPool, timeBetweenBirdSpawn,
              Poolname, gameManager, pos, linerend, HandDirections, FireLine, SoundControl, Gun3d,
              GunsParentObject, GPGunss, Mats1, Mats2, Mats3, Mats4, Mats5, Mats6, PowerParticles,
              currentFireTime, cursorTopMargin);
    // The four methods started through invoke are named here and again as strings at the calls, so
    // renaming one means changing both.
    RC_OPERATIONS(c, assing_firepos, LineActive, LineDeactive, OffAnim, GameFailActive);
    c.statics([] {
        FixedCannon::instance.reset();
        FixedCannon::isCharacheterSelect = false;
    });
    c.inspectable();
});

Vector3 flat(Vector2 v) {
    return {v.x, v.y, 0};
}

Vector2 planar(const Vector3& v) {
    return {v.x, v.y};
}

}  // namespace

Ref<FixedCannon> FixedCannon::instance;
bool FixedCannon::isCharacheterSelect = false;

void FixedCannon::onEnable() {
    instance = this;
}

void FixedCannon::start() {
    // From here on lateUpdate places the start of the aim line.
    isCharacheterSelect = true;
    invoke("OffAnim", introLength);
    SoundControl = findObjectOfType<SoundController>();
    gameManager = findObjectOfType<GameManager>();
    LaserPool = PoolManager::findContaining(Poolname);
    if (!LaserPool) log::error("FixedCannon: no projectile pool named with \"" + Poolname + "\"");

    // The index picks both the model and the sound: gun 3 switches on child 5 and takes clip 3.
    const int gun = saved::intInRange(keys::SelectedGun, 0, saved::lastGunIndex, 0);
    if (Transform* model = GunsParentObject->transform().getChild(gun + firstGunChild))
        model->gameObject().setActive(true);
    const auto& clips = SoundControl->GunSounds;
    // A gun with no clip of its own leaves the source with the clip it already has.
    if (gun >= 0 && gun < static_cast<int>(clips.size()) && SoundControl->ShootSound)
        SoundControl->ShootSound->clip = clips[static_cast<std::size_t>(gun)];
}

void FixedCannon::update() {
    // Setting the marker afresh undoes the last frame's pull toward the pivot, so the direction
    // comes from the real aim point.
    Cursor->transform().setPosition(gameManager->CursorPos);
    const Vector2 direction = aimDirection();
    CannonDir->transform().setRight(flat(-direction));
    if (readyToFire()) fire();
    // The hand and the 3D gun turn after this step because they look at the marker where it is
    // finally drawn.
    keepCursorInView();
    Transform& cursor = Cursor->transform();
    if (HandDirections && cursor.childCount() > 0)
        HandDirections->transform().lookAt(cursor.getChild(0)->position());
    if (Gun3d) Gun3d->transform().lookAt(cursor.position());
    drawAimLine(direction);
    paintGuns();
}

// Sets only point 0. The next update casts its aim ray from this point, so the ray starts where
// pos[0] stood at the end of the previous frame.
void FixedCannon::lateUpdate() {
    if (!isCharacheterSelect || !linerend || pos.empty() || !pos[0]) return;
    if (linerend->positionCount() < 2) linerend->setPositionCount(2);
    linerend->setPosition(0, pos[0]->transform().position());
}

Vector2 FixedCannon::aimDirection() const {
    return planar(Cursor->transform().position() - CannonDir->transform().position());
}

void FixedCannon::keepCursorInView() {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const float top = camera->screenToWorldPoint({0, Screen::height() - cursorTopMargin, 0}).y;
    Transform& cursor = Cursor->transform();
    const Vector3 aim = cursor.position(), pivot = CannonDir->transform().position();
    // Leaving when the aim is level with or below the pivot keeps the divisor below positive. With
    // the pivot at (0, 0), the aim at (4, 8) and top at 6, the factor is 6 / 8 = 0.75 and the
    // marker lands on (3, 6), on the same ray.
    if (aim.y <= top || aim.y <= pivot.y) return;
    // Pulled back along the aim ray, the marker and the arm that looks at it keep the aim.
    cursor.setPosition(pivot + (aim - pivot) * ((top - pivot.y) / (aim.y - pivot.y)));
}

bool FixedCannon::readyToFire() const {
    // A request made with no shot left waits while the last shot may still win the level;
    // the end of the level drops it. Nothing fires while something covers the level.
    const double sinceLastShot = Time::timeSinceLevelLoad() - currentFireTime;
    // A request made during the interval stays set and fires once the interval has passed. With
    // currentFireTime at its default 0, the first shot also waits that long from the level's load.
    // The pool is tested here because fire uses it unchecked.
    return sinceLastShot > timeBetweenBirdSpawn && gameManager->ShootLaser &&
           gameManager->currentShot > 0 && LaserPool && LevelScreen::levelAcceptsPlay();
}

void FixedCannon::fire() {
    invoke("LineDeactive", 0);
    invoke("LineActive", lineHiddenFor);
    if (SoundControl) SoundController::play(SoundControl->ShootSound);
    // Clearing the flag makes one request one shot. The whole spread costs a single shot: three
    // projectiles still lower currentShot by 1.
    gameManager->ShootLaser = false;
    gameManager->currentShot -= 1;

    // All three are taken from the pool whatever the spread, and index i pairs a projectile with
    // its muzzle. With spread 1, flying is 2: entry 2 is released as a spare, then entries 0 and 1
    // are launched.
    const std::array<GameObject*, 3> projectiles{
        LaserPool->GetPoolObject(), LaserPool->GetPoolObject2(), LaserPool->GetPoolObject3()};
    const std::array<GameObject*, 3> muzzles{FirePos.get(), FirePos1.get(), FirePos2.get()};
    // The spread is how many projectiles fly, less one; a spread the store should never
    // hold fires one, so that no shot is spent on nothing.
    const int spread = saved::intInRange(keys::flare(MenuChoices::tempGunNumber), 0, 2, 0);
    const auto flying = static_cast<std::size_t>(spread) + 1;
    for (std::size_t i = flying; i < projectiles.size(); ++i)
        if (projectiles[i]) BulletScript::releaseSpare(*projectiles[i]);
    for (std::size_t i = 0; i < flying; ++i)
        if (projectiles[i] && muzzles[i])
            BulletScript::launch(*projectiles[i], muzzles[i]->transform());
    // Starts the interval that readyToFire measures, on the same clock.
    currentFireTime = static_cast<float>(Time::timeSinceLevelLoad());
}

void FixedCannon::drawAimLine(Vector2 direction) {
    if (!linerend) return;
    if (linerend->positionCount() < 2) linerend->setPositionCount(2);
    // Point 0 is the one lateUpdate wrote; the ray must start there for the drawn line to match
    // what it hits.
    const Vector2 start = planar(linerend->getPosition(0));
    if (const auto hit = Physics2D::raycast(start, direction)) {
        linerend->setPosition(1, flat(hit->point));
        return;
    }
    // With no hit and no second entry in pos, the line keeps its last end point.
    if (pos.size() > 1 && pos[1]) linerend->setPosition(1, pos[1]->transform().position());
}

void FixedCannon::paintGuns() {
    for (std::size_t gun = 0; gun < gunModels.size(); ++gun) {
        const int choice = SaveStore::getInt(textureKeys()[gun]);
        const auto& materials = this->*gunModels[gun].materials;
        // Choices count from 1, so choice 2 takes materials[1]. A value outside 1 to 3, or past
        // the end of the list, leaves the model's material as it is.
        if (choice < 1 || choice > 3 || choice > static_cast<int>(materials.size())) continue;
        const AssetRef& material = materials[static_cast<std::size_t>(choice - 1)];
        for (std::size_t i = gunModels[gun].first;
             i < gunModels[gun].first + gunModels[gun].count && i < GPGunss.size(); ++i) {
            if (!GPGunss[i]) continue;
            if (auto* model = GPGunss[i]->getComponent<MeshRenderer>()) model->material = material;
        }
    }
}

// The name test matches any part of the other object's name, so a prefix or suffix does not
// matter. deathCounts is asked before anything is reported, and the fail panel follows 1.5 seconds
// after the loss.
void FixedCannon::onCollisionEnter2D(const Collision2D& collision) {
    const std::string& other = collision.collider->gameObject().name();
    const bool deadly =
        std::any_of(std::begin(deadlyNames), std::end(deadlyNames),
                    [&](std::string_view n) { return other.find(n) != std::string::npos; });
    if (!deadly) return;
    LevelScreen& ui = *LevelScreen::instance;
    // After a win or another loss the figure takes no more hits.
    if (!ui.deathCounts()) return;
    gameManager->PlayerDead();
    GameEvents::raiseGameOver();
    ui.fail_ad_bool = true;
    ui.failed = true;
    LevelScreen::failcount = 0;
    invoke("GameFailActive", failPanelDelay);
}

void FixedCannon::assing_firepos() {
    const GameObject* point = GameObject::findWithTag("GunFire_Point");
    if (!point) return;
    for (const auto& p : pos) {
        if (!p) continue;
        p->transform().setPosition(point->transform().position());
        p->transform().setRotation(point->transform().rotation());
    }
}

void FixedCannon::LineActive() {
    if (FireLine) FireLine->setActive(true);
}

void FixedCannon::LineDeactive() {
    if (FireLine) FireLine->setActive(false);
}

void FixedCannon::OffAnim() {
    if (Animator* body = bodyAnimator()) body->setEnabled(false);
}

void FixedCannon::GameFailActive() {
    LevelScreen::instance->FailActive();
}

// The body must stay the second child, index 1. Null means no such child or no Animator on it, and
// OffAnim then does nothing.
Animator* FixedCannon::bodyAnimator() const {
    const Transform* body = transform().getChild(1);
    return body ? body->gameObject().getComponent<Animator>() : nullptr;
}

}  // namespace rc
