// The settings file: fields placed at their offsets, fill where the source says.
#include <optional>
#include <stdexcept>

#include "layout.h"
#include "text_lines.h"

namespace data_builder {
namespace {

// A pending fill: the output offset where the fill directive stood and the character to repeat.
struct Fill {
    std::size_t at;
    char c;
};

class SettingsWriter {
public:
    void line(std::size_t number, std::string_view text) {
        number_ = number;
        while (!text.empty()) {
            std::size_t open = text.find("{{");
            out_ += to_code_page_437(text.substr(0, open));
            if (open == std::string_view::npos) break;
            // The closing "}}" is searched from the opening one, so a value cannot contain "}}".
            // Every line ends in CR LF, even when a directive comes last.
            std::size_t close = text.find("}}", open);
            if (close == std::string_view::npos) fail(number, "\"{{\" without \"}}\"");
            directive(text.substr(open + 2, close - open - 2));
            text.remove_prefix(close + 2);
        }
        out_ += "\r\n";
    }

    std::string result() const { return out_; }

private:
    void directive(std::string_view body) {
        // Only the first colon splits, so a field's text may itself contain colons.
        std::size_t colon = body.find(':');
        if (colon == std::string_view::npos) fail(number_, "a directive needs a colon");
        std::string_view head = body.substr(0, colon);
        std::string_view value = body.substr(colon + 1);
        if (head == "fill") {
            if (value.size() != 1) fail(number_, "fill takes one character");
            // The fill only records the current output size. Its bytes are inserted there later by
            // the next field that needs them, and a fill may carry over to later lines.
            fill_ = Fill{out_.size(), value[0]};
            return;
        }
        std::size_t offset = 0;
        for (char c : head) {
            if (c < '0' || c > '9') fail(number_, "a field needs a decimal offset");
            offset = offset * 10 + static_cast<std::size_t>(c - '0');
        }
        place(offset, to_code_page_437(value));
    }

    // Missing bytes go in at the fill's position, not at the end, and shift the text written after
    // the directive. With 10 bytes written, {{fill:.}}, then "AB", then {{20:X}}, the field finds
    // 12 bytes and inserts 8 dots at offset 10, so X lands at 20. A fill is used up by the next
    // field even when no bytes were missing.
    void place(std::size_t offset, const std::string& field) {
        if (out_.size() > offset)
            fail(number_, "the text before the field at " + std::to_string(offset) + " is " +
                              std::to_string(out_.size() - offset) + " bytes too long");
        std::size_t missing = offset - out_.size();
        if (missing > 0 && !fill_)
            fail(number_, "the field at " + std::to_string(offset) + " needs " + std::to_string(missing) +
                              " more bytes before it and no fill is given");
        if (missing > 0) out_.insert(fill_->at, missing, fill_->c);
        fill_.reset();
        out_ += field;
    }

    std::string out_;
    std::optional<Fill> fill_;
    std::size_t number_ = 0;
};

}  // namespace

std::string build_settings(std::string_view source) {
    SettingsWriter writer;
    std::size_t number = 0;
    for (std::string_view line : split_lines(source)) {
        ++number;
        // Only "##" lines are skipped. Empty lines are copied as a bare CR LF.
        if (line.starts_with("##")) continue;
        try {
            writer.line(number, line);
        } catch (const std::runtime_error& e) {
            // Errors from fail already carry their line number and pass through unchanged; those
            // from the conversion get one here.
            if (std::string_view(e.what()).starts_with("line ")) throw;
            fail(number, e.what());
        }
    }
    return writer.result();
}

}  // namespace data_builder
