/*
 * Links points and pixels both ways through arrays in the store: XPOSI and YPOSI lead from a point
 * to its pixel, FULLIMAGE from a pixel to its point.
 */
#include "views/full/full_pick.h"

#include "store/store.h"

namespace vistel::fulla {

void SETIMAGE2POS(int32_t SFIL, FullView& FULL) {
    if (!store.FULLIMAGEDONE || !T_POSI::contains(SFIL))
        return;
    FULL.move_marker(store.XPOSI[SFIL], store.YPOSI[SFIL]);
}

void SETIMAGE2POS(int32_t SFIL, FullView* FULL) {
    if (FULL != nullptr)
        SETIMAGE2POS(SFIL, *FULL);
}

void IMAGE1CLICK(int32_t X, int32_t Y) {
    store.XPOS = X;
    store.YPOS = Y;
    if (!T_FULLIMAGE::contains(X) || !T_FULLIMAGE_LINE::contains(Y))
        return;
    // An owner of 0 marks a free pixel, and the selection then stays as it was.
    const uint16_t owner = store.FULLIMAGE[X][Y];
    if (owner > 0)
        store.SHOW_FIL = owner;
}

} // namespace vistel::fulla
