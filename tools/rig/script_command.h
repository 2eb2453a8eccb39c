// The rig's script: one command a line. Commands that drive the machine become
// events; the others print what the machine shows at the moment they are read.
//
//   key NAME      one key pressed and let go (see key_steps)
//   type TEXT     a key for each character of the rest of the line
//   tick [N]      N timer ticks, 1 when N is left out
//   screen        the 25 rows as UTF-8 without trailing blanks, then "--"
//   attrs R       the 80 attribute bytes of row R in hexadecimal
//   cursor        the cursor's row and column
//   app           the editor's lines, then "--"
//   shot FILE     the screen as a PNG picture
// Empty lines and lines starting with "#" are passed over.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "rig/key_steps.h"

namespace script_rig {

// Exit codes of the rig.
constexpr int EXIT_DONE = 0;
constexpr int EXIT_FAILED = 1;      // the program ended, or a command could not be carried out
constexpr int EXIT_BAD_SCRIPT = 2;  // an unknown command or a bad argument

// A script that cannot go on: at which line, why, and the exit code it ends the rig with.
struct ScriptError {
    int line;
    std::string message;
    int exit_code;
};

namespace command {
struct Keys {
    std::vector<Step> steps;
};
struct Ticks {
    int count;
};
struct Screen {};
struct Attrs {
    int row;
};
struct Cursor {};
struct App {};
struct Shot {
    std::string path;
};
}  // namespace command

using Command = std::variant<command::Keys, command::Ticks, command::Screen, command::Attrs, command::Cursor,
                             command::App, command::Shot>;

// The command of one line; nothing for an empty line or a comment. Throws ScriptError
// (EXIT_BAD_SCRIPT) for an unknown command or a bad argument.
std::optional<Command> parse_command(std::string_view line, int line_number);

}  // namespace script_rig
