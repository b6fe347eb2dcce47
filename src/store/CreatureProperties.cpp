/*
 * Copies a species record while keeping the destination's own picture.
 */
#include "store/CreatureProperties.h"

#include <utility>

namespace tavones {

void CopyKeepingPicture(tCreatureProperties& into, const tCreatureProperties& from) {
    if (&into == &from) return;
    // Set aside while the assignment overwrites every field, then put back.
    auto picture = std::move(into.Picture);
    into = from;
    into.Picture = std::move(picture);
}

}  // namespace tavones
