#pragma once
// The real program in a real window, driven from outside as a player drives it: a private X
// server, clicks and keys through the XTest extension, the window and its properties read
// back from the server. Each test starts its games on a data folder of its own.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/board_pixels.h"
#include "tests/scripted_run.h"
#include "xclient/child_process.h"
#include "xclient/x_server.h"
#include "xclient/x_window.h"

class WindowFixture : public testing::Test {
  protected:
    // Wide enough for a window of three times the screen with room around it.
    static constexpr int ServerWidth = 2000, ServerHeight = 1500;

    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The bits a pixel of the X server's screen: 24 unless the test asks for another.
    virtual int Depth() const { return 24; }
    // The colour as the window reads back at that depth.
    std::uint32_t AsShown(std::uint32_t colour) const;

    // The game on the test's data with the seed 7, its tone log in the folder, the given
    // options after those and the environment's changes, and its window once it is mapped.
    void StartGame(const std::vector<std::string>& options,
                   const std::vector<std::string>& environment = {});
    // The tone log once it holds at least count changes, or as it is at the deadline.
    std::vector<ToneChange>
    WaitForTones(std::size_t count,
                 std::chrono::milliseconds deadline = std::chrono::seconds(10)) const;

    // One server at a time, started by the first test of its depth.
    static void UseServerOfDepth(int depth);
    static void StopServer();
    static XServer Server;
    static int ServerDepth;
    static Display* Connection;
    std::string folder;
    ChildProcess game;
    Window window = 0;
};
