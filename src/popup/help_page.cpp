// Reading a help page: characters, rows and the reference table.
#include "popup/help_page.h"

#include <algorithm>
#include <optional>

namespace popup {
namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';
constexpr char CTRL_Z = 0x1A;
constexpr int LAST_SHOWN_POSITION = 77;  // position 78 is read but not shown
constexpr int OVERFLOW_POSITION = 79;    // shown at window column 78

// The file as a text-mode read delivers it, one character at a time.
class TextReader {
public:
    explicit TextReader(std::string_view bytes) : bytes_(bytes) {}

    // The next character, or nothing at the end of the file or after a Ctrl-Z.
    std::optional<std::uint8_t> next() {
        while (!ended_ && position_ < bytes_.size()) {
            char c = bytes_[position_++];
            if (c == CR) continue;
            if (c == CTRL_Z) break;
            return static_cast<std::uint8_t>(c);
        }
        ended_ = true;
        return std::nullopt;
    }

    bool at_end() const { return position_ >= bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
    bool ended_ = false;
};

class PageReader {
public:
    explicit PageReader(std::string_view rest) : reader_(rest) {}

    HelpPage read() {
        for (int row = 1; row <= HELP_PAGE_ROWS; ++row) read_row(row);
        page_.count = std::min(next_reference_ - 1, MAX_REFERENCES);
        page_.at_end = reader_.at_end();
        return page_;
    }

private:
    // One line of the file into window row `row`, at most 79 characters.
    void read_row(int row) {
        HelpRow& shown = page_.rows[static_cast<std::size_t>(row - 1)];
        shown.fill(' ');
        shown[HELP_ROW_WIDTH] = '\0';
        std::uint8_t previous = 0;  // the character kept at the previous position
        for (int position = 1; position <= HELP_LINE_READ_MAX; ++position) {
            std::optional<std::uint8_t> read = reader_.next();
            if (!read || *read == LF) return;
            std::uint8_t c = *read;
            if (position >= 2) c = detect_reference(row, position, previous, c);
            if (position <= LAST_SHOWN_POSITION) {
                shown[static_cast<std::size_t>(position - 1)] = static_cast<char>(c);
                previous = c;
            } else if (position == OVERFLOW_POSITION) {
                shown[HELP_ROW_WIDTH - 1] = static_cast<char>(c);
                previous = c;
            }
        }
    }

    // Opens or closes a reference at this position; returns the character to keep
    // (a blank in place of a page code).
    std::uint8_t detect_reference(int row, int position, std::uint8_t p, std::uint8_t c) {
        const auto column = static_cast<std::uint8_t>(position - 1);
        if (is_capital_letter(p) && is_capital_letter(c) && !inside_) {
            if (HelpReference* entry = current_entry()) {
                entry->row = static_cast<std::uint8_t>(row);
                entry->first_column = column;
            }
            inside_ = true;
        } else if (is_capital_letter(p) && !is_capital_letter(c) && inside_) {
            if (HelpReference* entry = current_entry()) {
                entry->last_column = column;
                entry->target = page_code_target(c);
            }
            ++next_reference_;
            inside_ = false;
            page_.reference_seen = true;
            return ' ';
        }
        return c;
    }

    // The table entry of the reference being read, or none past the table's end.
    HelpReference* current_entry() {
        if (next_reference_ > MAX_REFERENCES) return nullptr;
        return &page_.references[static_cast<std::size_t>(next_reference_)];
    }

    TextReader reader_;
    HelpPage page_;
    int next_reference_ = 1;
    bool inside_ = false;
};

}  // namespace

HelpPage read_help_page(std::string_view rest) { return PageReader(rest).read(); }

}  // namespace popup
