// Text handed to the person's clipboard: through the terminal (OSC 52, which xterm,
// kitty, foot and tmux with set-clipboard take), and into tmux's paste buffer when
// dravimol runs inside tmux.
#pragma once

#include <string>
#include <string_view>

namespace host {

// The bytes that ask the terminal to put the text (UTF-8) on the clipboard.
std::string clipboard_sequence(std::string_view text);

// Inside tmux ($TMUX set): the text as tmux's newest paste buffer. The text is an
// argument of its own, never read by a shell. False when tmux could not take it.
bool set_tmux_buffer(std::string_view text);

}  // namespace host
