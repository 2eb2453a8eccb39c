// The guard in front of libvterm's parser, which it follows byte by byte: C0 controls
// are carried out at once wherever they come, and a sequence goes on after them; ESC
// abandons a sequence and starts another; BEL or ESC \ end a string.
#include "host/sequence_guard.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "encoding/utf8.h"

namespace host {
namespace {

constexpr unsigned char ESC = 0x1B;
constexpr unsigned char BEL = 0x07;
constexpr char REPEAT = 'b';        // CSI n b: the last character n more times
constexpr char CURSOR_STYLE = 'q';  // CSI n SP q: the cursor's shape and blinking

constexpr std::size_t LONGEST_HELD = 256;       // a sequence's bytes past it are left out
constexpr std::size_t LONGEST_REQUEST = 16;     // no setting's name is as long
constexpr std::size_t MOST_INTERMEDIATES = 15;  // libvterm keeps as many of an escape's
// The status requests (DCS $ q setting) libvterm 0.1.4 answers; any other kills it.
constexpr std::string_view ANSWERABLE_REQUESTS[] = {"$q", "$qm", "$qr", "$qs", "$q q", "$q\"q"};

bool is_control(unsigned char b) { return b < 0x20 && b != ESC; }
bool is_leader(unsigned char b) { return b >= 0x3C && b <= 0x3F; }
bool is_intermediate(unsigned char b) { return b >= 0x20 && b <= 0x2F; }
bool is_final(unsigned char b) { return b >= 0x40 && b <= 0x7E; }
bool is_printable_ascii(unsigned char b) { return b >= 0x20 && b <= 0x7E; }
bool is_utf8_continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// How many bytes at the end of text start a UTF-8 character that does not end there.
std::size_t incomplete_character_at_end(std::string_view text) {
    for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
        if (is_utf8_continuation(static_cast<unsigned char>(text[text.size() - back]))) continue;
        bool cut =
            encoding::read_utf8(text.substr(text.size() - back)).status == encoding::Utf8Read::Status::incomplete;
        return cut ? back : 0;
    }
    return 0;
}

bool answerable_request(std::string_view content) {
    return std::find(std::begin(ANSWERABLE_REQUESTS), std::end(ANSWERABLE_REQUESTS), content) !=
           std::end(ANSWERABLE_REQUESTS);
}

// The number of a repeat's only argument (absent or 0: once); 0 for anything else.
int repeat_count(std::string_view arguments) {
    long count = 0;
    for (char c : arguments) {
        if (c < '0' || c > '9') return 0;
        count = std::min<long>(count * 10 + (c - '0'), SequenceGuard::MOST_REPEATS);
    }
    return count == 0 ? 1 : static_cast<int>(count);
}

}  // namespace

// libvterm takes a character cut in two by the end of a write as an invalid one: the
// start of a character at the end of text waits for its rest.
std::string_view SequenceGuard::pass(std::string_view bytes) {
    if (!split_character_.empty()) {
        joined_ = std::exchange(split_character_, {});
        joined_ += bytes;
        bytes = joined_;
    }
    std::string_view out = guard(bytes);
    if (place_ != Place::text) return out;
    std::size_t cut = incomplete_character_at_end(out.substr(std::min(text_run_start_, out.size())));
    split_character_ = out.substr(out.size() - cut);
    out.remove_suffix(cut);
    text_run_start_ = std::min(text_run_start_, out.size());
    return out;
}

std::string_view SequenceGuard::guard(std::string_view bytes) {
    // Plain text between sequences needs no look: the common case costs one search.
    if (place_ == Place::text && std::memchr(bytes.data(), ESC, bytes.size()) == nullptr) {
        remember_text(bytes);
        text_run_start_ = 0;
        return bytes;
    }
    copy_.clear();
    constexpr std::size_t NONE = std::string::npos;
    std::size_t run_start = place_ == Place::text ? 0 : NONE;
    for (std::size_t at = 0; at < bytes.size();) {
        if (place_ == Place::text) {  // a run of text up to the next ESC, in one go
            if (run_start == NONE) run_start = copy_.size();
            const void* escape = std::memchr(bytes.data() + at, ESC, bytes.size() - at);
            std::size_t end =
                escape ? static_cast<std::size_t>(static_cast<const char*>(escape) - bytes.data()) : bytes.size();
            remember_text(bytes.substr(at, end - at));
            copy_ += bytes.substr(at, end - at);
            if ((at = end) == bytes.size()) break;
        }
        take(static_cast<unsigned char>(bytes[at++]));
        if (place_ != Place::text) run_start = NONE;
    }
    text_run_start_ = run_start == NONE ? copy_.size() : run_start;
    return copy_;
}

