#pragma once
// A lazily grown pool of copies of up to three templates: the player's projectiles, or the
// effects that projectiles leave behind. Users find a pool by a text in its object's name.

#include <string>
#include <vector>

#include "platform/engine.h"

namespace rc {

class PoolManager : public Behaviour {
public:
    /// The most recently created pool.
    static Ref<PoolManager> instance;

    /// The pool creates at most this number minus one objects, then reuses them.
    int NoOfObjectsToBeCreated = 300;
    /// Every object created so far, in creation order.
    std::vector<Ref<GameObject>> AllObjects;
    /// Copied by GetPoolObject, GetPoolObject2 and GetPoolObject3 respectively.
    std::vector<Ref<GameObject>> Templates;
    /// Next position of AllObjects to hand out again.
    int SlectedIndex = 0;
    int currentObjectGenerattionCount = 0;
    /// Every object handed out is renamed to this.
    std::string NameToAppend;
    /// The object most recently handed out by each getter.
    Ref<GameObject> selected1;
    Ref<GameObject> selected2;
    Ref<GameObject> selected3;

    void awake() override;

    /// An object of the pool, active on return; nullptr (and a log line) when the template is
    /// missing. A reused object may still be in use; one that was destroyed is replaced.
    GameObject* GetPoolObject();
    GameObject* GetPoolObject2();
    GameObject* GetPoolObject3();
    /// Puts the projectile of the gun in use into every template slot ("LaserPool" only).
    void SetLaser();

    /// The last active pool whose object name contains `text`; nullptr when none does.
    static PoolManager* findContaining(std::string_view text);
    /// The same search among `pools` (the active pools, found once for several searches).
    static PoolManager* lastContaining(const std::vector<PoolManager*>& pools,
                                       std::string_view text);

private:
    GameObject* handOut(std::size_t templateIndex, Ref<GameObject>& selected);
    GameObject* createCopy(std::size_t templateIndex);
    GameObject* reuseNext(std::size_t templateIndex);
    GameObject* copyOf(std::size_t templateIndex) const;
};

}  // namespace rc
