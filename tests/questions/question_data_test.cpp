/*
 * Checks the question file decoder from the bottom up: single strings from hand-packed nibbles,
 * one escape step, then whole files encoded by question_file and read back. unpack_string keeps
 * its place within a byte in the global nibble_phase, so a test sets it to 0 before each call. The
 * whole-file tests share one pair of rounds as the decoder's output.
 */
#include "questions/question_data.h"

#include "questions/question_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using zv_test::question_file;

std::vector<std::string> sample_strings() { return zv_test::sample_question_strings(); }

QuestionRound decoded[2];

TEST(UnpackString, WorkedExamples) {
    // O, N: nibbles 6 8 15 4 -> 0x68 0xF4; the next string starts at the next byte.
    const uint8_t on[] = {0x68, 0xF4, 0x00};
    char out[unpack_area_bytes];
    nibble_phase = 0;
    // The result counts whole bytes used up, and nibble_phase tells which half of the next byte
    // comes first. Four nibbles give 2 and phase 0; the three nibbles of "A" below give 1 and
    // phase 1.
    EXPECT_EQ(unpack_string(on, out), 2);
    EXPECT_STREQ(out, "ON");
    EXPECT_EQ(nibble_phase, 0);

    // A: nibbles 2 15 4 -> 0x2F 0x4?; the next string starts in the low nibble.
    const uint8_t a[] = {0x2F, 0x40};
    nibble_phase = 0;
    EXPECT_EQ(unpack_string(a, out), 1);
    EXPECT_STREQ(out, "A");
    EXPECT_EQ(nibble_phase, 1);
}

TEST(UnpackString, EmptyStringAndSixNibbleSymbol) {
    char out[unpack_area_bytes];
    const uint8_t empty[] = {0xF4};
    nibble_phase = 0;
    EXPECT_EQ(unpack_string(empty, out), 1);
    EXPECT_STREQ(out, "");

    // 15 15 15 15 15 8 is the double quote, then the terminator 15 4.
    const uint8_t quote[] = {0xFF, 0xFF, 0xF8, 0xF4};
    nibble_phase = 0;
    EXPECT_EQ(unpack_string(quote, out), 4);
    EXPECT_STREQ(out, "\"");
}

TEST(UnpackCode, EscapeRaisesTheRow) {
    char out[unpack_area_bytes] = {};
    // Nibble 15 stands for no character; it moves the lookup one row on, here from 2 to 3.
    EXPECT_EQ(unpack_code(15, 2, out), 3);
}

TEST(DecodeQuestionImage, FillsEveryFieldInFileOrder) {
    const auto file = question_file(sample_strings());
    ASSERT_EQ(decode_question_image(file.data(), file.size(), decoded), 0);
    EXPECT_STREQ(decoded[0].category[0], "CATEGORY 0");
    EXPECT_STREQ(decoded[1].category[5], "CATEGORY 11");
    EXPECT_STREQ(decoded[0].category[final_slot], "CATEGORY 12");
    EXPECT_STREQ(decoded[0].clue[0][0], "CLUE 0");
    EXPECT_STREQ(decoded[0].clue[1][0], "CLUE 5");
    // Clues run by round, category, then row: 30 * round + 5 * category + row, so clue 59 is round
    // 1, category 5, row 4. The 61st clue goes to the first round's final slot.
    EXPECT_STREQ(decoded[1].clue[0][0], "CLUE 30");
    EXPECT_STREQ(decoded[1].clue[5][4], "CLUE 59");
    EXPECT_STREQ(decoded[0].clue[final_slot][0], "CLUE 60");
    EXPECT_STREQ(decoded[1].response[2][3], "response 43");
    EXPECT_STREQ(decoded[0].response[final_slot][0], "response 60");
    EXPECT_EQ(decoded[0].phrase[0][0], 0);    // "A"
    EXPECT_EQ(decoded[0].phrase[3][2], 17);   // clue 17 -> "R"
    EXPECT_EQ(decoded[0].phrase[final_slot][0], 60 % 18);
    EXPECT_STREQ(decoded[1].category[final_slot], "");
}

TEST(DecodeQuestionImage, CutsLongTextsButReadsOn) {
    auto strings = sample_strings();
    // 130 characters exceed what a clue holds but stay under the 200 at which a string is
    // rejected.
    strings[13] = std::string(130, 'E');  // the first clue
    const auto file = question_file(strings);
    ASSERT_EQ(decode_question_image(file.data(), file.size(), decoded), 0);
    EXPECT_EQ(std::strlen(decoded[0].clue[0][0]), 119u);
    EXPECT_STREQ(decoded[0].clue[0][1], "CLUE 1");
}

TEST(DecodeQuestionImage, RejectsMalformedFiles) {
    const auto good = question_file(sample_strings());
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
    };
    auto with = [&](auto change) {
        auto strings = sample_strings();
        change(strings);
        return question_file(strings);
    };
    // Three FF bytes are six escapes in a row, one more than the double quote needs.
    std::vector<uint8_t> six_escapes = good;
    six_escapes[0] = 0xFF;
    six_escapes[1] = 0xFF;
    six_escapes[2] = 0xFF;
    const Case cases[] = {
        {"truncated", std::vector<uint8_t>(good.begin(), good.end() - 3)},
        {"phrase letter past R", with([](auto& s) { s[135][7] = 'S'; })},
        {"phrase string too short", with([](auto& s) { s[135].resize(60); })},
        {"string over 199 characters", with([](auto& s) { s[20] = std::string(200, 'E'); })},
        {"more than five escapes", six_escapes},
        {"empty", {}},
    };
    for (const auto& c : cases) {
        // The filler makes a write visible: a rejected file must leave the first byte at 0x5A.
        std::memset(decoded, 0x5A, sizeof decoded);
        EXPECT_EQ(decode_question_image(c.file.data(), c.file.size(), decoded), -1) << c.what;
        EXPECT_EQ(decoded[0].category[0][0], 0x5A) << c.what << ": tables written";
    }
}

TEST(DecodeQuestionImage, IgnoresWhatFollowsTheLastString) {
    auto file = question_file(sample_strings());
    // FF bytes would be rejected as excess escapes if they were read as a string.
    file.insert(file.end(), 100, 0xFF);
    EXPECT_EQ(decode_question_image(file.data(), file.size(), decoded), 0);
}

}  // namespace
