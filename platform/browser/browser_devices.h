#pragma once
// The browser backend: the page's canvas, Web Audio and the page's events, on the page's
// clock. The page itself (page/) lends them to the module.
#include "platform/devices.h"

const Devices& BrowserDevices();
