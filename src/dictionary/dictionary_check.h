// The consistency check of an open dictionary: record size, end record last, sort
// order, every tail and list reachable and terminated, every offset storable.
#pragma once

#include <string>
#include <vector>

struct Program;

namespace dictionary {

// Each problem found, as one line of text ("record 12: ..."); empty when sound.
std::vector<std::string> check_dictionary(Program& p);

}  // namespace dictionary
