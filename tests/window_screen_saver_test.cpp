// A game left open and waiting for a click lets the screen saver come, and so the display's
// sleep: SDL keeps both away unless told, and a laptop would stay lit for hours.
#include <chrono>
#include <thread>

#include "tests/window_fixture.h"

// After GoogleTest: Xlib's macros (None, Bool) would break its headers.
#include <X11/extensions/scrnsaver.h>

namespace {

using namespace std::chrono_literals;

class WindowScreenSaverTest : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        WriteGameData(folder, {"CHAT", "CHAT"});
        XGetScreenSaver(Connection, &timeout, &interval, &blanking, &exposures);
        // The X server's saver after one idle second.
        XSetScreenSaver(Connection, 1, 0, DontPreferBlanking, AllowExposures);
        XSync(Connection, False);
    }
    void TearDown() override {
        if (Connection != nullptr) {
            XForceScreenSaver(Connection, ScreenSaverReset);
            XSetScreenSaver(Connection, timeout, interval, blanking, exposures);
            XSync(Connection, False);
        }
        WindowFixture::TearDown();
    }

    bool SaverIsOn() {
        XScreenSaverInfo info{};
        XScreenSaverQueryInfo(Connection, DefaultRootWindow(Connection), &info);
        return info.state == ScreenSaverOn;
    }

    int timeout = 0, interval = 0, blanking = 0, exposures = 0;
};

TEST_F(WindowScreenSaverTest, TheScreenSaverComesWhileTheGameWaitsForAClick) {
    int event = 0, error = 0;
    ASSERT_TRUE(XScreenSaverQueryExtension(Connection, &event, &error))
        << "the X server has no MIT-SCREEN-SAVER extension";
    StartGame({"--scale", "1", "--mute"});
    // The title screen's pause, then the first game, waiting; a loaded machine is allowed
    // many times the saver's second.
    const auto until = std::chrono::steady_clock::now() + 20s;
    while (!SaverIsOn() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_TRUE(SaverIsOn()) << "no screen saver within 20 s of an idle game";
    EXPECT_FALSE(WaitForChild(game, 0s).has_value()) << "the game ended";
}

} // namespace
