// What the sanitizers are told, built into every program of a sanitized build only, so that
// a program run by hand reports what the tests report and needs no variable set.
// LeakSanitizer calls these at start-up when the program defines them.

// Leaks inside third-party libraries only, never the game's own. D-Bus keeps a buffer it
// never frees, reached through SDL's audio and video initialisation; PulseAudio's client
// library keeps a few of its own allocations past SDL's closing of the stream.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libpulse.so\n";
}

// The suppressions used are not listed at every exit.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
