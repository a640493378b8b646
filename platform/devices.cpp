/*
 * Keeps only the table's address: UseDevices must run before TheDevices.
 */
#include "platform/devices.h"

namespace {
const Devices* Chosen = nullptr;
}

void UseDevices(const Devices& devices) {
    Chosen = &devices;
    Chosen->start();
}

const Devices& TheDevices() {
    return *Chosen;
}
