/*
 * The caller's argc and argv stay exactly as main received them.
 */
#include "platform/start/process_setup.h"

void SetUpProcess(int&, char**&) {}
