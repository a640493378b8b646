#pragma once
// A fresh temporary folder that the game reads its data files from, removed after the test.
#include <gtest/gtest.h>

#include <string>

#include "platform/files/data_folder.h"
#include "tests/scripted_run.h"

class DataFolderTest : public testing::Test {
  protected:
    void SetUp() override {
        folder = MakeTempFolder();
        SetDataDirectory(folder);
    }
    void TearDown() override { RemoveFolder(folder); }
    std::string folder;
};
