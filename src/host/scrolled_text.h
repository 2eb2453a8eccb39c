// Text that scrolls away before anyone sees it. A program pouring out lines (cat of a
// large file) writes many screens of them between two frames; once a run of plain
// text holds a screen's height of whole lines after some point, nothing written
// before that point can stay on the screen. The child's screen is spared that work:
// the text before the point is passed over, and the cursor taken to the bottom row
// as it would have left it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// The bytes of a piece of output that can be passed over: [from, to).
struct PassedOver {
    std::size_t from = 0;
    std::size_t to = 0;
};

// Where text passes over in `bytes`, whose text after the last control sequence
// begins at run_start, on a screen of `rows` rows that scrolls whole. Plain text is
// characters, CR and LF; the part passed over ends with CR LF, and what follows it
// holds `rows` line feeds. Nothing when less than LEAST_PASSED_OVER bytes would be spared.
std::optional<PassedOver> scrolled_away(std::string_view bytes, std::size_t run_start, int rows);

// What stands for text passed over: the cursor to the start of the bottom row, the
// rows in between scrolled as line feeds scroll them.
std::string cursor_to_bottom(int rows);

constexpr std::size_t LEAST_PASSED_OVER = 4096;  // less is not worth the bother

}  // namespace host
