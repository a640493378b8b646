#pragma once
// The text screen the program leaves the player on.

// Clears the text screen after the graphics screen closed; called by the game's shutdown.
// The user's terminal is left alone.
void ClrScr();
