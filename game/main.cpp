#include "game/game_flow.h"
#include "platform/system/start.h"

int main(int argc, char** argv) {
    StartPlatform(argc, argv);
    RunLeVorne();
}
