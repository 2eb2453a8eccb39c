// The child's terminal in memory: libvterm's state layer interprets the bytes, and its
// callbacks keep our own cells, one grid for the primary and one for the alternate
// screen.
#include "host/virtual_screen.h"

#include <utility>

#include <vterm.h>

#include "encoding/composition.h"
#include "host/c_callback.h"
#include "host/cell_grid.h"
#include "host/pen_colours.h"
#include "host/sequence_guard.h"
#include "host/vterm_keys.h"

namespace host {
namespace {

GridRect grid_rect(VTermRect rect) { return {rect.start_row, rect.end_row, rect.start_col, rect.end_col}; }

bool on_screen(VTermPos pos) {
    return pos.row >= 0 && pos.row < terminal::FRAME_ROWS && pos.col >= 0 && pos.col < terminal::FRAME_COLUMNS;
}

// A cell's character with its combining marks composed into it where Unicode has one
// character for both (e and U+0301 are é).
char32_t composed_character(const std::uint32_t* chars) {
    if (chars[1] == 0) return static_cast<char32_t>(chars[0]);
    std::size_t count = 0;
    while (count < VTERM_MAX_CHARS_PER_CELL && chars[count] != 0) ++count;
    std::u32string cell(chars, chars + count);
    return encoding::composed(cell);
}

}  // namespace

struct VirtualScreen::State {
    VTerm* terminal = nullptr;
    VTermState* terminal_state = nullptr;
    CellGrid primary;
    CellGrid alternate;
    CellGrid* shown = &primary;
    Pen pen;
    std::uint8_t text_attr = 0x07;
    std::uint8_t blank_attr = 0x07;
    terminal::Cursor cursor;
    std::uint64_t changes = 0;
    mutable terminal::Frame frame;
    mutable bool frame_stale = true;
    std::string replies;
    std::string* output = &replies;  // where the terminal's bytes go now
    SequenceGuard guard;             // keeps libvterm within what it parses safely
    ExceptionShelf failure;          // what a callback threw inside libvterm

    State();
    ~State() { vterm_free(terminal); }

    void changed() {
        ++changes;
        frame_stale = true;
    }
    terminal::Cell blank() const { return {U' ', blank_attr}; }
    void pen_changed() {
        text_attr = pen_attribute(pen);
        blank_attr = blank_attribute(pen);
    }

