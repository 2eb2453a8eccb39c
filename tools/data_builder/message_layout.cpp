// The message file: fixed 82-byte records numbered from 1.
#include <algorithm>
#include <map>
#include <stdexcept>

#include "config/message_file.h"
#include "layout.h"
#include "text_lines.h"

namespace data_builder {
namespace {

constexpr std::size_t TEXT_LENGTH = config::MESSAGE_TEXT_LEN;
constexpr std::string_view LINE_END = "\r\n";
constexpr int MIN_RECORDS = 101;
constexpr int MAX_RECORDS = 400;  // the most a 16-bit file offset reaches

// The limit is checked after each digit, so a long digit string cannot overflow n: "401" fails at
// its third digit. Leading zeros are allowed, so "007" is message 7, while "0" and "000" fail the
// lower bound.
int parse_number(std::size_t line_number, std::string_view digits) {
    if (digits.empty()) fail(line_number, "a message needs its number before the bar");
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') fail(line_number, "the message number must be decimal digits");
        n = n * 10 + (c - '0');
        if (n > MAX_RECORDS) fail(line_number, "message numbers go from 1 to 400");
    }
    if (n < 1) fail(line_number, "message numbers go from 1 to 400");
    return n;
}

}  // namespace

std::string build_messages(std::string_view source) {
    std::map<int, std::string> texts;
    std::size_t line_number = 0;
    for (std::string_view line : split_lines(source)) {
        ++line_number;
        if (line.empty() || line.starts_with('#')) continue;
        std::size_t bar = line.find('|');
        if (bar == std::string_view::npos) fail(line_number, "expected NUMBER|TEXT");
        int number = parse_number(line_number, line.substr(0, bar));
        std::string text;
        // The conversion's error carries no line number, so it is rethrown through fail with one.
        try {
            text = to_code_page_437(line.substr(bar + 1));
        } catch (const std::runtime_error& e) {
            fail(line_number, e.what());
        }
        // Code page 437 gives one byte per character, so comparing bytes compares characters.
        if (text.size() > TEXT_LENGTH) fail(line_number, "the text is longer than 79 characters");
        if (!texts.emplace(number, text).second)
            fail(line_number, "message " + std::to_string(number) + " is given twice");
    }
    // Records run to the highest number given but never below MIN_RECORDS. Numbers 3 and 250 give
    // 250 records; numbers 3 and 5 give 101.
    int count = std::max(MIN_RECORDS, texts.empty() ? 0 : texts.rbegin()->first);
    std::string file;
    for (int n = 1; n <= count; ++n) {
        std::string record = texts.count(n) ? texts[n] : "";
        // Each record is its text padded with blanks to the record size less the two bytes of CR
        // LF. A number not given becomes a record of blanks alone.
        record.resize(config::MESSAGE_RECORD_SIZE - LINE_END.size(), ' ');
        file += record;
        file += LINE_END;
    }
    return file;
}

}  // namespace data_builder
