// PNG sheets of every data file in a game directory, decoded from the bytes
// the game reads (so they show what the game will show), plus previews of
// the board and of the podium screen put together as the game does.
#pragma once

#include <string>

namespace zvart {

void render_all(const std::string& art_dir, const std::string& game_dir, const std::string& png_dir,
                int scale);

}  // namespace zvart
