// The terminal's bytes decoded, one key per line: xterm's sequences with their
// modifier forms, ESC for Alt, control characters, UTF-8 text, the kitty protocol's
// presses and releases, and the reports a terminal sends that are no keys.
#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "terminal/terminal_input.h"

namespace {

using namespace std::string_view_literals;
using Kind = terminal::TerminalKey::Kind;

// One row of a table. key_name is checked for the key, press and release kinds and text for the
// text kind, with the other field expected empty or zero. Every row is checked on all four fields,
// so kind, name, text and length must all match.
struct KeyCase {
    std::string_view bytes;
    Kind kind;
    std::string_view key_name;  // key, press, release
    char32_t text;              // text
    // Bytes taken from the front, which can be fewer than bytes holds: "ab" gives "a" with length
    // 1, and the caller removes that many before decoding again.
    std::size_t length;
};

// gtest finds this by argument-dependent lookup and prints it to tell cases apart. Printable ASCII
// shows as itself and any other byte as a backslash and its decimal value, so ESC prints as \27.
void PrintTo(const KeyCase& c, std::ostream* os) {
    for (char b : c.bytes)
        *os << (b >= 0x20 && b < 0x7F ? std::string(1, b) : "\\" + std::to_string(int{static_cast<unsigned char>(b)}));
}

// Each INSTANTIATE below adds one table of cases under its own name prefix.
class DecodesOneKey : public testing::TestWithParam<KeyCase> {};

// The xterm rows cover the CSI and SS3 forms of the same keys. Their modifier parameter is one
// more than a bit set of Shift 1, Alt 2, Ctrl 4 and Meta 8: 5 gives Ctrl, 8 gives all three, and 9
// carries only Meta, which is ignored to leave plain Up.
TEST_P(DecodesOneKey, FromTheStartOfTheBytes) {
    const KeyCase& c = GetParam();
    // true says more bytes may still arrive, yet every row here is complete enough to be decided
    // at once.
    auto key = terminal::decode_terminal_key(c.bytes, true);
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->kind, c.kind);
    EXPECT_EQ(key->key_name, c.key_name);
    EXPECT_EQ(key->text, c.text);
    EXPECT_EQ(key->length, c.length);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Xterm, DecodesOneKey, testing::Values(
    //       bytes              kind       key name                text  length
    KeyCase{"\033[A",           Kind::key, "Up",                   0,    3},
    KeyCase{"\033OA",           Kind::key, "Up",                   0,    3},
    KeyCase{"\033[B",           Kind::key, "Down",                 0,    3},
    KeyCase{"\033OC",           Kind::key, "Right",                0,    3},
    KeyCase{"\033[D",           Kind::key, "Left",                 0,    3},
    KeyCase{"\033[H",           Kind::key, "Home",                 0,    3},
    KeyCase{"\033OF",           Kind::key, "End",                  0,    3},
    KeyCase{"\033[1~",          Kind::key, "Home",                 0,    4},
    KeyCase{"\033[7~",          Kind::key, "Home",                 0,    4},
    KeyCase{"\033[4~",          Kind::key, "End",                  0,    4},
    KeyCase{"\033[8~",          Kind::key, "End",                  0,    4},
    KeyCase{"\033[2~",          Kind::key, "Ins",                  0,    4},
    KeyCase{"\033[3~",          Kind::key, "Del",                  0,    4},
    KeyCase{"\033[5~",          Kind::key, "PgUp",                 0,    4},
    KeyCase{"\033[6~",          Kind::key, "PgDn",                 0,    4},
    KeyCase{"\033OP",           Kind::key, "F1",                   0,    3},
    KeyCase{"\033OQ",           Kind::key, "F2",                   0,    3},
    KeyCase{"\033OR",           Kind::key, "F3",                   0,    3},
    KeyCase{"\033OS",           Kind::key, "F4",                   0,    3},
    KeyCase{"\033[11~",         Kind::key, "F1",                   0,    5},
    KeyCase{"\033[13~",         Kind::key, "F3",                   0,    5},
    KeyCase{"\033[15~",         Kind::key, "F5",                   0,    5},
    KeyCase{"\033[17~",         Kind::key, "F6",                   0,    5},
    KeyCase{"\033[19~",         Kind::key, "F8",                   0,    5},
    KeyCase{"\033[20~",         Kind::key, "F9",                   0,    5},
    KeyCase{"\033[21~",         Kind::key, "F10",                  0,    5},
    KeyCase{"\033[23~",         Kind::key, "F11",                  0,    5},
    KeyCase{"\033[24~",         Kind::key, "F12",                  0,    5},
    KeyCase{"\033[[A",          Kind::key, "F1",                   0,    4},  // the Linux console
    KeyCase{"\033[[E",          Kind::key, "F5",                   0,    4},
    KeyCase{"\033[1;2P",        Kind::key, "Shift+F1",             0,    6},
    KeyCase{"\033[1;3A",        Kind::key, "Alt+Up",               0,    6},
    KeyCase{"\033[1;4B",        Kind::key, "Shift+Alt+Down",       0,    6},
    KeyCase{"\033[1;5C",        Kind::key, "Ctrl+Right",           0,    6},
    KeyCase{"\033[1;6D",        Kind::key, "Shift+Ctrl+Left",      0,    6},
    KeyCase{"\033[1;7H",        Kind::key, "Ctrl+Alt+Home",        0,    6},
    KeyCase{"\033[1;8F",        Kind::key, "Shift+Ctrl+Alt+End",   0,    6},
    KeyCase{"\033[1;9A",        Kind::key, "Up",                   0,    6},  // Meta: the PC has none
    KeyCase{"\033[1;2R",        Kind::key, "Shift+F3",             0,    6},
    KeyCase{"\033[20;5~",       Kind::key, "Ctrl+F9",              0,    7},
    KeyCase{"\033[3;5~",        Kind::key, "Ctrl+Del",             0,    6},
    KeyCase{"\033[6;2~",        Kind::key, "Shift+PgDn",           0,    6},
    KeyCase{"\033[Z",           Kind::key, "Shift+Tab",            0,    3}
));

