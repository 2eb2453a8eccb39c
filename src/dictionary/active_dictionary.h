// What the dictionary store reads of the configuration, which owns it: the path slots
// of the active dictionary's files and the Russian character set its words are shown
// in. The program object answers from the configuration, so the store sees only these.
#pragma once

#include <cstdint>

struct Program;

namespace dictionary {

struct ActiveDictionary {
    const char* ndx_path;       // the index
    const char* sfx_path;       // word tails
    const char* rec_path;       // translation lists
    const char* sbs_path;       // the substitution table
    std::int16_t cyrillic_set;  // 1 or 2 for the Russian dictionary, 0 for every other
};

// The active dictionary as the configuration names it now.
ActiveDictionary active_dictionary(const Program& p);

}  // namespace dictionary
