// Reading a source's text front to back, through zlib when it is compressed.
#include "import/expanded_text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "import/import_error.h"
#include "import/source_files.h"

namespace dict_import {

ExpandedText::ExpandedText(const std::string& path, std::size_t expanded_max)
    : path_(path), expanded_max_(expanded_max), file_(std::fopen(path.c_str(), "rb")) {
    if (!file_) throw ImportError("cannot open " + path + ": " + std::strerror(errno));
    // The first block is read at once to look for the gzip signature 1F 8B. A file of fewer than
    // two bytes is taken as plain text.
    std::size_t n = std::fread(input_, 1, sizeof input_, file_);
    input_read_ = n;
    compressed_ =
        n >= 2 && static_cast<unsigned char>(input_[0]) == 0x1F && static_cast<unsigned char>(input_[1]) == 0x8B;
    if (!compressed_) {
        // A plain file keeps its first block as held text straight away.
        held_.assign(input_, n);
        check_size();
        return;
    }
    // Adding 16 to MAX_WBITS makes zlib expect a gzip header and trailer.
    if (inflateInit2(&stream_, 16 + MAX_WBITS) != Z_OK) {
        std::fclose(file_);
        throw ImportError("zlib cannot start");
    }
    // The block already read for the signature is handed to the inflater, so none of it is lost.
    stream_.next_in = reinterpret_cast<Bytef*>(input_);
    stream_.avail_in = static_cast<uInt>(n);
}

ExpandedText::~ExpandedText() {
    // inflateEnd is called only when inflateInit2 ran, which happens only for compressed files.
    if (compressed_) inflateEnd(&stream_);
    std::fclose(file_);
}

void ExpandedText::check_size() const {
    // A compressed file is held to the caller's expanded_max_, and a plain file to EXPANDED_MAX.
    // Both are checked on the text held so far, so an oversized source fails as soon as it passes
    // the limit.
    if (compressed_ && read_so_far() > expanded_max_)
        throw ImportError(path_ + ": expands to more than " + std::to_string(expanded_max_ >> 20) +
                          " MiB of text, more than a dictionary can hold; nothing was imported");
    if (!compressed_ && read_so_far() > EXPANDED_MAX)
        throw ImportError(path_ + ": more than " + size_text(EXPANDED_MAX) +
                          ", more than a dictionary can hold; nothing was imported");
}

// Reads the next block of the file into the input; false at the end of the file.
bool ExpandedText::read_input() {
    std::size_t n = std::fread(input_, 1, sizeof input_, file_);
    // A zero count is an error only when ferror says so. Otherwise it means the end of the file.
    if (n == 0 && std::ferror(file_)) throw ImportError("cannot read " + path_);
    input_read_ += n;
    // The stream fields are set even for plain files, where read_more takes avail_in as the count
    // of bytes just read.
    stream_.next_in = reinterpret_cast<Bytef*>(input_);
    stream_.avail_in = static_cast<uInt>(n);
    return n > 0;
}

bool ExpandedText::read_more() {
    if (ended_) return false;
    if (compressed_) return inflate_more();
    if (!read_input()) {
        ended_ = true;
        return false;
    }
    // stream_.avail_in holds the count read_input just stored.
    held_.append(input_, stream_.avail_in);
    check_size();
    return true;
}

// Expands until some text comes out or the stream ends.
bool ExpandedText::inflate_more() {
    char out[1 << 16];
    for (;;) {
        // When input runs out and the last member ended, the file ends cleanly. Running out in the
        // middle of a member is a truncated file.
        if (stream_.avail_in == 0) {
            if (!read_input()) {
                if (member_done_) {
                    ended_ = true;
                    return false;
                }
                throw ImportError(path_ + ": the compressed data ends early (truncated after " +
                                  std::to_string(input_read_) + " bytes, " + std::to_string(read_so_far()) +
                                  " bytes of text)");
            }
            // A member that ended exactly at a block boundary is reset here, once the next block
            // shows more data.
            if (member_done_) inflateReset(&stream_);  // another gzip member follows
            member_done_ = false;
        }
        stream_.next_out = reinterpret_cast<Bytef*>(out);
        stream_.avail_out = sizeof out;
        int result = inflate(&stream_, Z_NO_FLUSH);
        std::size_t produced = sizeof out - stream_.avail_out;
        held_.append(out, produced);
        check_size();
        if (result == Z_STREAM_END) {
            // Any input left after Z_STREAM_END is the start of another member, so the stream is
            // reset at once. With no input left, the reset waits until more is read.
            member_done_ = stream_.avail_in == 0;
            if (!member_done_) inflateReset(&stream_);  // another gzip member follows
        } else if (result != Z_OK && !(result == Z_BUF_ERROR && stream_.avail_in == 0)) {
            throw ImportError(path_ + ": damaged compressed data near byte " +
                              std::to_string(input_read_ - stream_.avail_in) +
                              (stream_.msg ? std::string(" (") + stream_.msg + ")" : std::string()));
        }
        // The loop runs until some text comes out, so a true return always means held() grew.
        if (produced > 0) return true;
    }
}

void ExpandedText::drop_before(std::uint64_t offset) {
    if (offset <= held_from_) return;
    // Text is erased only when that frees at least half of it, so each call does not move the
    // whole buffer. For example, with 100 bytes held from 0, offset 30 keeps everything, while
    // offset 60 erases 60 bytes and sets held_from_ to 60.
    std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(offset - held_from_, held_.size()));
    if (n < held_.size() / 2) return;  // moved only when that frees at least half
    held_.erase(0, n);
    held_from_ += n;
}

}  // namespace dict_import
