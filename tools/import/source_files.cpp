// Whole-file reading, plain or expanded.
#include "import/source_files.h"

#include <cstdio>
#include <cstring>

#include "import/expanded_text.h"
#include "import/import_error.h"

namespace dict_import {

std::string size_text(std::size_t bytes) {
    if (bytes % (std::size_t{1} << 20) != 0) return std::to_string(bytes) + " bytes";
    return std::to_string(bytes >> 20) + " MiB";
}

namespace {

// Follows the lines of a text as it arrives, to stop at the first line that is too
// long. Line ends are those of take_line: LF, CR LF or a lone CR.
class LineWatch {
public:
    LineWatch(const std::string& path, std::size_t line_max) : path_(path), line_max_(line_max) {}

    // text is all that arrived so far; its bytes from `from` on are new.
    void take(std::string_view text, std::size_t from) {
        for (std::size_t end = text.find_first_of("\r\n", from); end != std::string_view::npos;
             end = text.find_first_of("\r\n", end + 1)) {
            bool lf_of_crlf = text[end] == '\n' && end > 0 && text[end - 1] == '\r';
            if (lf_of_crlf) {
                start_ = end + 1;
                continue;
            }
            check(end - start_);
            ++line_;
            start_ = end + 1;
        }
        check(text.size() - start_);
    }

private:
    void check(std::size_t length) const {
        if (length > line_max_)
            throw ImportError(place(path_, line_) + ": a line of more than " + size_text(line_max_) +
                              ", more than a dictionary can hold; nothing was imported");
    }

    const std::string& path_;
    std::size_t line_max_;
    std::size_t line_ = 1;   // the line that starts at start_
    std::size_t start_ = 0;  // where that line starts
};

// Reads the file in chunks, each one handed to watch before the next is read.
template <typename Watch>
std::string read_bounded(const std::string& path, std::size_t size_max, Watch&& watch) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) throw ImportError("cannot open " + path + ": " + std::strerror(errno));
    std::string data;
    char buffer[1 << 16];
    std::size_t n = 0;
    try {
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
            std::size_t from = data.size();
            data.append(buffer, n);
            if (data.size() > size_max)
                throw ImportError(path + ": more than " + size_text(size_max) +
                                  ", more than a dictionary can hold; nothing was imported");
            watch(data, from);
        }
    } catch (...) {
        std::fclose(file);
        throw;
    }
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) throw ImportError("cannot read " + path);
    return data;
}

}  // namespace

std::string read_whole_file(const std::string& path, std::size_t size_max) {
    return read_bounded(path, size_max, [](std::string_view, std::size_t) {});
}

std::string read_text_lines(const std::string& path, std::size_t line_max, std::size_t size_max) {
    LineWatch lines(path, line_max);
    return read_bounded(path, size_max, [&](std::string_view text, std::size_t from) { lines.take(text, from); });
}

std::string read_maybe_compressed(const std::string& path, std::size_t expanded_max) {
    ExpandedText text(path, expanded_max);
    while (text.read_more()) continue;
    return text.take();
}

std::string place(const std::string& path, std::size_t line) { return path + " line " + std::to_string(line); }

std::string_view take_line(std::string_view& rest) {
    std::size_t end = rest.find_first_of("\r\n");
    std::string_view line = rest.substr(0, end);
    if (end == std::string_view::npos) {
        rest = {};
        return line;
    }
    bool crlf = rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n';
    rest.remove_prefix(end + (crlf ? 2 : 1));
    return line;
}

}  // namespace dict_import
