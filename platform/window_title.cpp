/*
 * Passes the title on unchanged to the devices in use.
 */
#include "platform/window_title.h"

#include "platform/devices.h"

void SetWindowTitle(const std::string& title) {
    TheDevices().setTitle(title);
}
