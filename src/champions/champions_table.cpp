// The champions table: a stand-in until the table and its file are written.
#include "champions/champions.h"

void clear_champions_table() {}
