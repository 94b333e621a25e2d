/*
 * Writes seconds modulo 100 after "0:", so 75 gives "0:75" and 105 "0:05".
 */
#include "play/timers.h"

void format_countdown(int seconds, char (&text)[5]) {
    const int two_digits = seconds % 100;
    text[0] = '0';
    text[1] = ':';
    text[2] = static_cast<char>('0' + two_digits / 10);
    text[3] = static_cast<char>('0' + two_digits % 10);
    text[4] = '\0';
}
