// A guard in front of libvterm's parser. Debian's libvterm 0.1.4 dies or hangs on
// sequences any program can write: a control sequence with more than sixteen
// arguments (it writes past its array of them), a status request (DCS $ q) for a
// setting it does not know (it formats its answer from nothing), and a repeat of the
// last character (CSI b) when no character of any width came before (it never ends).
// So what a program writes to its terminal goes through here first: every argument
// past the sixteenth is left out, a device control string goes on only when it is a
// status request libvterm answers (it does nothing with any other), a repeat becomes
// the character repeated, and everything else passes as it came. The guard reads the
// bytes as libvterm does; the output can come in pieces that split a sequence
// anywhere, so it keeps its place between them, and a character cut in two waits for
// its rest (libvterm would show it as invalid). On the way it notes the cursor style
// the program asked for (DECSCUSR), which libvterm reports only mixed with its own
// default.
#pragma once

#include <string>
#include <string_view>

namespace host {

class SequenceGuard {
public:
    // The bytes to hand libvterm for the next piece of a program's output: bytes
    // itself when it needs no change, else a view of the guard's own copy, valid
    // until the next call.
    std::string_view pass(std::string_view bytes);

    // The cursor style asked for last: DECSCUSR's number, 0 (the terminal's own) until
    // a program asks for one.
    int cursor_style() const { return cursor_style_; }

    // Where, in the bytes pass() returned last, the text after the last sequence
    // begins (their size when they ended inside one): from there on come only
    // characters and control characters.
    std::size_t text_run_start() const { return text_run_start_; }
    // Whether lines may scroll within margins narrower than a screen of that many
    // rows: a scroll region set (DECSTBM), or left and right margins switched on.
    bool margins_set(int rows) const;

    static constexpr int MOST_ARGUMENTS = 16;  // a control sequence keeps this many at most
    static constexpr int MOST_REPEATS = 4096;  // a repeat writes its character this often at most

private:
    enum class Place {
        text,
        escape,            // after ESC, held until its kind is known
        parameters,        // after ESC [: its leader and arguments, held
        intermediates,     // after them: intermediate bytes, held until the final byte
        string,            // an operating system command's text, passed on
        device_string,     // after ESC P, held until its end
        device_string_end  // ESC inside it: the terminator's first byte
    };
    std::string_view guard(std::string_view bytes);
    void take(unsigned char byte);
    void take_in_text(unsigned char byte);
    void take_in_escape(unsigned char byte);
    void take_in_parameters(unsigned char byte);
    void take_in_intermediates(unsigned char byte);
    void take_in_string(unsigned char byte);
    void take_in_device_string(unsigned char byte);
    void take_after_device_string_escape(unsigned char byte);
    void start_escape();
    void end_sequence(unsigned char final);
    void end_device_string(std::string_view terminator);
    void note_cursor_style(std::string_view argument);
    void note_margins(unsigned char final);
    void remember_text(std::string_view text);
    void remember_byte(unsigned char byte);

    Place place_ = Place::text;
    int separators_ = 0;             // ';' and ':' of the control sequence kept so far
    bool cutting_ = false;           // its arguments past the last one kept are being left out
    bool plain_ = true;              // it has no leader and no intermediate byte
    bool leading_ = true;            // no argument byte came yet: a leader may still come
    std::size_t intermediates_ = 0;  // intermediate bytes of the control sequence
    std::string held_;               // the escape or control sequence held back
    std::string content_;            // a device string's printable bytes, up to a request's length
    std::string last_character_;     // UTF-8 of the last character written, what a repeat repeats
    std::string copy_;
    int cursor_style_ = 0;
    std::string split_character_;  // the start of a character the last piece ended in
    std::string joined_;           // it and the next piece
    std::size_t text_run_start_ = 0;
    int region_top_ = 0;  // DECSTBM's arguments, 0 for none
    int region_bottom_ = 0;
    bool side_margins_ = false;  // DECLRMM (CSI ? 69 h) on
};

}  // namespace host
