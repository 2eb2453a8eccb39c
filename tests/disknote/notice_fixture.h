// A viewer on the rig's machine over a notice made in the test, or the delivered one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "disknote/disknote_state.h"
#include "disknote/notice_block.h"
#include "support/rig.h"

namespace disknote_test {

// The notice text of these lines, each ended by CR LF.
std::string notice_text(const std::vector<std::string>& lines);

struct Viewer {
    // Runs the viewer over the delivered notice, or over these lines.
    Viewer();
    explicit Viewer(const std::vector<std::string>& lines);

    void press(const std::string& key, int times = 1);
    std::string status_line_number() const { return rig.row_text(24, 64, 4); }
    std::string status_column_number() const { return rig.row_text(24, 77, 3); }

    std::vector<std::uint8_t> block;
    rig::Rig rig{rig::Drive::empty};
    std::unique_ptr<disknote::Disknote> viewer;

private:
    void start();
};

}  // namespace disknote_test
