// Text that scrolls away unseen is passed over, and the screen ends exactly as if all
// of it had been written.
#include <gtest/gtest.h>

#include <string>

#include "host/scrolled_text.h"
#include "host/virtual_screen.h"

namespace {

// Lines of 1 to 260 characters (some wrap on any screen), some with letters beyond
// ASCII, ending with CR LF as a terminal writes them, and a last line cut short.
std::string lines(int count, int seed) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        int length = 1 + (i * 37 + seed) % 260;
        for (int c = 0; c < length; ++c)
            text += (c + i) % 17 == 0 ? "\xc3\xb8" : std::string(1, char('a' + (c + i) % 26));
        text += "\r\n";
    }
    return text + "last line, no end";
}

TEST(ScrolledText, PassesOverOnlyWhatWholeScreensOfLinesFollow) {
    const std::string text = std::string(5000, 'x') + "\r\n" + std::string(24, '\n');
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t run_start;
        bool passed_over;
    };
    const Case cases[] = {
        {"a long line, then 25 line feeds", text + "\n", 0, true},
        {"one line feed too few", text, 0, false},
        {"a tab ends plain text", std::string(5000, 'x') + "\t\r\n" + std::string(25, '\n'), 0, false},
        {"a C1 control in UTF-8 ends it", std::string(5000, 'x') + "\xc2\x9b\r\n" + std::string(25, '\n'), 0, false},
        {"text before the run is not passed over", text + "\n", 4000, false},
        {"too little to be worth it", "abc\r\n" + std::string(25, '\n'), 0, false},
    };
    for (const Case& c : cases) {
        auto over = host::scrolled_away(c.bytes, c.run_start, 25);
        EXPECT_EQ(over.has_value(), c.passed_over) << c.what;
        if (over) {
            EXPECT_EQ(over->from, c.run_start) << c.what;
            EXPECT_EQ(c.bytes.substr(over->to - 2, 2), "\r\n") << c.what;
        }
    }
}

TEST(ScrolledText, TheScreenEndsAsIfEverythingWasWritten) {
    struct Case {
        const char* what;
        terminal::TerminalSize size;
        std::string before;  // written first, in small pieces
        std::string flood;   // then in one piece
    };
    const Case cases[] = {
        {"80 x 25, from the top", {25, 80}, "", lines(400, 1)},
        {"200 x 50, after a coloured prompt", {50, 200}, "\x1b[44m$ \x1b[1;31mred ", lines(600, 5)},
        {"cut inside a character", {25, 80}, "\xc3", lines(300, 2)},
        {"a scroll region keeps everything", {25, 80}, "\x1b[3;20r\x1b[5;1H", lines(300, 3)},
        {"after a sequence in the same piece", {25, 80}, "", "\x1b[32mgreen\r\n" + lines(300, 4)},
    };
    for (const Case& c : cases) {
        host::VirtualScreen at_once(c.size), piecewise(c.size);
        for (host::VirtualScreen* screen : {&at_once, &piecewise}) screen->feed(c.before);
        at_once.feed(c.flood);
        for (std::size_t at = 0; at < c.flood.size(); at += 100)
            piecewise.feed(std::string_view(c.flood).substr(at, 100));
        EXPECT_EQ(at_once.frame(), piecewise.frame()) << c.what;
        EXPECT_EQ(at_once.cursor(), piecewise.cursor()) << c.what;
    }
}

}  // namespace
