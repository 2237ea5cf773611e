/*
 * Builds the full-screen advert in code and runs it frame by frame on real time. open assembles
 * the canvas, takes the game's focus and holds its sound; update then leads from countdown to
 * reward and, with no viewer or a simulated one, to closing. The advert's handlers are not called
 * from here: earn and close post their reports to the network's worker, and each posted task
 * shares ownership of the advert's state, so it can outlive the panel. closed_ is set on every
 * path here that destroys the panel, and onDestroy returns focus and sound whichever path was
 * taken.
 */
#include "engine/ads/advert_panel.h"

#include <cmath>
#include <string>

#include "engine/ads/ad_network.h"
#include "engine/audio/mixer_state.h"
#include "engine/device/device_control.h"
#include "engine/world.h"
#include "platform/engine/log.h"
#include "platform/engine/reflection.h"
#include "platform/engine/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace rc {
namespace {

// The label built in open and the initial secondsShown_ both spell out this 5, so the first update
// normally has nothing to rewrite. Change the three together.
constexpr double countdownSeconds = 5;
// Must stay below countdownSeconds, or a viewer simulated to close early would earn the reward
// first.
constexpr double viewerCloseSeconds = 2;
// Real time adds up frame steps; a step that lands a hair short of the end still ends it.
constexpr double timeSlack = 1e-6;
// Above every canvas of the game.
constexpr int panelSortingOrder = 1000;
constexpr Color textColour{1, 1, 1, 1};
constexpr Color mutedColour{0.55f, 0.58f, 0.66f, 1};
constexpr Color backgroundColour{0.07f, 0.07f, 0.1f, 1};
constexpr Color barColour{0.16f, 0.17f, 0.23f, 1};
constexpr Color videoColour{0.12f, 0.13f, 0.18f, 1};
constexpr Color closeTextColour{0.12f, 0.12f, 0.16f, 1};
constexpr float barHeight = 110;

// The bool exists for its initialiser, which registers the class and its close operation while the
// program's statics are set up.
const bool registered = registerClass<AdvertPanel>(
    "AdvertPanel", [](ClassBuilder<AdvertPanel>& c) { c.operation("close", &AdvertPanel::close); });

// The anchor is a fraction of the parent and serves as the element's own pivot too. With {1, 1}
// and {-24, -17} the element's top right corner sits 24 left of and 17 below the parent's; 17
// centres a 76 high button in the 110 high bar.
struct Layout {
    Vector2 anchor;
    Vector2 position;
    Vector2 size;
};

// Both anchors coincide, so sizeDelta is the element's actual size and does not follow the
// parent's.
GameObject* element(GameObject& parent, std::string name, const Layout& layout) {
    GameObject* object = GameObject::create(std::move(name));
    object->transform().setParent(&parent.transform(), false);
    auto* rect = object->addComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = layout.anchor;
    rect->anchoredPosition = layout.position;
    rect->sizeDelta = layout.size;
    return object;
}

Text* text(GameObject& parent, std::string name, const Layout& layout, std::string words,
           int fontSize, Color colour) {
    auto* label = element(parent, std::move(name), layout)->addComponent<Text>();
    label->text = std::move(words);
    label->fontSize = fontSize;
    label->color = colour;
    // Words take no press, so one that lands on the close button's label reaches the button's
    // image beneath.
    label->raycastTarget = false;
    return label;
}

// Starts from a centred element and then spreads its anchors, after which sizeDelta is added to
// the span between them: {0, 0} fills that span exactly, while {0, 110} between two top corners
// gives a full-width band 110 high.
GameObject* stretched(GameObject& parent, std::string name, Vector2 anchorMin, Vector2 anchorMax,
                      Vector2 sizeDelta = {0, 0}) {
    GameObject* object = element(parent, std::move(name), {{0.5f, 0.5f}, {0, 0}, sizeDelta});
    auto* rect = object->getComponent<RectTransform>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    return object;
}

// Opaque, so that nothing of the game shows through the advert; it takes every press, so
// that nothing of the game beneath is reached.
void background(GameObject& root) {
    stretched(root, "Advert Background", {0, 0}, {1, 1})->addComponent<Image>()->color =
        backgroundColour;
}

// The band at the top that names the page and holds its close button.
void titleBar(GameObject& root) {
    auto* bar = stretched(root, "Advert Bar", {0, 1}, {1, 1}, {0, barHeight});
    // The bar hangs from the top edge; with the centre pivot left by stretched, its upper 55 units
    // would lie off the screen.
    bar->getComponent<RectTransform>()->pivot = {0.5f, 1};
    auto* band = bar->addComponent<Image>();
    band->color = barColour;
    band->raycastTarget = false;
}

// Where the sponsored video would play: a framed screen with a play mark.
void videoArea(GameObject& root) {
    GameObject* frame = element(root, "Advert Video", {{0.5f, 0.5f}, {0, -10}, {820, 400}});
    auto* screen = frame->addComponent<Image>();
    screen->color = videoColour;
    screen->raycastTarget = false;
    text(*frame, "Advert Video Mark", {{0.5f, 0.5f}, {0, 40}, {200, 160}}, "\u25B6", 120,
         mutedColour);
}

// The button comes back without a listener, because the panel it must close does not exist yet;
// open connects the two.
Button* closeButton(GameObject& root) {
    GameObject* object = element(root, "Close Advert", {{1, 1}, {-24, -17}, {200, 76}});
    object->addComponent<Image>()->color = {0.96f, 0.96f, 0.94f, 1};
    auto* button = object->addComponent<Button>();
    text(*object, "Close Advert Cross", {{0, 0.5f}, {18, 0}, {44, 60}}, "\u2715", 34,
         closeTextColour)
        ->bold = true;
    text(*object, "Close Advert Label", {{0.5f, 0.5f}, {22, 0}, {130, 60}}, "Close", 34,
         closeTextColour)
        ->bold = true;
    return button;
}

}  // namespace

