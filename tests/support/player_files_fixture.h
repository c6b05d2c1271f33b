// A fresh user folder per test, with every path of the player files pointed
// into it and the shared state (live records, notices, captured log) reset.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "board/board.h"
#include "core/app_data_folder.h"
#include "core/config.h"
#include "core/log.h"
#include "meta/highscores.h"
#include "meta/saved_game.h"
#include "meta/plant.h"
#include "platform/files.h"
#include "platform/notice.h"
#include "play/spells.h"
#include "support/test_paths.h"

class PlayerFiles : public ::testing::Test {
protected:
    // The folder is stored in AppDataFolder before the path setters run, as they are given no
    // folder of their own.
    void SetUp() override {
        dir = testing_support::FreshTempDir("playerfiles");
        AppDataFolder = dir;
        CFG_SetPaths();
        Match_SetPaths();
        HsPath = plat::Path_Join(dir, "highscores.dat");
        // What a save gathers: the spell book as start-up makes it, no flowers.
        Spells_Init(GameSpells);
        GameSpells.board = &GameBoard;
        Plant::DestroyAll();
        PlayerCrt = 0;
        plat::Notice_ClearHistory();
        Log_Capture(true);
    }
    // Only the log capture is undone here; the paths keep pointing at this test's folder until the
    // next SetUp.
    void TearDown() override { Log_Capture(false); }

    std::string PathOf(const std::string& name) const { return plat::Path_Join(dir, name); }

    // A file that could not be read and an empty file both give an empty vector, so this cannot
    // tell them apart.
    std::vector<std::uint8_t> Read(const std::string& name) const {
        auto bytes = plat::File_ReadAll(PathOf(name));
        return bytes ? *bytes : std::vector<std::uint8_t>{};
    }
    std::string ReadText(const std::string& name) const {
        auto b = Read(name);
        return std::string(b.begin(), b.end());
    }
    // A failed ASSERT leaves only this helper, which must return void for it; the test is marked
    // failed but its body goes on.
    void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        ASSERT_TRUE(plat::File_WriteAtomic(PathOf(name), bytes.data(), bytes.size()));
    }
    void WriteText(const std::string& name, const std::string& text) const {
        Write(name, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    // The whole line must be equal, whereas Noticed accepts a part: "full" finds the notice "disk
    // full".
    bool Logged(const std::string& line) const {
        for (const std::string& l : Log_Captured())
            if (l == line) return true;
        return false;
    }
    bool Noticed(const std::string& text) const {
        for (const std::string& n : plat::Notice_History())
            if (n.find(text) != std::string::npos) return true;
        return false;
    }

    std::string dir;
};
