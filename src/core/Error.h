#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// The one exception type of the program: what() is the text the error box shows.
struct EError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// "List index out of bounds (3)": a list was asked for a line it does not have.
inline EError ListIndexError(std::int64_t Index) {
    return EError("List index out of bounds (" + std::to_string(Index) + ")");
}

// "'12a' is not a valid integer value"
inline EError InvalidIntegerError(const std::string& Text) {
    return EError("'" + Text + "' is not a valid integer value");
}
