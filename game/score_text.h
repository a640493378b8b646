#pragma once
// Where the score panel draws its number: the game draws it there, and the screen's text tells
// only a score the panel can show.

// The x at which a score is drawn in its box, or -1 when it has too many digits to fit.
int ScoreTextX(int score);
