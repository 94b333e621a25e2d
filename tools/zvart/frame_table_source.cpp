#include "frame_table_source.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace zvart {

void write_frame_table_source(const FrameTable& table, const std::string& path) {
    std::ostringstream s;
    s << "// Made by zvart from data/art/characters; do not edit.\n"
         "#include \"pictures/character_frames.h\"\n\n"
         "const CharacterFrame character_frames[character_pictures][frames_per_picture] = {\n";
    for (const auto& picture : table) {
        s << "    {";
        for (std::size_t f = 0; f < picture.size(); ++f) {
            s << (f ? ", " : "") << "{" << picture[f].offset << ", " << picture[f].x << ", "
              << picture[f].y << "}";
        }
        s << "},\n";
    }
    s << "};\n";
    std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << s.str();
        if (!out) fail(temporary + ": cannot be written");
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) fail(path + ": cannot be written");
}

}  // namespace zvart
