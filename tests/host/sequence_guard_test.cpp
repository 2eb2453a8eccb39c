// The guard in front of libvterm: sequences with more than sixteen arguments lose
// those past the sixteenth, device strings go on only as status requests libvterm
// answers, a repeat is the character repeated, whatever pieces the output comes in;
// everything else passes as it came; and what killed or hung libvterm 0.1.4 is harmless.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "host/sequence_guard.h"
#include "host/virtual_screen.h"

namespace {

using namespace std::string_literals;

// "n;" sixteen or seventeen times: arguments of a control sequence.
std::string arguments(int count, char separator = ';') {
    std::string text;
    for (int i = 1; i <= count; ++i) text += std::to_string(i % 10) + (i < count ? std::string(1, separator) : "");
    return text;
}
const std::string SIXTEEN = arguments(16);
const std::string SEVENTEEN = arguments(17);

struct GuardCase {
    const char* name;
    std::string in;
    std::string out;
};

void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const GuardCase GUARD_CASES[] = {
    // name                        the program's output                    what libvterm gets
    {"PlainText",                  "ls -l\r\nžluťoučký kůň 😀\r\n",          "ls -l\r\nžluťoučký kůň 😀\r\n"},
    {"SixteenArgumentsPass",       "\x1b[" + SIXTEEN + "m",                  "\x1b[" + SIXTEEN + "m"},
    {"SeventeenLoseTheLast",       "\x1b[" + SEVENTEEN + "mx",               "\x1b[" + SIXTEEN + "mx"},
    {"SubParametersCount",         "\x1b[" + arguments(20, ':') + "H",       "\x1b[" + arguments(16, ':') + "H"},
    {"EmptyArguments",             "\x1b[;;;;;;;;;;;;;;;;;;;;;J",            "\x1b[;;;;;;;;;;;;;;;J"},
    {"PrivateMarker",              "\x1b[?" + SEVENTEEN + "h",               "\x1b[?" + SIXTEEN + "h"},
    {"ControlInsideGoesOnAtOnce",  "\x1b[" + SIXTEEN + "\n;7m",              "\n\x1b[" + SIXTEEN + "m"},
    {"CountStartsAgainAfterFinal", "\x1b[" + SIXTEEN + "m\x1b[" + SIXTEEN + "m",
                                   "\x1b[" + SIXTEEN + "m\x1b[" + SIXTEEN + "m"},
    {"CancelIsCarriedOutToo",      "\x1b[" + SIXTEEN + "\x18;1;2m",          "\x18\x1b[" + SIXTEEN + "m"},
    {"EscapeStartsAnother",        "\x1b[" + SIXTEEN + "\x1b[1;2m",          "\x1b[1;2m"},
    {"ArgumentAfterIntermediate",  "\x1b[1 " + SEVENTEEN + "q",              SEVENTEEN.substr(1) + "q"},
    {"RepeatWritesTheCharacter",   "a\x1b[3bx\x1b[b",                       "aaaaxx"},
    {"RepeatOfAWideCharacter",     "─\x1b[2b漢\x1b[1;5b",                   "───漢"},
    {"RepeatWithNothingBefore",    "\x1b[5b\x1b[0b",                        ""},
    {"RepeatIsBounded",            "-\x1b[99999999999b",                     std::string(4097, '-')},
    {"OtherFinalsPass",            "\x1b[?5b\x1b[5 b\x1b[5c",                "\x1b[?5b\x1b[5 b\x1b[5c"},
    {"AnswerableStatusRequests",   "\x1bP$qm\x1b\\\x1bP$q\"q\x1b\\",            "\x1bP$qm\x1b\\\x1bP$q\"q\x1b\\"},
    {"OtherStatusRequestsDropped", "\x1bP$q m\x1b\\x\x1bP$qa\x18y\x1bP$\x00q1\x1b\\"s,  "x\x18\x00"s},
    {"EscapeGoesOnOverControls",   "\x1b\x00\xbeP$q m\x1b\\"s,             "\x00"s},
    {"OtherDeviceStringsDropped",  "\x1bP1$r0m\x1b\\\x1bPq#0\a\x1b(P+q\x1b\\",  ""},
    {"OtherEscapesPass",           "\x1b]0;" + SEVENTEEN + "\a\x1b(B\x1bP" + SEVENTEEN + "\x1b\\",
                                   "\x1b]0;" + SEVENTEEN + "\a\x1b(B"},
};
// clang-format on

class Guard : public testing::TestWithParam<GuardCase> {};

TEST_P(Guard, KeepsSixteenArgumentsAndAllElse) {
    host::SequenceGuard guard;
    EXPECT_EQ(std::string(guard.pass(GetParam().in)), GetParam().out);
}

TEST_P(Guard, GivesTheSameBytesWhateverPiecesTheOutputComesIn) {
    const std::string& in = GetParam().in;
    for (std::size_t split = 1; split < in.size(); ++split) {
        host::SequenceGuard guard;
        std::string out(guard.pass(std::string_view(in).substr(0, split)));
        out += guard.pass(std::string_view(in).substr(split));
        EXPECT_EQ(out, GetParam().out) << "split at " << split;
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, Guard, testing::ValuesIn(GUARD_CASES),
                         [](const testing::TestParamInfo<GuardCase>& p) { return std::string(p.param.name); });

// What killed the host inside libvterm: the screen takes it and goes on.
TEST(VirtualScreen, SequencesWithManyArgumentsDoNoHarm) {
    for (const std::string& sequence :
         {"\x1b[" + SEVENTEEN + "m", "\x1b[" + SEVENTEEN + "H", "\x1b[" + SEVENTEEN + "J",
          "\x1b[" + arguments(200, ':') + "m", "\x1b[" + arguments(40) + "\n" + arguments(40) + "m",
          "\x1b[?" + arguments(64) + "\x1b[" + arguments(64) + "\x18"}) {
        host::VirtualScreen screen;
        screen.feed(sequence);
        screen.feed("ok");
        EXPECT_EQ(screen.frame().at(screen.cursor().row, screen.cursor().col - 1).ch, U'k');
    }
}

}  // namespace
