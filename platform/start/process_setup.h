#pragma once
// What the system hands the program before anything else runs: its arguments and where its
// lines go.

// Called first at start-up. On Linux there is nothing to do. On Windows the arguments are
// replaced by their UTF-8 form, and the program joins the console it was started from, if
// any, so that its lines go there and Ctrl+C reaches it.
void SetUpProcess(int& argc, char**& argv);
