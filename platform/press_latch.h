#pragma once
// Where window events and script steps hand presses to the mouse driver. Internal.
#include <cstdint>

void LatchPress(int x, int y);
// A key bound with BindKeyToPress counts as a press at its point; other keys are ignored.
void LatchKeyPress(int key);
bool PressPending();