// ESC before one complete key adds Alt to it, even to a whole sequence: ESC ESC [1;5C gives
// Ctrl+Alt+Right in 7 bytes. When what follows cannot take Alt, only the ESC is taken, length 1.
// Control bytes read as Ctrl with the key that types them. The NUL row needs the sv suffix, since
// a plain literal converts through strlen to an empty view.
INSTANTIATE_TEST_SUITE_P(AltAndControlCharacters, DecodesOneKey, testing::Values(
    //       bytes              kind       key name                text  length
    KeyCase{"\033a",            Kind::key, "Alt+a",                0,    2},
    KeyCase{"\033A",            Kind::key, "Alt+A",                0,    2},
    KeyCase{"\033 ",            Kind::key, "Alt+Space",            0,    2},
    KeyCase{"\033\r",           Kind::key, "Alt+Enter",            0,    2},
    KeyCase{"\033\177",         Kind::key, "Alt+Backspace",        0,    2},
    KeyCase{"\033\001",         Kind::key, "Ctrl+Alt+a",           0,    2},
    KeyCase{"\033\033[A",       Kind::key, "Alt+Up",               0,    4},
    KeyCase{"\033\033[1;5C",    Kind::key, "Ctrl+Alt+Right",       0,    7},
    KeyCase{"\033\033x",        Kind::key, "Esc",                  0,    1},  // Esc twice, then x
    KeyCase{"\033\303\251",     Kind::key, "Esc",                  0,    1},  // then é: Alt has no text form
    KeyCase{"\177",             Kind::key, "Backspace",            0,    1},
    KeyCase{"\b",               Kind::key, "Backspace",            0,    1},
    KeyCase{"\r",               Kind::key, "Enter",                0,    1},
    KeyCase{"\n",               Kind::key, "Enter",                0,    1},
    KeyCase{"\t",               Kind::key, "Tab",                  0,    1},
    KeyCase{"\001",             Kind::key, "Ctrl+a",               0,    1},
    KeyCase{"\003",             Kind::key, "Ctrl+c",               0,    1},
    KeyCase{"\032",             Kind::key, "Ctrl+z",               0,    1},
    KeyCase{"\0"sv,             Kind::key, "Ctrl+2",               0,    1},
    KeyCase{"\034",             Kind::key, "Ctrl+\\",              0,    1},
    KeyCase{"\035",             Kind::key, "Ctrl+]",               0,    1},
    KeyCase{"\036",             Kind::key, "Ctrl+6",               0,    1},
    KeyCase{"\037",             Kind::key, "Ctrl+-",               0,    1}
));

