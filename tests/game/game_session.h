// What the game driver's tests share: a headless session over a temporary
// game directory that holds two small library fonts, with the graphics
// library, the fonts, the tune player and the keyboard in their start-up
// state.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/headless_session.h"

class GameSession : public ::testing::Test {
 protected:
    GameSession();
    ~GameSession() override;

    // A fresh session with `script` as its keys, mode 4 selected and the
    // library fonts loaded.
    void start(const std::string& script);
    // The same, for code that sets up the screen and fonts itself.
    void start_bare(const std::string& script);

    zv_test::TempDirectory game_dir;
    std::unique_ptr<zv_test::HeadlessSession> session;
};

// A library font whose every glyph (characters 32 to 127) is one ink pixel
// at the text position, as an ESI file.
std::string marker_font_file();
