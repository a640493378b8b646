/*
 * Starts longer numbers further left; a minus sign counts as a digit, so -5 and 42 both start at
 * 582.
 */
#include "game/score_text.h"

int ScoreTextX(int score) {
    if (score >= 0) {
        return score <= 9 ? 589 : score <= 99 ? 582 : score <= 999 ? 578 : score <= 9999 ? 572 : -1;
    }
    return score >= -9 ? 582 : score >= -99 ? 578 : score >= -999 ? 572 : -1;
}
