// The files of a dictionary that a person creates on the setup screen.
#pragma once

#include <cstdint>
#include <string_view>

struct Program;

namespace popup {

constexpr std::int32_t COPY_CHUNK = 100;  // bytes of the template read and written at a time
constexpr std::string_view SBS_TEMPLATE = "c:\\dravimol\\dravimol.sbs";  // drive letter replaced

// What became of the new dictionary's substitution table.
enum class TableCopy {
    copied,         // NAME.sbs is a copy of the template
    table_there,    // NAME.sbs is there already: the dictionary is kept as it is; nothing written
    foreign_files,  // other files of that name are there but no NAME.sbs: their words were coded
                    // through a table that is gone, which the template cannot stand in for;
                    // nothing written
    busy,           // another program holds the dictionary's lock: nothing was written
    failed,         // the template cannot be read or the copy cannot be made
};

// Gives the new dictionary name (1 to 8 letters and digits) its substitution table, a
// copy of the template in the install directory. Its other files are made when it is
// first opened. Files of that name already there are never emptied or replaced. Only
// copied and table_there leave a dictionary that the program can start with.
TableCopy copy_template_table(Program& p, std::string_view name);

}  // namespace popup
