#pragma once
// Small steps that the interface's display, completion and failure code share: optional
// objects, the first ten entries of an object list, sound holders and saved flags.

#include <algorithm>
#include <cstddef>
#include <exception>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "level/game_manager.h"
#include "level/save_keys.h"
#include "level/scene_rules.h"
#include "level/sound_controller.h"
#include "platform/analytics.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace rc::ui_parts {

/// The entries 0 to 9 that the interface switches in the controller's object lists.
constexpr std::size_t shownEntries = 10;
constexpr std::string_view menuSceneName = "3_MainMenu";

inline GameManager& controller() {
    return *GameManager::instance;
}

inline void showIfSet(const Ref<GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

inline bool shownIfSet(const Ref<GameObject>& object) {
    return object && object->activeSelf();
}

inline void showChild(const GameObject& parent, int index, bool shown) {
    if (Transform* child = parent.transform().getChild(index)) child->gameObject().setActive(shown);
}

/// Entries 0 to 9 of `objects`, each when set.
inline void showEntries(const std::vector<Ref<GameObject>>& objects, bool shown) {
    const std::size_t n = std::min(objects.size(), shownEntries);
    for (std::size_t i = 0; i < n; ++i) showIfSet(objects[i], shown);
}

/// Every sound source of `holder`, when there is a holder.
inline void enableSounds(const Ref<GameObject>& holder, bool enabled) {
    if (!holder) return;
    for (AudioSource* source : holder->getComponents<AudioSource>()) source->setEnabled(enabled);
}

/// The captive's cry and the level's own sounds go quiet while a panel covers the level.
inline void silenceLevelSounds(const GameManager& gm) {
    for (const auto* holder : {&gm.princeobjdie, &gm.WaterySound, &gm.OtherSounds})
        enableSounds(*holder, false);
}

inline bool saved(std::string_view key) {
    return SaveStore::getInt(key) == 1;
}

inline void save(std::string_view key) {
    SaveStore::setInt(key, 1);
}

inline bool isAdventureScene(int s) {
    return s >= scenes::adventure1 && s <= scenes::adventure10;
}

/// The level number the player sees: 1 to 70, and 1 to 10 in the adventure chapter.
inline int levelNumber(int s) {
    return isAdventureScene(s) ? s - scenes::adventure1 + 1 : scenes::levelIndexOf(s);
}

/// Sends the level event `what` ("level_start", "level_complete") with the level's index,
/// and its adventure twin while an adventure level runs.
inline void sendLevelEvent(std::string_view what, const std::string& versionCode) {
    const AnalyticsParameters level{{"level_index", scenes::levelIndexOf(scenes::current())}};
    const std::string name = std::string(what) + "_" + versionCode;
    Analytics::customEvent(name, level);
    if (saved(keys::AdventureLevelStar)) Analytics::customEvent("Adventure_" + name, level);
}

/// The level music: the sound holder's own source.
inline AudioSource* levelMusic(const Ref<SoundController>& sounds) {
    return sounds ? sounds->getComponent<AudioSource>() : nullptr;
}

/// A menu that is not built refuses a background load a frame later; the loading panel then
/// hides again and the level stays usable instead of waiting behind it for ever.
inline Routine hideWhenRefused(std::shared_ptr<AsyncOperation> load, Ref<GameObject> loadingPanel) {
    while (!load->isDone()) co_await NextFrame{};
    if (!load->succeeded() && loadingPanel) loadingPanel->setActive(false);
}

/// Runs the interface's answer to a game event; a fault in the panels is logged and must
/// not break whoever raised the event (a projectile, the clock).
template <class F>
void answerEvent(const char* event, F&& answer) {
    try {
        answer();
    } catch (const std::exception& e) {
        log::error(std::string("InGameUI.") + event + ": " + e.what());
    }
}

/// Shows a switch's state on its two images: entry 0 of `onOff` while it is on, entry 1
/// while it is off.
inline void setSwitchImages(const Ref<Image>& a, const Ref<Image>& b,
                            const std::vector<AssetRef>& onOff, bool on) {
    const AssetRef& sprite = onOff.at(on ? 0 : 1);
    a->sprite = sprite;
    b->sprite = sprite;
}

/// The captive's two cries, 0 to 1.5 s and 2.5 s to 4 s; at level start the interface's
/// awake silences the first at once.
inline void pulseCaptiveCry(Behaviour& ui) {
    ui.invoke("PrincesSoundActive", 0);
    ui.invoke("PrincesSoundDeactive", 1.5f);
    ui.invoke("PrincesSoundActive", 2.5f);
    ui.invoke("PrincesSoundDeactive", 4);
}

}  // namespace rc::ui_parts