    static State& of(void* user) { return *static_cast<State*>(user); }
    static ExceptionShelf& shelf_of(void* user) { return of(user).failure; }
    template <auto Callback>
    static constexpr auto shielded = &Shielded<Callback, &State::shelf_of>::call;
    static int putglyph(VTermGlyphInfo* info, VTermPos pos, void* user);
    static int movecursor(VTermPos pos, VTermPos oldpos, int visible, void* user);
    static int scrollrect(VTermRect rect, int downward, int rightward, void* user);
    static int moverect(VTermRect dest, VTermRect src, void* user);
    static int erase(VTermRect rect, int selective, void* user);
    static int initpen(void* user);
    static int setpenattr(VTermAttr attr, VTermValue* val, void* user);
    static int settermprop(VTermProp prop, VTermValue* val, void* user);
    static int resize(int rows, int cols, VTermPos* delta, void* user);
    static void output_bytes(const char* bytes, std::size_t length, void* user);
};

VirtualScreen::State::State() {
    terminal = vterm_new(terminal::FRAME_ROWS, terminal::FRAME_COLUMNS);
    vterm_set_utf8(terminal, 1);
    vterm_output_set_callback(terminal, shielded<&State::output_bytes>, this);
    terminal_state = vterm_obtain_state(terminal);
    static const VTermStateCallbacks callbacks = [] {
        VTermStateCallbacks c{};
        c.putglyph = shielded<&State::putglyph>;
        c.movecursor = shielded<&State::movecursor>;
        c.scrollrect = shielded<&State::scrollrect>;
        c.moverect = shielded<&State::moverect>;
        c.erase = shielded<&State::erase>;
        c.initpen = shielded<&State::initpen>;
        c.setpenattr = shielded<&State::setpenattr>;
        c.settermprop = shielded<&State::settermprop>;
        c.resize = shielded<&State::resize>;
        return c;
    }();
    vterm_state_set_callbacks(terminal_state, &callbacks, this);
    vterm_state_set_bold_highbright(terminal_state, 1);
    vterm_state_reset(terminal_state, 1);
}

int VirtualScreen::State::putglyph(VTermGlyphInfo* info, VTermPos pos, void* user) {
    State& s = of(user);
    if (!on_screen(pos)) return 1;
    char32_t ch = info->chars[0] != 0 ? composed_character(info->chars) : U' ';
    terminal::Cell cell{ch, s.text_attr};
    terminal::Cell& target = s.shown->at(pos.row, pos.col);
    bool wide = info->width > 1 && pos.col + 1 < terminal::FRAME_COLUMNS;
    if (target == cell && !wide) return 1;
    target = cell;
    if (wide) s.shown->at(pos.row, pos.col + 1) = terminal::Cell{U' ', s.text_attr};
    s.changed();
    return 1;
}

int VirtualScreen::State::movecursor(VTermPos pos, VTermPos, int, void* user) {
    State& s = of(user);
    if (s.cursor.row == pos.row && s.cursor.col == pos.col) return 1;
    s.cursor.row = pos.row;
    s.cursor.col = pos.col;
    s.changed();
    return 1;
}

int VirtualScreen::State::scrollrect(VTermRect rect, int downward, int rightward, void* user) {
    State& s = of(user);
    s.shown->scroll(grid_rect(rect), downward, rightward, s.blank());
    s.changed();
    return 1;
}

int VirtualScreen::State::moverect(VTermRect dest, VTermRect src, void* user) {
    State& s = of(user);
    s.shown->move(grid_rect(dest), grid_rect(src));
    s.changed();
    return 1;
}

int VirtualScreen::State::erase(VTermRect rect, int, void* user) {
    State& s = of(user);
    s.shown->fill(grid_rect(rect), s.blank());
    s.changed();
    return 1;
}

int VirtualScreen::State::initpen(void* user) {
    State& s = of(user);
    s.pen = Pen{};
    vterm_state_get_default_colors(s.terminal_state, &s.pen.foreground, &s.pen.background);
    s.pen_changed();
    return 1;
}

int VirtualScreen::State::setpenattr(VTermAttr attr, VTermValue* val, void* user) {
    State& s = of(user);
    switch (attr) {
        case VTERM_ATTR_BOLD: s.pen.bold = val->boolean != 0; break;
        case VTERM_ATTR_REVERSE: s.pen.reverse = val->boolean != 0; break;
        case VTERM_ATTR_FOREGROUND: s.pen.foreground = val->color; break;
        case VTERM_ATTR_BACKGROUND: s.pen.background = val->color; break;
        default: return 1;
    }
    s.pen_changed();
    return 1;
}

int VirtualScreen::State::settermprop(VTermProp prop, VTermValue* val, void* user) {
    State& s = of(user);
    switch (prop) {
        case VTERM_PROP_CURSORVISIBLE:
            if (s.cursor.visible == (val->boolean != 0)) return 1;
            s.cursor.visible = val->boolean != 0;
            break;
        case VTERM_PROP_ALTSCREEN: {
            CellGrid* wanted = val->boolean ? &s.alternate : &s.primary;
            if (wanted == s.shown) return 1;
            // As xterm, a program finds the alternate screen blank each time it enters it.
            if (wanted == &s.alternate) s.alternate.clear(terminal::Cell{});
            s.shown = wanted;
            break;
        }
        default: return 1;
    }
    s.changed();
    return 1;
}

// The screen keeps its size whatever the program asks for.
int VirtualScreen::State::resize(int, int, VTermPos*, void*) { return 1; }

void VirtualScreen::State::output_bytes(const char* bytes, std::size_t length, void* user) {
    of(user).output->append(bytes, length);
}

VirtualScreen::VirtualScreen() : state_(std::make_unique<State>()) {}
VirtualScreen::~VirtualScreen() = default;

void VirtualScreen::feed(std::string_view bytes) {
    std::string_view guarded = state_->guard.pass(bytes);
    if (!guarded.empty()) vterm_input_write(state_->terminal, guarded.data(), guarded.size());
    state_->failure.rethrow();
}

const terminal::Frame& VirtualScreen::frame() const {
    if (state_->frame_stale) {
        state_->shown->copy_to(state_->frame);
        state_->frame_stale = false;
    }
    return state_->frame;
}

terminal::Cursor VirtualScreen::cursor() const { return state_->cursor; }

std::uint64_t VirtualScreen::changes() const { return state_->changes; }

std::string VirtualScreen::key_bytes(pc::KeyCode key, char32_t character) {
    std::string bytes;
    state_->output = &bytes;
    type_key(state_->terminal, key, character);
    state_->output = &state_->replies;
    state_->failure.rethrow();
    return bytes;
}

std::string VirtualScreen::take_replies() { return std::exchange(state_->replies, {}); }

}  // namespace host
