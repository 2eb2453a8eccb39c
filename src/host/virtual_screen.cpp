// The child's terminal in memory: libvterm's state layer interprets the bytes, and its
// callbacks keep our own cells, one grid for the primary and one for the alternate
// screen, in the pen's style.
#include "host/virtual_screen.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <vterm.h>

#include "encoding/composition.h"
#include "host/c_callback.h"
#include "host/cell_grid.h"
#include "host/scrolled_text.h"
#include "host/sequence_guard.h"
#include "host/vterm_keys.h"

namespace host {
namespace {

// Both rectangles list their rows and columns in the same order; the ends are exclusive, as in
// libvterm.
GridRect grid_rect(VTermRect rect) { return {rect.start_row, rect.end_row, rect.start_col, rect.end_col}; }

// Glyphs libvterm places outside the grids' size are dropped.
bool on_screen(VTermPos pos, terminal::TerminalSize size) {
    return pos.row >= 0 && pos.row < size.rows && pos.col >= 0 && pos.col < size.cols;
}

terminal::Colour colour_of(const VTermColor& colour) {
    // Either default maps to Colour{}, the terminal's own colour; otherwise a palette index stays
    // an index, and anything else is taken as RGB.
    if (VTERM_COLOR_IS_DEFAULT_FG(&colour) || VTERM_COLOR_IS_DEFAULT_BG(&colour)) return {};
    if (VTERM_COLOR_IS_INDEXED(&colour)) return terminal::Colour::indexed(colour.indexed.idx);
    return terminal::Colour::rgb(colour.rgb.red, colour.rgb.green, colour.rgb.blue);
}

terminal::Underline underline_of(int number) {
    switch (number) {
        case VTERM_UNDERLINE_SINGLE: return terminal::Underline::SINGLE;
        case VTERM_UNDERLINE_DOUBLE: return terminal::Underline::DOUBLE;
        case VTERM_UNDERLINE_CURLY: return terminal::Underline::CURLY;
        // Underline kinds without a counterpart here draw no underline.
        default: return terminal::Underline::NONE;
    }
}

// A cell of that style, with the PC attribute of the style.
terminal::Cell styled(char32_t ch, const terminal::Style& style) { return {ch, terminal::pc_attribute(style), style}; }

// Joiners and variation selectors change how wide a terminal draws what they follow:
// a cell is drawn without them.
bool changes_width(char32_t ch) { return ch == 0x200D || (ch >= 0xFE00 && ch <= 0xFE0F); }

// A cell's character with its combining marks composed into it where Unicode has one
// character for both (e and U+0301 are é), and the marks that compose with nothing
// (a stress mark over а) kept after it.
void set_character(terminal::Cell& cell, const std::uint32_t* chars) {
    cell.ch = static_cast<char32_t>(chars[0]);
    // One character without marks needs no composition. The array ends at a 0, or at
    // VTERM_MAX_CHARS_PER_CELL when it is full.
    if (chars[1] == 0) return;
    std::size_t count = 0;
    while (count < VTERM_MAX_CHARS_PER_CELL && chars[count] != 0) ++count;
    std::u32string cluster = encoding::composed(std::u32string(chars, chars + count));
    cell.ch = cluster[0];
    std::size_t kept = 0;
    // Marks past MOST_MARKS are dropped, as are joiners and variation selectors. So e with U+0301
    // becomes é with no marks, while а with U+0301 keeps U+0301 as its one mark.
    for (std::size_t i = 1; i < cluster.size() && kept < terminal::MOST_MARKS; ++i)
        if (!changes_width(cluster[i])) cell.marks[kept++] = cluster[i];
}

}  // namespace

struct VirtualScreen::State {
    VTerm* terminal = nullptr;
    VTermState* terminal_state = nullptr;
    terminal::TerminalSize size;
    CellGrid primary;
    CellGrid alternate;
    // The grid that libvterm's callbacks draw on; the alternate-screen property switches it.
    CellGrid* shown = &primary;
    terminal::Style pen;
    terminal::Cell text;   // a blank written with the pen
    terminal::Cell blank;  // what the pen erases to
    terminal::Cursor cursor;
    terminal::TerminalLook look;
    // Rises with every change that can be seen; frame_stale lets frame() copy the grid only when
    // something changed.
    std::uint64_t changes = 0;
    mutable terminal::Frame frame;
    mutable bool frame_stale = true;
    std::string replies;
    // Normally replies, which collects answers to requests. key_bytes points it at its own string
    // for the length of one key.
    std::string* output = &replies;  // where the terminal's bytes go now
    SequenceGuard guard;             // keeps libvterm within what it parses safely
    // An exception cannot cross libvterm's C frames. shielded() keeps the exception here, and
    // write, resize and key_bytes rethrow it once libvterm has returned.
    ExceptionShelf failure;          // what a callback threw inside libvterm

