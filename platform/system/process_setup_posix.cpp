/*
 * Does nothing, so both references keep the caller's values.
 */
#include "platform/system/process_setup.h"

void SetUpProcess(int&, char**&) {}
