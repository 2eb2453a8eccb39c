// The index order: texts compared byte by byte with only the ASCII letters a to z
// folded to upper case; every byte from 80h up compares by its value.
#pragma once

namespace dictionary {

// The byte with a to z folded to A to Z.
constexpr int fold_letter(unsigned char c) { return c >= 'a' && c <= 'z' ? c - 0x20 : c; }

// Negative, 0 or positive as a is below, equal to or above b.
int compare_words(const char* a, const char* b);

}  // namespace dictionary
