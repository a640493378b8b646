#pragma once
// The real program in a real window, driven from outside as a player drives it: a private X
// server, clicks and keys through the XTest extension, the window and its properties read
// back from the server. Each test starts its games on a data folder of its own.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/scripted_run.h"
#include "xclient/child_process.h"
#include "xclient/x_server.h"
#include "xclient/x_window.h"

namespace window_colours {
constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t Red = 0xAA0000;
constexpr std::uint32_t DarkGrey = 0x555555;
constexpr std::uint32_t LightGrey = 0xAAAAAA;
constexpr std::uint32_t White = 0xFFFFFF;
} // namespace window_colours

// The 0xRRGGBB of a palette index, as a window shows it.
std::uint32_t PaletteColour(std::uint8_t index);

class WindowFixture : public testing::Test {
  protected:
    // Wide enough for a window of three times the screen with room around it.
    static constexpr int ServerWidth = 2000, ServerHeight = 1500;

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The game on the test's data with the seed 7, its tone log in the folder, the given
    // options after those, and its window once it is mapped.
    void StartGame(const std::vector<std::string>& options);
    // The tone log once it holds at least count changes, or as it is at the deadline.
    std::vector<ToneChange>
    WaitForTones(std::size_t count,
                 std::chrono::milliseconds deadline = std::chrono::seconds(10)) const;

    static XServer Server;
    static Display* Connection;
    std::string folder;
    ChildProcess game;
    Window window = 0;
};
