// Judging a typed response against the stored correct response.
//
// The stored text holds one or more forms separated by "~". A form is
// matched when its capitals and digits appear in the typed text in order;
// numbers are compared whole (commas and periods inside them ignored); a
// form that begins with a space is strict and refuses a typed number with
// more digits. Small letters, spaces and punctuation of the stored text need
// not be typed.
#pragma once

// 1 when `typed` is accepted by one of the forms of `stored`, else -1.
int response_matches(const char* stored, const char* typed);
