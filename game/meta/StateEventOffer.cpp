#include "game/meta/StateEventOffer.h"

int StateEventOffer::EventOfferIndex() { return -1; }

bool StateEventOffer::HasSomeThingToBuy() { return false; }
