#include "pictures/offscreen_page.h"
#include "questions/question_data.h"

// The question file has been read into the start of the off-screen page.
void decode_question_set() {
    decode_question_image(offscreen_page, question_file_max_bytes, question_rounds);
}
