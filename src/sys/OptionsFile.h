#pragma once

// Reads "tcr.ini" beside the exe into Options. A missing file leaves the defaults without a
// message; a bad file raises its message, keeping what was read before the bad line.
void ReadOptions();
// Writes Options to "tcr.ini" beside the exe, through a temporary file, so a failed write
// leaves the previous file as it was.
void WriteOptions();