// A printable ASCII byte is a key named by itself, except Space, and only the first byte is taken.
// Valid multi-byte UTF-8 becomes text with its code point and full length. Invalid UTF-8 of every
// kind drops exactly one byte, so decoding resumes at the next one, as the "(" after a lone lead
// byte shows.
INSTANTIATE_TEST_SUITE_P(Text, DecodesOneKey, testing::Values(
    //       bytes              kind        key name   text     length
    KeyCase{"a",                Kind::key,  "a",       0,       1},
    KeyCase{"A",                Kind::key,  "A",       0,       1},
    KeyCase{" ",                Kind::key,  "Space",   0,       1},
    KeyCase{"~",                Kind::key,  "~",       0,       1},
    KeyCase{"+",                Kind::key,  "+",       0,       1},
    KeyCase{"ab",               Kind::key,  "a",       0,       1},
    KeyCase{"\303\251",         Kind::text, "",        U'é',    2},
    KeyCase{"\320\266",         Kind::text, "",        U'ж',    2},
    KeyCase{"\342\202\254",     Kind::text, "",        U'€',    3},
    KeyCase{"\360\237\230\200", Kind::text, "",        U'😀',   4},
    KeyCase{"\200",             Kind::dropped, "",     0,       1},  // a continuation byte alone
    KeyCase{"\303(",            Kind::dropped, "",     0,       1},  // a lead byte without its continuation
    KeyCase{"\300\257",         Kind::dropped, "",     0,       1},  // an overlong '/'
    KeyCase{"\340\200\257",     Kind::dropped, "",     0,       1},  // an overlong '/' in three bytes
    KeyCase{"\355\240\200",     Kind::dropped, "",     0,       1},  // a surrogate
    KeyCase{"\364\220\200\200", Kind::dropped, "",     0,       1},  // above U+10FFFF
    KeyCase{"\377",             Kind::dropped, "",     0,       1}
));

// These reports and unknown sequences are taken whole and dropped, so their bytes never turn into
// Alt-keys. A paste marker is dropped alone, 6 bytes, and the pasted text is decoded as keys. A
// sequence cut by a control character drops only what precedes it, 3 bytes here. The flags reply
// is the only report given its own kind.
INSTANTIATE_TEST_SUITE_P(TerminalReports, DecodesOneKey, testing::Values(
    //       bytes              kind           key name text length
    KeyCase{"\033[12;40R",      Kind::dropped, "",      0,   8},  // the cursor's position
    KeyCase{"\033[?62;22c",     Kind::dropped, "",      0,   9},  // the device attributes
    KeyCase{"\033[?31u",        Kind::keyboard_protocol, "", 0, 6},  // the kitty flags: the protocol is there
    KeyCase{"\033[I",           Kind::dropped, "",      0,   3},  // focus in
    KeyCase{"\033[O",           Kind::dropped, "",      0,   3},  // focus out
    KeyCase{"\033[200~a",       Kind::dropped, "",      0,   6},  // a paste begins: its text passes as keys
    KeyCase{"\033[201~",        Kind::dropped, "",      0,   6},
    KeyCase{"\033[99~",         Kind::dropped, "",      0,   5},
    KeyCase{"\033[1 q",         Kind::dropped, "",      0,   5},
    KeyCase{"\033[1\001",       Kind::dropped, "",      0,   3}   // cut by a control character, which follows
));

// The form is CSI code, colon-separated alternates, then modifiers with an optional event (1
// press, 2 repeat, 3 release), then text, ending in u. A repeat reports as a press, and any other
// event is dropped. With Shift or Ctrl the key is named by its unshifted or base-layout code, so
// Ctrl on a Russian layout gives f. Non-ASCII text with no modifier comes as text. The legacy ~
// and letter forms take an event too.
INSTANTIATE_TEST_SUITE_P(Kitty, DecodesOneKey, testing::Values(
    //       bytes                      kind           key name     text    length
    KeyCase{"\033[57441u",              Kind::press,   "LShift",    0,      8},
    KeyCase{"\033[57441;2:3u",          Kind::release, "LShift",    0,      12},
    KeyCase{"\033[57447;2u",            Kind::press,   "RShift",    0,      10},
    KeyCase{"\033[57442;5u",            Kind::press,   "Ctrl",      0,      10},
    KeyCase{"\033[57448;5:3u",          Kind::release, "Ctrl",      0,      12},
    KeyCase{"\033[57443;3u",            Kind::press,   "Alt",       0,      10},
    KeyCase{"\033[57449;3:3u",          Kind::release, "Alt",       0,      12},
    KeyCase{"\033[57441;2:2u",          Kind::press,   "LShift",    0,      12},  // held: it repeats
    KeyCase{"\033[97u",                 Kind::press,   "a",         0,      5},
    KeyCase{"\033[97;;97u",             Kind::press,   "a",         0,      9},
    KeyCase{"\033[97;1:2;97u",          Kind::press,   "a",         0,      12},  // a repeat
    KeyCase{"\033[97;1:3u",             Kind::release, "a",         0,      9},
    KeyCase{"\033[97:65;2;65u",         Kind::press,   "a",         0,      13},  // Shift is held: 'A'
    KeyCase{"\033[97;2:3u",             Kind::release, "a",         0,      9},
    KeyCase{"\033[49:33;2;33u",         Kind::press,   "1",         0,      13},  // '!'
    KeyCase{"\033[32;;32u",             Kind::press,   "Space",     0,      9},
    KeyCase{"\033[97;65;65u",           Kind::key,     "A",         0,      11},  // Caps Lock, no Shift
    KeyCase{"\033[97;5u",               Kind::press,   "a",         0,      7},   // Ctrl is held
    KeyCase{"\033[233;;233u",           Kind::text,    "",          U'é',   11},
    KeyCase{"\033[1078::102;;1078u",    Kind::text,    "",          U'ж',   18},
    KeyCase{"\033[1078::102;5u",        Kind::press,   "f",         0,      14},  // Ctrl with a Russian layout
    KeyCase{"\033[1078::102;1:3u",      Kind::release, "f",         0,      16},
    KeyCase{"\033[13u",                 Kind::press,   "Enter",     0,      5},
    KeyCase{"\033[13;1:3u",             Kind::release, "Enter",     0,      9},
    KeyCase{"\033[27u",                 Kind::press,   "Esc",       0,      5},
    KeyCase{"\033[9;2u",                Kind::press,   "Tab",       0,      6},
    KeyCase{"\033[127u",                Kind::press,   "Backspace", 0,      6},
    KeyCase{"\033[57399;;48u",          Kind::press,   "0",         0,      12},  // the keypad's 0
    KeyCase{"\033[57413;;43u",          Kind::press,   "+",         0,      12},  // the keypad's +
    KeyCase{"\033[57417u",              Kind::press,   "Left",      0,      8},
    KeyCase{"\033[1;1:3A",              Kind::release, "Up",        0,      8},
    KeyCase{"\033[1;5:2C",              Kind::press,   "Right",     0,      8},
    KeyCase{"\033[20;1:3~",             Kind::release, "F9",        0,      9},
    KeyCase{"\033[57358u",              Kind::dropped, "",          0,      8},   // Caps Lock: case comes with the text
    KeyCase{"\033[57444;9u",            Kind::dropped, "",          0,      10},  // Super: the PC has none
    KeyCase{"\033[97;1:4u",             Kind::dropped, "",          0,      9}    // no such event
));
// clang-format on

