/*
 * Keeps a list of game observers and passes each engine event to them in the order they were
 * registered. Watch appends and Unwatch removes; each Tell function walks the list.
 * DecisionTimesWanted lets the engine read the clock only when some observer wants decision times,
 * and TellComputerDecided then reaches only those observers.
 */
#include "engine/untGameEvents.h"

#include <algorithm>
#include <vector>

namespace {

// Made on the first Watch, so that it outlives every observer, also the
// static ones of tools.
std::vector<TGameObserver*>& Observers()
{
    static std::vector<TGameObserver*> observers;
    return observers;
}

}  // namespace

void Watch(TGameObserver& observer)
{
    // Nothing stops a second Watch of the same observer: it is then told each event twice.
    Observers().push_back(&observer);
}

void Unwatch(TGameObserver& observer)
{
    std::vector<TGameObserver*>& observers = Observers();
    // Removes every entry for the observer, so a single Unwatch also undoes a double Watch.
    observers.erase(std::remove(observers.begin(), observers.end(), &observer), observers.end());
}

void TellGameStarted()
{
    for (TGameObserver* observer : Observers())
        observer->GameStarted();
}

void TellMoveMade(const TMove& move, const TRulesState& after)
{
    for (TGameObserver* observer : Observers())
        observer->MoveMade(move, after);
}

void TellStateChanged(TGameState state)
{
    for (TGameObserver* observer : Observers())
        observer->StateChanged(state);
}

bool DecisionTimesWanted()
{
    const std::vector<TGameObserver*>& observers = Observers();
    // False when nobody watches; one observer that times decisions is enough.
    return std::any_of(observers.begin(), observers.end(), [](const TGameObserver* o) { return o->TimesDecisions(); });
}

void TellComputerDecided(int seat, int level, double milliseconds)
{
    for (TGameObserver* observer : Observers())
        if (observer->TimesDecisions())
            observer->ComputerDecided(seat, level, milliseconds);
}
