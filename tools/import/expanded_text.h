// The text of a source file read front to back in pieces, expanded on the way when
// the file is gzip-compressed (dictzip is gzip), so that a reader that moves forward
// through the text holds only the part it still needs rather than all of it.
#pragma once

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace dict_import {

class ExpandedText {
public:
    // Throws ImportError when the file cannot be opened.
    ExpandedText(const std::string& path, std::size_t expanded_max);
    ~ExpandedText();
    ExpandedText(const ExpandedText&) = delete;
    ExpandedText& operator=(const ExpandedText&) = delete;

    // Adds the next piece of the text to what is held; false at its end. A damaged or
    // truncated stream, or text past expanded_max bytes, is an ImportError.
    bool read_more();
    // The text held: from offset held_from() on, up to what has been read.
    std::string_view held() const { return held_; }
    std::uint64_t held_from() const { return held_from_; }
    std::uint64_t read_so_far() const { return held_from_ + held_.size(); }
    // Lets go of the text before offset, which no later reading needs.
    void drop_before(std::uint64_t offset);
    // All that is held, taken out.
    std::string take() { return std::move(held_); }

private:
    bool read_input();
    bool inflate_more();
    void check_size() const;

    std::string path_;
    std::size_t expanded_max_;
    std::FILE* file_ = nullptr;
    bool compressed_ = false;
    bool ended_ = false;
    z_stream stream_{};
    bool member_done_ = false;      // the last gzip member ended; another may follow
    std::uint64_t input_read_ = 0;  // bytes of the file read so far
    char input_[1 << 16];
    std::string held_;
    std::uint64_t held_from_ = 0;
};

}  // namespace dict_import
