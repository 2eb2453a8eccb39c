// The editor as an application on the emulated PC: it reads keystrokes through the
// BIOS, draws its lines into display memory and keeps the hardware cursor on its own.
#pragma once

#include "pc/pc.h"
#include "rig/editor.h"

namespace script_rig {

// The part of the text on the screen: its first line and first column.
struct EditorView {
    int top = 0;
    int left = 0;
};

// Scrolls the view as little as it takes to show the editor's cursor.
void follow_cursor(EditorView& view, const Editor& editor);

// Draws the lines the view shows from row 0 in attribute 07h, blank rows after them,
// and puts the hardware cursor (INT 10h function 02h) on the editor's cursor.
void draw_editor(pc::Pc& machine, const Editor& editor, EditorView& view);

// The application: draws, then waits for a keystroke (INT 16h function 00h), applies
// it and draws again, for as long as the machine runs. The event source ends it.
[[noreturn]] void run_editor(pc::Pc& machine, Editor& editor);

}  // namespace script_rig
