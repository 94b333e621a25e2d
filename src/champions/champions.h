// The champions table and its file.
#pragma once

// Empties the champions table (its first entry's name becomes empty); the
// table is read again from the file when a human seat is registered.
void clear_champions_table();
