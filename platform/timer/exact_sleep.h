#pragma once
// The sleeps of the real clock's waits, which keep a cue's every step to the millisecond.
#include <cstdint>

// Asks the system to end this thread's sleeps on time; called once by the thread that waits.
void SharpenSleepsOfThisThread();
// Sleeps for the time given, ending well within a millisecond of it.
void SleepExactlyUs(std::uint64_t microseconds);
// Windows ticks finely only while a program asks it to, and a laptop pays for every tick:
// the fine timer is asked for while a wait must end at its time (a cue's steps, a pause) and
// given back while the game waits for the player. Nothing to do on Linux.
void NeedFineTimer(bool needed);
