// disknote's terminal keys: the bytes a terminal sends, one key per line.
#include <gtest/gtest.h>

#include "disknote/terminal_keys.h"

namespace {

// One expected decoding: the input bytes as a C string, how many of them the key uses up, and the
// key's name.
struct KeyCase {
    const char* bytes;
    std::size_t length;
    const char* key_name;  // "" when the bytes are dropped
};

// Two escapes in a row decode as Esc of length 1, leaving the second to start the next key.
// Sequences and UTF-8 letters the table does not name are still used up whole, with an empty name,
// so they are dropped rather than read byte by byte.
TEST(TerminalKeys, DecodesOneKey) {
    const KeyCase cases[] = {
        {"\x1b[A", 3, "Up"},
        {"\x1bOA", 3, "Up"},
        {"\x1b[B", 3, "Down"},
        {"\x1b[C", 3, "Right"},
        {"\x1b[D", 3, "Left"},
        {"\x1b[H", 3, "Home"},
        {"\x1b[1~", 4, "Home"},
        {"\x1b[F", 3, "End"},
        {"\x1b[4~", 4, "End"},
        {"\x1b[5~", 4, "PgUp"},
        {"\x1b[6~", 4, "PgDn"},
        {"\r", 1, "Enter"},
        {"\n", 1, "Enter"},
        {"\x7f", 1, "Backspace"},
        {"\x08", 1, "Backspace"},
        {"t", 1, "t"},
        {"T", 1, "T"},
        {"~", 1, "~"},
        {"\x03", 1, "Ctrl+c"},
        {"\x1b\x1b[A", 1, "Esc"},
        {"\x1b[1;5A", 6, ""},
        {"\x1b[200~", 6, ""},
        {"\x1bx", 2, ""},
        {"\xc3\xa9", 2, ""},
    };
    // The ASSERT comes before key is dereferenced, and the streamed name says which case failed.
    for (const KeyCase& c : cases) {
        auto key = disknote::decode_key(c.bytes, true);
        ASSERT_TRUE(key.has_value()) << c.key_name;
        EXPECT_EQ(key->length, c.length) << c.key_name;
        EXPECT_EQ(key->key_name, c.key_name);
    }
}

// When the second argument is true, a prefix of a possible sequence returns nothing, so the caller
// waits for more bytes. start + 1 skips the escape byte so the message prints the readable rest.
TEST(TerminalKeys, ALoneEscWaitsForTheRestOfASequence) {
    for (const char* start : {"\x1b", "\x1b[", "\x1b[5", "\x1bO", "\xc3"})
        EXPECT_FALSE(disknote::decode_key(start, true).has_value()) << start + 1;
    // When the second argument is false, no more bytes will come, so a lone ESC is the Esc key
    // itself.
    auto esc = disknote::decode_key("\x1b", false);
    ASSERT_TRUE(esc.has_value());
    EXPECT_EQ(esc->key_name, "Esc");
    // With false, a cut sequence is used up with an empty name instead of waiting.
    EXPECT_EQ(disknote::decode_key("\x1b[5", false)->key_name, "") << "a cut sequence at the end is dropped";
}

}  // namespace
