#include "questions/question_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Packs nibbles high first, padding an odd count with 0.
std::vector<uint8_t> pack(const std::vector<int>& nibbles) {
    std::vector<uint8_t> bytes;
    for (std::size_t k = 0; k < nibbles.size(); k += 2) {
        const int low = k + 1 < nibbles.size() ? nibbles[k + 1] : 0;
        bytes.push_back(static_cast<uint8_t>(nibbles[k] << 4 | low));
    }
    return bytes;
}

// The nibbles of a text in the code table, terminator included.
std::vector<int> encode(const std::string& text) {
    std::vector<int> nibbles;
    auto put = [&](char ch) {
        for (int row = 0; row < code_table_rows; ++row) {
            for (int code = 0; code < 15; ++code) {
                if (code_table[row][code] == ch) {
                    nibbles.insert(nibbles.end(), row, 15);
                    nibbles.push_back(code);
                    return;
                }
            }
        }
        FAIL() << "no code for " << ch;
    };
    for (char ch : text) put(ch);
    put(']');
    return nibbles;
}

// A well-formed question file of the given strings (136 of them).
std::vector<uint8_t> question_file(const std::vector<std::string>& strings) {
    std::vector<int> nibbles;
    for (const auto& s : strings) {
        const auto n = encode(s);
        nibbles.insert(nibbles.end(), n.begin(), n.end());
    }
    return pack(nibbles);
}

std::vector<std::string> sample_strings() {
    std::vector<std::string> strings;
    for (int k = 0; k < 13; ++k) strings.push_back("CATEGORY " + std::to_string(k));
    for (int k = 0; k < 61; ++k) strings.push_back("CLUE " + std::to_string(k));
    for (int k = 0; k < 61; ++k) strings.push_back("response " + std::to_string(k));
    std::string phrases;
    for (int k = 0; k < 61; ++k) phrases += static_cast<char>('A' + k % 18);
    strings.push_back(phrases);
    return strings;
}

QuestionRound decoded[2];

TEST(UnpackString, WorkedExamples) {
    // O, N: nibbles 6 8 15 4 -> 0x68 0xF4; the next string starts at the next byte.
    const uint8_t on[] = {0x68, 0xF4, 0x00};
    char out[unpack_area_bytes];
    nibble_phase = 0;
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
        std::memset(decoded, 0x5A, sizeof decoded);
        EXPECT_EQ(decode_question_image(c.file.data(), c.file.size(), decoded), -1) << c.what;
        EXPECT_EQ(decoded[0].category[0][0], 0x5A) << c.what << ": tables written";
    }
}

TEST(DecodeQuestionImage, IgnoresWhatFollowsTheLastString) {
    auto file = question_file(sample_strings());
    file.insert(file.end(), 100, 0xFF);
    EXPECT_EQ(decode_question_image(file.data(), file.size(), decoded), 0);
}

}  // namespace
