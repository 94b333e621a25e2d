// The two fixed pages that open and close the program.
#pragma once

// The title, the publisher and the licence and credit lines; shown at once,
// without a wait, while start-up goes on.
void title_screen();
// Thanks and goodbye, on a freshly selected mode 4, held for 45 delay units.
void farewell_screen();
