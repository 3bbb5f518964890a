/*
 * Maps a level's kind number to a template: pending ones first, then the regular list as a ring.
 */
#include "game/gameplay/KindTemplates.h"

#include <cstddef>

namespace {

int PositiveModulo(int value, int divisor) {
    const int rest = value % divisor;
    return rest < 0 ? rest + divisor : rest;
}

}  // namespace

KindTemplates KindTemplates::Of(const ObjectLoader* loader, int startIndex) {
    if (!loader) return {startIndex, {}, {}};
    return {startIndex, loader->GetTemplates(), loader->GetPendingTemplates()};
}

const engine::Prefab* KindTemplates::For(int kind) const {
    const int pendingCount = static_cast<int>(pending.size());
    if (kind >= 0 && kind < pendingCount) return pending[static_cast<std::size_t>(kind)].get();
    if (regular.empty()) return nullptr;
    const int regularCount = static_cast<int>(regular.size());
    // With 2 pending, 5 regular and startIndex 4, kind 2 gives slot 4 and kind 3 wraps to 0. A
    // negative sum still lands in range, and the empty check above prevents a modulo by zero.
    const int slot = PositiveModulo(kind + startIndex - pendingCount, regularCount);
    return regular[static_cast<std::size_t>(slot)].get();
}
