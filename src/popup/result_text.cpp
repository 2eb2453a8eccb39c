// Shaping the text a translation dialog hands to the typing pump.
#include "popup/result_text.h"

#include <cstring>

namespace popup {

void cut_at_note(char* text) {
    if (text[0] == '\0') return;
    char* note = std::strchr(text + 1, '(');
    if (note != nullptr) *note = '\0';
}

void capitalise_first(char* text) {
    if (text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
}

void append_text(char* text, std::size_t size, const char* tail) {
    std::size_t length = std::strlen(text);
    for (; *tail != '\0' && length + 1 < size; ++tail) text[length++] = *tail;
    text[length] = '\0';
}

}  // namespace popup
