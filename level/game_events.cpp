/*
 * Holds the game's two level events and tallies each raise in EventCounts before the handlers run,
 * so the tally comes first.
 */
#include "level/game_events.h"

#include "platform/engine/event_counts.h"

namespace rc {

Event<> GameEvents::OnGameComplete;
Event<> GameEvents::OnGameOver;

void GameEvents::raiseGameComplete() {
    EventCounts::raised("OnGameComplete");
    OnGameComplete.raise();
}

void GameEvents::raiseGameOver() {
    EventCounts::raised("OnGameOver");
    OnGameOver.raise();
}

void GameEvents::clear() {
    OnGameComplete.clear();
    OnGameOver.clear();
}

}  // namespace rc
