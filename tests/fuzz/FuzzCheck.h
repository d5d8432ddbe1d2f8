#pragma once
// What a fuzz target asserts: a failed check ends the run with its message, and libFuzzer keeps
// the input that caused it.
#include <cstdio>
#include <cstdlib>

inline void FuzzCheck(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}
