#include "game/matchpass/MatchPassManager.h"

namespace DavoViziz::MatchPass {

void MatchPassManager::IncreaseProgress(int amount) {
    if (!_initialized) return;
    (void)amount;
}

}  // namespace DavoViziz::MatchPass
