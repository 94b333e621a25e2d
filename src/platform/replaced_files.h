// Files written whole and put in place by a rename: the game's own files,
// the screenshots and the WAV file. What may stand at such a path, and the
// temporary file the new contents are written to first.
#pragma once

#include <cstdio>
#include <string>

namespace platform {

// The file a replace of `path` writes: `path` itself when nothing or a
// regular file is there, the file a symbolic link there leads to (the link
// stays a link). Empty, with `*problem` saying why, when that is anything
// else ("not a regular file" for a device, a FIFO or a directory; "a
// symbolic link to nothing"), which a replace must never put a file in
// place of.
std::string replace_target(const std::string& path, std::string* problem);

// Creates a new, empty file "TARGET.XXXXXX" beside `target` (never an
// existing name, so never a link or a FIFO someone left there) and returns
// its descriptor with its name in `*temporary`; -1 (errno set) on failure.
int create_temporary_beside(const std::string& target, std::string* temporary);

// The same, opened for writing as a stream; nullptr, with the cause in
// `*problem` and nothing left behind, on failure.
std::FILE* open_temporary_beside(const std::string& target, std::string* temporary,
                                 std::string* problem);

// Ends a replace begun with open_temporary_beside. While `problem` is
// empty (nothing went wrong so far), flushes `file`, makes it readable by
// all and renames `temporary` onto `target`; `file` is closed in any case,
// and the temporary file removed when anything failed. Returns "" once the
// new file is in place, else the cause: `problem` itself, or what failed.
std::string finish_replace(std::FILE* file, const std::string& temporary,
                           const std::string& target, std::string problem);

}  // namespace platform
