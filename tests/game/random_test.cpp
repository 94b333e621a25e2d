// The 15-bit generator gives the same numbers as the game's, from the same
// seed.
#include "game/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> first_values(int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(next_random());
    return values;
}

TEST(Random, SeedOneGivesTheGamesSequence) {
    seed_random(1);
    EXPECT_EQ(first_values(6), (std::vector<int>{3680, 30947, 21626, 23637, 12516, 15063}));
}

TEST(Random, AFullSixteenBitSeedStaysWithinFifteenBits) {
    seed_random(65535);
    EXPECT_EQ(first_values(2), (std::vector<int>{29094, 23889}));
}

TEST(Random, ModuloIsTheRemainderOfTheNextValue) {
    seed_random(1);
    EXPECT_EQ(random_mod(30), 3680 % 30);
    EXPECT_EQ(random_mod(7), 30947 % 7);
}

}  // namespace
