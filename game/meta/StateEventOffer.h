// The seasonal event offer popup ("StateEventOffer"): three packs taken in order until the end
// date of the remote value eventOffer.
#pragma once

#include "game/screens/GameState.h"

class StateEventOffer : public GameState {
public:
    static inline bool ShouldShowWithoutAnim = false;

    // -1 without an event; else the pack on offer (0, 1, 2) or 3 when all were taken.
    static int EventOfferIndex();
    // An event runs, a pack is left, and its end date lies ahead.
    static bool HasSomeThingToBuy();
};
