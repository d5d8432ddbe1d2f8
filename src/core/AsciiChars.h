#pragma once
// Classes of characters as the colour texts are read: ASCII only, whatever the system's locale.

// Space, tab, line feed, carriage return, form feed and vertical tab.
inline bool IsAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
inline bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsLowerLetter(char c) { return c >= 'a' && c <= 'z'; }
inline bool IsControl(char c) { return (c >= 0 && c < ' ') || c == '\x7F'; }
inline char ToLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
