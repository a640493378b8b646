#include "game/game_flow.h"
#include "platform/program.h"

int main(int argc, char** argv) {
    StartPlatform(argc, argv);
    RunLeVorne();
}
