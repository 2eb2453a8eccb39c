// The hot-key file: one record for each line of the source.
#include <charconv>

#include "config/hot_key_file.h"
#include "layout.h"
#include "text_lines.h"

namespace data_builder {
namespace {

// The next blank-separated number of a line; the line is left after it and its blank.
std::uint16_t take_number(std::string_view& line, std::size_t number, const char* what) {
    // The number runs to the first blank, or to the end of the line when there is none. An empty
    // field, from a leading blank or nothing left, gives from_chars nothing to parse and fails.
    std::size_t blank = line.find(' ');
    std::string_view digits = line.substr(0, blank);
    unsigned value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Trailing non-digits such as "12x" fail the end check, and the 9999 limit keeps the value
    // inside std::uint16_t.
    if (error != std::errc() || end != digits.data() + digits.size() || value > 9999)
        fail(number, std::string("expected the ") + what + " as a number up to 9999");
    line.remove_prefix(blank == std::string_view::npos ? line.size() : blank + 1);
    return static_cast<std::uint16_t>(value);
}

}  // namespace

std::string build_hot_keys(std::string_view source) {
    std::string out;
    std::size_t number = 0, keys = 0;
    for (std::string_view line : split_lines(source)) {
        ++number;
        if (line.empty() || line.starts_with("##")) continue;
        config::HotKey key;
        key.shift_mask = take_number(line, number, "shift mask");
        key.scan_code = take_number(line, number, "scan code");
        // Everything after the scan code and its one blank is the label, blanks included, and it
        // may be empty. Code page 437 gives one byte per character, so the byte count is the
        // character count.
        std::string label = to_code_page_437(line);
        if (label.size() > static_cast<std::size_t>(config::LABEL_WIDTH))
            fail(number, "label longer than " + std::to_string(config::LABEL_WIDTH) + " characters");
        out += config::format_hot_key_record(key, label);
        ++keys;
    }
    // The count is checked only after the last line, so this error names the source's last line
    // number. Records are written in source order.
    if (keys != static_cast<std::size_t>(config::HOT_KEY_COUNT))
        fail(number, "expected " + std::to_string(config::HOT_KEY_COUNT) + " hot keys, found " + std::to_string(keys));
    return out;
}

}  // namespace data_builder