TEST(DecodeTerminalKey, WaitsForTheRestOfASequenceWhileMoreMayCome) {
    // Each input is a prefix of some longer key, so with more allowed the decoder returns nothing
    // and the caller waits; the empty input does the same.
    for (std::string_view start : {"\033"sv, "\033["sv, "\033[1;5"sv, "\033[57441;2:"sv, "\033O"sv, "\033[["sv,
                                   "\033\033"sv, "\033\033["sv, "\303"sv, "\342\202"sv, "\360\237\230"sv, ""sv})
        EXPECT_FALSE(terminal::decode_terminal_key(start, true).has_value()) << testing::PrintToString(start);
}

// With false, a prefix must be settled now. A lone ESC is Esc. ESC [ and ESC O fall back to Alt
// with the second byte, taking 2. An unfinished parameter sequence is dropped whole, while a cut
// UTF-8 sequence drops only its first byte.
TEST(DecodeTerminalKey, TakesWhatCameWhenNoMoreWill) {
    struct Case {
        std::string_view bytes;
        Kind kind;
        std::string_view key_name;
        std::size_t length;
    };
    const Case cases[] = {
        {"\033", Kind::key, "Esc", 1},    {"\033\033", Kind::key, "Esc", 1},  {"\033[", Kind::key, "Alt+[", 2},
        {"\033O", Kind::key, "Alt+O", 2}, {"\033[1;5", Kind::dropped, "", 5}, {"\033[[", Kind::dropped, "", 3},
        {"\303", Kind::dropped, "", 1},   {"\342\202", Kind::dropped, "", 1},
    };
    for (const Case& c : cases) {
        auto key = terminal::decode_terminal_key(c.bytes, false);
        ASSERT_TRUE(key.has_value()) << testing::PrintToString(c.bytes);
        EXPECT_EQ(key->kind, c.kind) << testing::PrintToString(c.bytes);
        EXPECT_EQ(key->key_name, c.key_name);
        EXPECT_EQ(key->length, c.length) << testing::PrintToString(c.bytes);
    }
}

// Walks the input as a caller would: decode from the front, then remove length bytes. The pasted x
// between the two markers arrives as an ordinary key.
TEST(DecodeTerminalKey, ReadsEveryKeyOfAMixedInput) {
    std::string_view input = "l\033[1;5C\303\251\033[57441u\033[200~x\033[201~\r";
    std::vector<std::string> names;
    while (!input.empty()) {
        auto key = terminal::decode_terminal_key(input, false);
        ASSERT_TRUE(key.has_value());
        // A zero length would leave the input unchanged and loop forever, so it fails the test at
        // once.
        ASSERT_GT(key->length, 0u);
        // Text and dropped results have empty names, so they are recorded as "text" and "-"
        // instead.
        names.push_back(key->kind == Kind::text ? "text" : key->kind == Kind::dropped ? "-" : key->key_name);
        input.remove_prefix(key->length);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"l", "Ctrl+Right", "text", "LShift", "-", "x", "-", "Enter"}));
}

}  // namespace
