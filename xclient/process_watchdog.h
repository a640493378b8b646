#pragma once
// The process groups the tests and the benchmark start, each program in a group of its own:
// a watchdog process ends every group still running once this program has ended, however it
// ended (its last test done, or killed by ctest at its timeout), so that no game is left
// spinning after its test.

// The group (its leader's PID) is to be ended with this program.
void WatchProcessGroup(int group);
// Ends every process of the group, then no longer watches it; called while its leader is
// still unreaped, so that the PID cannot name another group yet.
void EndProcessGroup(int group);
// The group's leader ended by itself and was reaped. What it left running (a wine program's
// own processes, which finish its work after it) goes on until this program ends; a group
// with nothing left is no longer watched.
void ProcessGroupLeaderEnded(int group);
