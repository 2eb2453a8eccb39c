// The repair of an open dictionary: fixes what the consistency check finds, as far as
// it can without losing an entry, so that every word and list reads as it did before.
#pragma once

#include <string>
#include <vector>

struct Program;

namespace dravimol_dict {

struct RepairReport {
    std::vector<std::string> fixes;  // one line per kind of fix made, with its count
    bool all_fixed = true;           // false when something could not be fixed
    std::string error;               // why nothing was changed, when nothing could be
};

RepairReport repair_dictionary(Program& p);

}  // namespace dravimol_dict
