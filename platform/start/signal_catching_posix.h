#pragma once
// The stop signals as Linux has them, for a backend that takes them in a thread of its own.
#include <csignal>

// Adds the stop signals to the set.
void AddStopSignals(sigset_t& signals);