AdvertPanel* AdvertPanel::open(std::shared_ptr<ads::RewardedAd::State> advert,
                               bool viewerClosesEarly) {
    GameObject* root = GameObject::create("Advert Panel");
    // The root object is what survives a scene load, and everything built below it survives with
    // it.
    GameObject::dontDestroyOnLoad(root);
    root->addComponent<Canvas>()->sortingOrder = panelSortingOrder;
    background(*root);
    titleBar(*root);
    text(*root, "Advert Title", {{0.5f, 1}, {0, -17}, {700, 76}}, "Advertisement", 52, textColour)
        ->bold = true;
    videoArea(*root);
    auto* countdown = text(*root, "Advert Countdown", {{0.5f, 0.5f}, {0, -140}, {800, 70}},
                           "Reward in 5", 44, textColour);
    text(*root, "Advert Hint", {{0.5f, 0}, {0, 40}, {1000, 40}},
         "Watch to the end to earn your reward; closing early earns nothing.", 24, mutedColour);
    Button* close = closeButton(*root);

    // The component is added before its fields are filled, so advert_ is still null while
    // addComponent runs.
    auto* panel = root->addComponent<AdvertPanel>();
    panel->advert_ = std::move(advert);
    panel->countdown_ = countdown;
    panel->openedAt_ = Time::realtimeSinceStartup();
    panel->viewerClosesEarly_ = viewerClosesEarly;
    // The raw pointer is enough: button and panel hang on the same root and are destroyed
    // together.
    close->addListener([panel] { panel->close(); });
    World::current().coverFocus(true);
    MixerState::get().held = true;
    // Records that this panel took the focus and the sound. A panel made in another way leaves it
    // false, and its onDestroy then releases nothing that it did not take.
    panel->coversFocus_ = true;
    return panel;
}

void AdvertPanel::update() {
    if (closed_) return;
    if (!advert_) {
        log::error("AdvertPanel on '" + name() + "': only a rewarded advert opens one");
        closed_ = true;
        GameObject::destroy(&gameObject());
        return;
    }
    // The advert was destroyed under the panel: nobody hears it any more, so it just goes.
    if (!advert_->alive()) {
        closed_ = true;
        GameObject::destroy(&gameObject());
        return;
    }
    const double watched = Time::realtimeSinceStartup() - openedAt_;
    // Tested before the reward, so a single long frame from 1.9 s to 6 s still closes the advert
    // unrewarded.
    if (viewerClosesEarly_ && watched + timeSlack >= viewerCloseSeconds) return close();
    // Once the reward is granted in a window, each update ends here until the viewer presses the
    // button.
    if (earned_) return;
    if (watched + timeSlack < countdownSeconds) return showCountdown(watched);
    earn();
    // Both reports are posted with delay 0 and the worker keeps posting order, so the reward is
    // heard before the closing.
    if (!DeviceControl::windowed()) close();
}

// However the panel goes (closed, its advert destroyed, the world torn down), the game gets
// its focus and its sound back.
void AdvertPanel::onDestroy() {
    if (!coversFocus_) return;
    coversFocus_ = false;
    MixerState::get().held = false;
    // At teardown there may be no current world left to take the focus back; the sound is released
    // either way.
    if (World* world = World::currentOrNull()) world->coverFocus(false);
}

void AdvertPanel::close() {
    // The button and update can both ask for the closing; only the first request passes, so it is
    // reported once.
    if (closed_ || !advert_) return;
    closed_ = true;
    // The phase changes at once on the frame thread, while the handler hears of it when the
    // network's clock is next moved.
    advert_->phase = ads::RewardedAd::State::Phase::Closed;
    if (AdNetwork* network = AdNetwork::current())
        network->worker().post(0, [advert = advert_] { advert->reportClosed(); });
    GameObject::destroy(&gameObject());
}

void AdvertPanel::earn() {
    // Set before anything else, so later frames cannot grant the reward a second time.
    earned_ = true;
    if (countdown_) countdown_->text = "Reward earned";
    if (AdNetwork* network = AdNetwork::current())
        network->worker().post(0, [advert = advert_] { advert->reportEarned(); });
}

void AdvertPanel::showCountdown(double watched) {
    // Rounds up, so 0.5 s watched still shows 5 and 1.0 s shows 4. The slack turns the number at
    // 0.9999995 s as well. update calls this only while time is left, so the figure does not fall
    // below 1.
    const int left = static_cast<int>(std::ceil(countdownSeconds - watched - timeSlack));
    if (left == secondsShown_) return;
    secondsShown_ = left;
    if (countdown_) countdown_->text = "Reward in " + std::to_string(left);
}

}  // namespace rc
