/*
 * Starts the platform, then hands over to the game, which never returns.
 */
#include "game/game_flow.h"
#include "platform/start/start.h"

int main(int argc, char** argv) {
    StartPlatform(argc, argv);
    RunLeVorne();
}
