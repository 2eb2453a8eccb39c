// The hot-key file.
#include "config/hot_key_file.h"

namespace config {

void read_hot_keys(Program&) {}

}  // namespace config
