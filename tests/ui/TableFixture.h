// A table window shown off screen, for the tests of the window and its
// dialogs: the settings at their defaults, no records, and a settings file in
// a folder of the test's own. Everything is put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/untGame.h"
#include "engine/untProgramState.h"
#include "players/untTop.h"
#include "base/untOptions.h"
#include "settings/untOptionsModel.h"
#include "support/TempFolder.h"
#include "ui/untMain.h"

class TTableTest : public ::testing::Test {
protected:
    TTempFolder folder;
    std::unique_ptr<TCardTable> table;

    void SetUp() override
    {
        ResetProgramState();
        TopOnStart = false;  // no top ten before the window: nobody would close it
        table = std::make_unique<TCardTable>();
        table->Settings = {folder.File("kavenda3.INI"), ""};
        ASSERT_TRUE(table->FormShow());
    }
    void TearDown() override
    {
        table.reset();
        ResetProgramState();
    }
};
