// The consistency check of a dictionary: record size, end record last, sort order,
// no headword twice, every tail and list reachable and terminated, every offset
// storable.
#pragma once

#include <string>
#include <vector>

#include "dictionary/dictionary_format.h"
#include "dictionary/dictionary_image.h"

struct Program;

namespace dictionary {

// Each problem found, as one line of text ("record 12: ..."); empty when sound.
// The order is checked on the words decoded through table in the stored set.
std::vector<std::string> check_image(const DictionaryImage& image, const SubstTable& table);
// The check of the open dictionary, read whole under the shared lock.
std::vector<std::string> check_dictionary(Program& p);

}  // namespace dictionary
