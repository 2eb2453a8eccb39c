// The viewer fixture.
#include "notice_fixture.h"

#include "disknote/notice_viewer.h"

namespace disknote_test {

std::string notice_text(const std::vector<std::string>& lines) {
    std::string text;
    // Every line, the last one included, gets CR LF. No lines give an empty text.
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

Viewer::Viewer() {
    auto delivered = disknote::delivered_notice_block();
    // The viewer runs over the fixture's own copy of the delivered block.
    block.assign(delivered.begin(), delivered.end());
    start();
}

Viewer::Viewer(const std::vector<std::string>& lines) : block(disknote::make_notice_block(notice_text(lines))) {
    start();
}

void Viewer::start() {
    // The viewer object is built over `block` before the rig starts running it.
    viewer = std::make_unique<disknote::Disknote>(rig.pc, block);
    rig.start([this] { disknote::run_disknote(*viewer); });
}

void Viewer::press(const std::string& key, int times) {
    for (int i = 0; i < times; ++i) rig.press(key);
}

}  // namespace disknote_test
