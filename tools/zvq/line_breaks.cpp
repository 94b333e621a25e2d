#include "line_breaks.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "checks.h"
#include "platform/platform.h"
#include "play/clue_screen.h"
#include "play/play_screens.h"

namespace {

using platform::screen_width_px;
// A line of game font 0 covers the 8 lines above its baseline.
constexpr int font0_rows = 8;
// The last clue line must end above the responder's name, drawn under the
// clue in the same font.
constexpr int last_clue_baseline = responder_name_y - font0_rows;

std::vector<std::string> words_of(const std::string& clue) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < clue.size()) {
        const auto start = clue.find_first_not_of(' ', i);
        if (start == std::string::npos) break;
        const auto end = clue.find(' ', start);
        words.push_back(clue.substr(start, end - start));
        i = end == std::string::npos ? clue.size() : end;
    }
    return words;
}

struct Lines {
    const std::vector<std::string>& words;
    // ends[k]: the width of the first k words, each with the space after it.
    std::vector<int> ends;
    // What a space between two words adds.
    const int space = clue_text_width(" ");

    explicit Lines(const std::vector<std::string>& clue_words) : words(clue_words), ends{0} {
        for (const auto& w : words) ends.push_back(ends.back() + clue_text_width(w) + space);
    }

    // The width of the line holding words [from, to).
    int width(std::size_t from, std::size_t to) const { return ends[to] - ends[from] - space; }

    // Breaks into `lines` lines, none wider than `most`, with the least sum
    // of squared widths; the start of each line after the first, or empty
    // when none fits.
    std::vector<std::size_t> even(std::size_t lines, int most) const {
        const std::size_t n = words.size();
        constexpr long long none = std::numeric_limits<long long>::max();
        // cost[j][i]: the best j lines holding the first i words.
        std::vector<std::vector<long long>> cost(lines + 1, std::vector<long long>(n + 1, none));
        std::vector<std::vector<std::size_t>> from(lines + 1, std::vector<std::size_t>(n + 1, 0));
        cost[0][0] = 0;
        for (std::size_t j = 1; j <= lines; ++j) {
            for (std::size_t i = 1; i <= n; ++i) {
                for (std::size_t s = j - 1; s < i; ++s) {
                    const int w = width(s, i);
                    if (cost[j - 1][s] == none || w > most) continue;
                    const long long c = cost[j - 1][s] + static_cast<long long>(w) * w;
                    if (c < cost[j][i]) {
                        cost[j][i] = c;
                        from[j][i] = s;
                    }
                }
            }
        }
        if (cost[lines][n] == none) return {};
        std::vector<std::size_t> starts(lines - 1);
        for (std::size_t j = lines, i = n; j > 1; --j) {
            i = from[j][i];
            starts[j - 2] = i;
        }
        return starts;
    }
};

}  // namespace

const int clue_screen_lines = (last_clue_baseline - clue_first_line_y) / clue_line_step + 1;

std::string break_clue(const std::string& clue) {
    if (clue.find('>') != std::string::npos) return clue;
    const auto words = words_of(clue);
    if (words.empty() || clue_text_width(clue) <= screen_width_px) return clue;
    const Lines lines(words);
    // Every width a line of the clue can have, narrowest first.
    std::vector<int> widths;
    for (std::size_t a = 0; a < words.size(); ++a) {
        for (std::size_t b = a + 1; b <= words.size(); ++b) {
            const int w = lines.width(a, b);
            if (w <= screen_width_px) widths.push_back(w);
        }
    }
    std::sort(widths.begin(), widths.end());
    const auto most_lines = std::min(words.size(), static_cast<std::size_t>(clue_screen_lines));
    for (std::size_t count = 2; count <= most_lines && !widths.empty(); ++count) {
        if (lines.even(count, widths.back()).empty()) continue;
        // Whether a break fits only grows with the width allowed: search for
        // the narrowest that does.
        std::size_t low = 0, high = widths.size() - 1;
        while (low < high) {
            const std::size_t mid = (low + high) / 2;
            if (lines.even(count, widths[mid]).empty()) {
                low = mid + 1;
            } else {
                high = mid;
            }
        }
        const auto starts = lines.even(count, widths[low]);
        std::string broken = words[0];
        for (std::size_t k = 1, next = 0; k < words.size(); ++k) {
            const bool breaks = next < starts.size() && starts[next] == k;
            if (breaks) ++next;
            broken += (breaks ? ">" : " ") + words[k];
        }
        return broken;
    }
    return clue;
}