    explicit State(terminal::TerminalSize screen_size);
    ~State() { vterm_free(terminal); }

    void changed() {
        ++changes;
        frame_stale = true;
    }
    // As xterm and tmux, erased cells take the pen's colours, not its attributes.
    void pen_changed() {
        text = styled(U' ', pen);
        blank = styled(U' ', {pen.foreground, pen.background});
    }
    // Bytes for libvterm; what a callback threw inside it comes out here.
    void write(std::string_view bytes) {
        if (!bytes.empty()) vterm_input_write(terminal, bytes.data(), bytes.size());
        failure.rethrow();
    }
    void set_flag(std::uint8_t flag, bool on) {
        pen.flags = static_cast<std::uint8_t>(on ? pen.flags | flag : pen.flags & ~flag);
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

VirtualScreen::State::State(terminal::TerminalSize screen_size)
    : size(screen_size), primary(screen_size), alternate(screen_size) {
    terminal = vterm_new(size.rows, size.cols);
    vterm_set_utf8(terminal, 1);
    vterm_output_set_callback(terminal, shielded<&State::output_bytes>, this);
    terminal_state = vterm_obtain_state(terminal);
    // One static table serves every State; the user pointer passed with it tells which State a
    // callback belongs to.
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
    // The hard reset calls initpen, which gives text and blank the default pen before both grids
    // are cleared with blank.
    vterm_state_reset(terminal_state, 1);
    primary.clear(blank);
    alternate.clear(blank);
}

int VirtualScreen::State::putglyph(VTermGlyphInfo* info, VTermPos pos, void* user) {
    State& s = of(user);
    if (!on_screen(pos, s.size)) return 1;
    terminal::Cell cell = s.text;
    // A glyph with no character leaves a blank written with the pen.
    if (info->chars[0] != 0) set_character(cell, info->chars);
    terminal::Cell& target = s.shown->at(pos.row, pos.col);
    // A wide character takes its cell and blanks the next. In the last column it fills only its
    // own cell.
    bool wide = info->width > 1 && pos.col + 1 < s.size.cols;
    // An unchanged narrow cell is not counted as a change.
    if (target == cell && !wide) return 1;
    target = cell;
    if (wide) s.shown->at(pos.row, pos.col + 1) = s.text;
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
    // The rows or columns that the scroll leaves empty take blank: the pen's colours, not its
    // attributes.
    s.shown->scroll(grid_rect(rect), downward, rightward, s.blank);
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
    s.shown->fill(grid_rect(rect), s.blank);
    s.changed();
    return 1;
}

int VirtualScreen::State::initpen(void* user) {
    State& s = of(user);
    s.pen = terminal::Style{};
    s.pen_changed();
    return 1;
}

int VirtualScreen::State::setpenattr(VTermAttr attr, VTermValue* val, void* user) {
    State& s = of(user);
    switch (attr) {
        case VTERM_ATTR_BOLD: s.set_flag(terminal::style_flag::BOLD, val->boolean != 0); break;
        case VTERM_ATTR_ITALIC: s.set_flag(terminal::style_flag::ITALIC, val->boolean != 0); break;
        case VTERM_ATTR_BLINK: s.set_flag(terminal::style_flag::BLINK, val->boolean != 0); break;
        case VTERM_ATTR_REVERSE: s.set_flag(terminal::style_flag::REVERSE, val->boolean != 0); break;
        case VTERM_ATTR_STRIKE: s.set_flag(terminal::style_flag::STRIKE, val->boolean != 0); break;
        case VTERM_ATTR_UNDERLINE: s.pen.underline = underline_of(val->number); break;
        case VTERM_ATTR_FOREGROUND: s.pen.foreground = colour_of(val->color); break;
        case VTERM_ATTR_BACKGROUND: s.pen.background = colour_of(val->color); break;
        // Attributes not kept here leave the pen, and with it text and blank, as they were.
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
            if (wanted == &s.alternate) s.alternate.clear(styled(U' ', {}));
            s.shown = wanted;
            break;
        }
        case VTERM_PROP_TITLE:
            if (s.look.title == val->string) return 1;
            s.look.title = val->string;
            break;
        default: return 1;
    }
    s.changed();
    return 1;
}

// The grids follow the terminal's new size. libvterm moves its cursor by delta.
int VirtualScreen::State::resize(int rows, int cols, VTermPos* delta, void* user) {
    State& s = of(user);
    // Rows above the cursor are dropped so that it stays on the screen. With the cursor on row 30
    // and 25 new rows, 6 are dropped and row 30 becomes row 24; delta moves libvterm's cursor up
    // by the same 6. The hidden grid keeps its top rows.
    int dropped = std::max(s.cursor.row - (rows - 1), 0);
    terminal::TerminalSize size{rows, cols};
    s.shown->resize(size, dropped, s.blank);
    CellGrid& hidden = s.shown == &s.primary ? s.alternate : s.primary;
    hidden.resize(size, 0, s.blank);
    s.size = size;
    delta->row = -dropped;
    s.changed();
    return 1;
}

void VirtualScreen::State::output_bytes(const char* bytes, std::size_t length, void* user) {
    of(user).output->append(bytes, length);
}

VirtualScreen::VirtualScreen(terminal::TerminalSize size) : state_(std::make_unique<State>(size)) {}
VirtualScreen::~VirtualScreen() = default;

void VirtualScreen::feed(std::string_view bytes) {
    State& s = *state_;
    // The view returned by pass stays valid only until the next pass, so it is written to libvterm
    // before this call returns.
    std::string_view guarded = s.guard.pass(bytes);
    std::optional<PassedOver> skipped;
    // The skip is tried only with no scroll region and no side margins, since only then does a
    // line feed scroll the whole screen. On 25 rows, the bytes up to from are written, then CR and
    // 25 line feeds, then everything from to onwards.
    if (!s.guard.margins_set(s.size.rows)) skipped = scrolled_away(guarded, s.guard.text_run_start(), s.size.rows);
    if (skipped) {
        s.write(guarded.substr(0, skipped->from));
        s.write(cursor_to_bottom(s.size.rows));
        s.write(guarded.substr(skipped->to));
    } else {
        s.write(guarded);
    }
    // The guard reads the cursor style from the bytes themselves, so it is compared after each
    // piece.
    if (s.guard.cursor_style() != s.look.cursor_style) {
        s.look.cursor_style = s.guard.cursor_style();
        s.changed();
    }
}

void VirtualScreen::resize(terminal::TerminalSize size) {
    // A size that is unchanged, zero or negative is ignored. vterm_set_size calls the resize
    // callback, which sets the new size and resizes the grids.
    if (size == state_->size || size.rows <= 0 || size.cols <= 0) return;
    vterm_set_size(state_->terminal, size.rows, size.cols);
    state_->failure.rethrow();
}

terminal::TerminalSize VirtualScreen::size() const { return state_->size; }

terminal::TerminalLook VirtualScreen::look() const { return state_->look; }

const terminal::Frame& VirtualScreen::frame() const {
    // The grid is copied only after a change; later calls return the same frame.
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
    // The key's bytes arrive through output_bytes. Pointing output back at replies before the
    // rethrow means a thrown exception cannot leave it pointing at this local string.
    state_->output = &bytes;
    type_key(state_->terminal, key, character);
    state_->output = &state_->replies;
    state_->failure.rethrow();
    return bytes;
}

// Hands over the answers collected so far and leaves replies empty.
std::string VirtualScreen::take_replies() { return std::exchange(state_->replies, {}); }

}  // namespace host