bool SequenceGuard::margins_set(int rows) const {
    bool whole_height = region_top_ <= 1 && (region_bottom_ == 0 || region_bottom_ >= rows);
    return side_margins_ || !whole_height;
}

// A scroll region (CSI top ; bottom r), left and right margins (CSI ? 69 h and l),
// all of it undone by a reset (ESC c).
void SequenceGuard::note_margins(unsigned char final) {
    std::string_view arguments = std::string_view(held_).substr(2);
    if (final == 'r' && plain_) {
        std::size_t split = arguments.find(';');
        auto number = [](std::string_view digits) {
            int n = 0;
            for (char c : digits) n = c >= '0' && c <= '9' ? std::min(n * 10 + (c - '0'), 100000) : n;
            return n;
        };
        region_top_ = number(arguments.substr(0, split));
        region_bottom_ = split == std::string_view::npos ? 0 : number(arguments.substr(split + 1));
    } else if ((final == 'h' || final == 'l') && arguments == "?69") {
        side_margins_ = final == 'h';
    }
}

void SequenceGuard::take(unsigned char byte) {
    if (is_control(byte) && place_ != Place::device_string && !(place_ == Place::string && byte == BEL)) {
        copy_ += static_cast<char>(byte);  // carried out at once, the sequence goes on
        return;
    }
    switch (place_) {
        case Place::text: return take_in_text(byte);
        case Place::escape: return take_in_escape(byte);
        case Place::parameters: return take_in_parameters(byte);
        case Place::intermediates: return take_in_intermediates(byte);
        case Place::string: return take_in_string(byte);
        case Place::device_string: return take_in_device_string(byte);
        case Place::device_string_end: return take_after_device_string_escape(byte);
    }
}

void SequenceGuard::start_escape() {
    place_ = Place::escape;
    held_.assign(1, static_cast<char>(ESC));
}

void SequenceGuard::take_in_text(unsigned char byte) {
    if (byte == ESC) return start_escape();
    remember_byte(byte);
    copy_ += static_cast<char>(byte);
}

// ESC [ starts a control sequence, ESC P a device string and ESC ] a command's text
// (whatever intermediates came between); intermediates leave the escape going on and
// bytes outside ASCII are passed over, as libvterm does; any other byte ends it.
void SequenceGuard::take_in_escape(unsigned char byte) {
    if (byte == ESC) return start_escape();  // the first one abandoned
    if (byte >= 0x7F) return;                // libvterm passes over these
    if (is_intermediate(byte)) {
        if (held_.size() <= MOST_INTERMEDIATES) held_ += static_cast<char>(byte);
        return;
    }
    held_ += static_cast<char>(byte);
    if (byte == '[') {
        place_ = Place::parameters;
        held_ = "\x1b[";
        separators_ = 0;
        cutting_ = false;
        plain_ = true;
        intermediates_ = 0;
        leading_ = true;
        return;
    }
    if (byte == 'P') {
        place_ = Place::device_string;
        content_.clear();
        return;
    }
    place_ = byte == ']' ? Place::string : Place::text;
    if (held_ ==
        "\x1b"
        "c") {  // a full reset
        region_top_ = region_bottom_ = 0;
        side_margins_ = false;
    }
    copy_ += held_;
    held_.clear();
}

// Only the arguments' digits are left out past LONGEST_HELD; every byte that gives the
// sequence its shape is kept, so that libvterm reads the same sequence.
void SequenceGuard::take_in_parameters(unsigned char byte) {
    if (leading_ && is_leader(byte)) {
        plain_ = false;
        if (held_.size() < 2 + MOST_INTERMEDIATES) held_ += static_cast<char>(byte);
        return;
    }
    leading_ = false;
    if (byte == ';' || byte == ':') {
        cutting_ = cutting_ || separators_ == MOST_ARGUMENTS - 1;
        if (cutting_) return;
        ++separators_;
        held_ += static_cast<char>(byte);
    } else if (byte >= '0' && byte <= '9') {
        if (!cutting_ && held_.size() < LONGEST_HELD) held_ += static_cast<char>(byte);
    } else {
        place_ = Place::intermediates;
        take_in_intermediates(byte);
    }
}

