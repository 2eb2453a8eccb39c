// The terminal's bytes to keys: control characters, ESC sequences and ESC before a
// key for Alt, UTF-8 text.
#include "terminal/terminal_input.h"

#include "encoding/utf8.h"
#include "terminal/control_sequence.h"
#include "terminal/key_stroke.h"
#include "terminal/kitty_keys.h"
#include "terminal/xterm_keys.h"

namespace terminal {
namespace {

constexpr char ESC = '\x1b';
constexpr std::size_t SS3_LENGTH = 3;

// Bytes a terminal in raw mode sends for keys that type no character.
KeyStroke control_key(unsigned char byte) {
    switch (byte) {
        case 0x00: return KeyStroke::stroke(1, "2", modifier::CTRL);  // Ctrl+Space or Ctrl+2: the BIOS's NUL
        case 0x08:
        case 0x7F: return KeyStroke::stroke(1, "Backspace");
        case 0x09: return KeyStroke::stroke(1, "Tab");
        case 0x0A:  // Ctrl+J, and what a pipe sends for Enter
        case 0x0D: return KeyStroke::stroke(1, "Enter");
        case 0x1C: return KeyStroke::stroke(1, "\\", modifier::CTRL);
        case 0x1D: return KeyStroke::stroke(1, "]", modifier::CTRL);
        case 0x1E: return KeyStroke::stroke(1, "6", modifier::CTRL);
        case 0x1F: return KeyStroke::stroke(1, "-", modifier::CTRL);
        default: break;
    }
    if (byte >= 0x01 && byte <= 0x1A)
        return KeyStroke::stroke(1, std::string(1, static_cast<char>('a' + byte - 1)), modifier::CTRL);
    return KeyStroke::dropped(1);
}

// One byte below 80h: a printable character's key or a control key.
KeyStroke ascii_key(unsigned char byte) {
    if (byte == ' ') return KeyStroke::stroke(1, "Space");
    if (byte > ' ' && byte < 0x7F) return KeyStroke::stroke(1, std::string(1, static_cast<char>(byte)));
    return control_key(byte);
}

std::optional<KeyStroke> text_key(std::string_view bytes, bool more_may_come) {
    using encoding::Utf8Read;
    Utf8Read read = encoding::read_utf8(bytes);
    switch (read.status) {
        case Utf8Read::Status::character: return KeyStroke{TerminalKey::Kind::text, read.length, 0, {}, read.ch};
        case Utf8Read::Status::incomplete:
            if (more_may_come) return std::nullopt;
            return KeyStroke::dropped(1);
        case Utf8Read::Status::malformed: break;
    }
    return KeyStroke::dropped(1);
}

std::optional<KeyStroke> control_sequence_key(std::string_view bytes, bool more_may_come) {
    if (bytes.size() >= 3 && bytes[2] == '[') {
        if (bytes.size() == 3) return more_may_come ? std::nullopt : std::optional(KeyStroke::dropped(3));
        return linux_console_key(bytes[3]);
    }
    ControlSequence seq = read_control_sequence(bytes);
    switch (seq.status) {
        case ControlSequence::Status::incomplete:
            if (more_may_come) return std::nullopt;
            return KeyStroke::dropped(bytes.size());  // a sequence cut short
        case ControlSequence::Status::malformed: return KeyStroke::dropped(seq.length);
        case ControlSequence::Status::complete: break;
    }
    return seq.final == 'u' ? kitty_key(seq) : xterm_key(seq);
}

std::optional<KeyStroke> decode(std::string_view bytes, bool more_may_come);

// ESC and the key after it: Alt held for that key.
std::optional<KeyStroke> alt_key(std::string_view bytes, bool more_may_come) {
    auto key = decode(bytes.substr(1), more_may_come);
    if (!key) return std::nullopt;
    key->length += 1;
    if (key->kind == TerminalKey::Kind::key) key->modifiers |= modifier::ALT;
    return key;
}

// Bytes that begin with ESC.
std::optional<KeyStroke> escape_key(std::string_view bytes, bool more_may_come) {
    if (bytes.size() == 1) return more_may_come ? std::nullopt : std::optional(KeyStroke::stroke(1, "Esc"));
    switch (bytes[1]) {
        case '[':
            if (bytes.size() == 2 && !more_may_come) return KeyStroke::stroke(2, "[", modifier::ALT);
            return control_sequence_key(bytes, more_may_come);
        case 'O':
            if (bytes.size() >= SS3_LENGTH) return ss3_key(bytes[2]);
            return more_may_come ? std::nullopt : std::optional(KeyStroke::stroke(2, "O", modifier::ALT));
        case ESC: {
            // Alt with a key that is a sequence itself; else Esc pressed twice.
            if (bytes.size() == 2 && more_may_come) return std::nullopt;
            bool sequence_follows = bytes.size() > 2 && (bytes[2] == '[' || bytes[2] == 'O');
            if (sequence_follows) return alt_key(bytes, more_may_come);
            return KeyStroke::stroke(1, "Esc");
        }
        default: break;
    }
    if (static_cast<unsigned char>(bytes[1]) >= 0x80) return KeyStroke::stroke(1, "Esc");  // Alt has no text form
    return alt_key(bytes, more_may_come);
}

std::optional<KeyStroke> decode(std::string_view bytes, bool more_may_come) {
    if (bytes.empty()) return std::nullopt;
    auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead == ESC) return escape_key(bytes, more_may_come);
    if (lead >= 0x80) return text_key(bytes, more_may_come);
    return ascii_key(lead);
}

}  // namespace

std::optional<TerminalKey> decode_terminal_key(std::string_view bytes, bool more_may_come) {
    auto key = decode(bytes, more_may_come);
    if (!key) return std::nullopt;
    return named(*key);
}

// Progressive enhancement flags: disambiguate (1), report event types (2), report
// alternate keys (4), report all keys as escape codes (8), report associated text (16).
std::string_view kitty_keys_on() { return "\x1b[>31u"; }
std::string_view kitty_keys_off() { return "\x1b[<u"; }
std::string_view kitty_keys_query() { return "\x1b[?u"; }

}  // namespace terminal
