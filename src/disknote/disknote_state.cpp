// The viewer's starting state.
#include "disknote/disknote_state.h"

#include <algorithm>

namespace disknote {

Disknote::Disknote(pc::Pc& machine, std::span<const std::uint8_t> block) : pc(machine), notice(block) {
    std::copy(BANNER_TEXT.begin(), BANNER_TEXT.end(), banner_line.begin() + 4);
    status_template.fill(' ');
    // The template is spaces beyond the text, so the line and column numbers written later at 64
    // and 77 land on blanks.
    std::copy(STATUS_TEXT.begin(), STATUS_TEXT.end(), status_template.begin());
}

}  // namespace disknote