void SequenceGuard::take_in_intermediates(unsigned char byte) {
    if (byte == ESC) return start_escape();  // abandoned, as libvterm drops it too
    if (is_intermediate(byte)) {
        plain_ = false;
        if (intermediates_++ < MOST_INTERMEDIATES) held_ += static_cast<char>(byte);
        return;
    }
    if (is_final(byte)) return end_sequence(byte);
    held_.clear();  // no control sequence: libvterm drops it
    place_ = Place::text;
}

void SequenceGuard::end_sequence(unsigned char final) {
    place_ = Place::text;
    if (final == REPEAT && plain_) {
        // Done here: the last character written, that many times.
        int count = last_character_.empty() ? 0 : repeat_count(std::string_view(held_).substr(2));
        for (int i = 0; i < count; ++i) copy_ += last_character_;
    } else {
        note_margins(final);
        if (final == CURSOR_STYLE && held_.size() >= 3 && held_.back() == ' ' && intermediates_ == 1 &&
            held_.find_first_of("<=>?") == std::string::npos)
            note_cursor_style(std::string_view(held_).substr(2, held_.size() - 3));
        copy_ += held_;
        copy_ += static_cast<char>(final);
    }
    held_.clear();
}

void SequenceGuard::note_cursor_style(std::string_view argument) {
    constexpr std::string_view STYLES[] = {"", "0", "1", "2", "3", "4", "5", "6"};
    for (std::string_view style : STYLES)
        if (argument == style) cursor_style_ = style.empty() ? 0 : style[0] - '0';
}

void SequenceGuard::take_in_string(unsigned char byte) {
    if (byte == ESC) return start_escape();  // ESC \ ends it as an escape of its own
    if (byte == BEL) place_ = Place::text;
    copy_ += static_cast<char>(byte);
}

// A device string is held whole; only its printable bytes count, so that no control
// or stray byte can hide a request. Controls inside it are carried out at once.
void SequenceGuard::take_in_device_string(unsigned char byte) {
    if (byte == ESC) {
        place_ = Place::device_string_end;
        return;
    }
    if (byte == BEL) return end_device_string("\a");
    if (is_control(byte)) {
        copy_ += static_cast<char>(byte);
        return;
    }
    if (content_.size() <= LONGEST_REQUEST) content_ += is_printable_ascii(byte) ? static_cast<char>(byte) : '?';
}

void SequenceGuard::take_after_device_string_escape(unsigned char byte) {
    if (byte == '\\') return end_device_string("\x1b\\");
    content_.clear();  // abandoned: the ESC starts an escape of its own
    start_escape();
    take(byte);
}

void SequenceGuard::end_device_string(std::string_view terminator) {
    if (answerable_request(content_)) copy_ += "\x1bP" + content_ + std::string(terminator);
    content_.clear();
    place_ = Place::text;
}

// Keeps the last whole character of text written (controls aside), for a repeat.
void SequenceGuard::remember_text(std::string_view text) {
    for (std::size_t end = text.size(); end > 0; --end) {
        auto byte = static_cast<unsigned char>(text[end - 1]);
        if (is_control(byte) || byte == 0x7F) continue;
        std::size_t start = end - 1;
        while (start > 0 && end - start < 4 && is_utf8_continuation(static_cast<unsigned char>(text[start]))) --start;
        if (!is_utf8_continuation(static_cast<unsigned char>(text[start])))
            last_character_.assign(text.substr(start, end - start));
        else  // the rest of a character split between two reads
            for (char c : text.substr(start, end - start)) remember_byte(static_cast<unsigned char>(c));
        return;
    }
}

void SequenceGuard::remember_byte(unsigned char byte) {
    if (is_control(byte) || byte == 0x7F) return;
    if (!is_utf8_continuation(byte)) last_character_.assign(1, static_cast<char>(byte));
    else if (!last_character_.empty() && last_character_.size() < 4) last_character_ += static_cast<char>(byte);
}

}  // namespace host
