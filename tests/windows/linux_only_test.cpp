// The Windows build runs the suite under wine; these tests of the Linux build cannot run
// there, and say why. The Windows program's own window, install and uninstall are tested
// from outside by make test-windows (tests/windows/).
#include <gtest/gtest.h>

TEST(WindowOpenTest, NeedsAnXServerOfItsOwn) {
    GTEST_SKIP() << "the window test starts Xvfb and reads the window through Xlib and XTest; "
                    "the Windows window is tested from the X side by make test-windows";
}

TEST(WindowTest, NeedsAnXServerOfItsOwn) {
    GTEST_SKIP() << "the window test starts Xvfb and reads the window through Xlib and XTest; "
                    "the Windows window is tested from the X side by make test-windows";
}

TEST(OutputsTest, NeedsTheShellsRedirectionsAndLimits) {
    GTEST_SKIP() << "closed descriptors, ulimit -f, prlimit, /dev/full and FIFOs are the shell's "
                    "and Linux's; the shots written whole on Windows are tested by "
                    "WholeFileTest";
}

TEST(StopSignalsTest, NeedsLinuxsSignals) {
    GTEST_SKIP() << "SIGTERM, SIGINT, SIGHUP and SIGPIPE, FIFOs and a frozen X server are "
                    "Linux's; Windows's Ctrl+C is tested by ConsoleTest";
}

TEST(InstallTest, NeedsALinuxInstall) {
    GTEST_SKIP() << "cmake --install into a Linux prefix, desktop-file-validate, appstreamcli and "
                    "man; the Windows installer is tested by make test-windows";
}
