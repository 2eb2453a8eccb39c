// The resident program on the delivered files, reached only through its hooks: when a
// pop-up may open, which one opens, the context around it, a second start, removal.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/dictionary_identity.h"
#include "pc/bios_calls.h"
#include "pc/keyboard_ring.h"
#include "resident/program_image.h"
#include "support/resident_rig.h"

namespace {

// The interrupt numbers the resident program hooks: timer 08h, keyboard 09h, BIOS disk 13h and DOS
// idle 28h.
constexpr std::uint8_t TIMER = 0x08, KEYBOARD = 0x09, DISK = 0x13, DOS_IDLE = 0x28;

// The pop-ups that opened, in order, with what each found in the machine.
std::vector<std::string> opened;
// A copy of the machine's context log made while a fake pop-up runs; only the most recent pop-up's
// copy is kept, because record replaces it each time.
std::vector<std::string> log_inside;

// Appends the pop-up's name to opened, then copies the whole context log as it stands at that
// moment into log_inside.
void record(const char* what, Program& p) {
    opened.push_back(what);
    log_inside.assign(p.pc.context_log().entries().begin(), p.pc.context_log().entries().end());
}
// These replace the real pop-ups so a test sees which one opened, in what order, and what context
// it found.
void fake_accent(Program& p) { record("accent", p); }
void fake_setup(Program& p) { record("setup", p); }
void fake_dialog(Program& p) { record("dialog", p); }

// Prints segment and offset as four upper-case hex digits each, for example {0x1234, 0x5} gives
// "1234:0005", the form the context log entries use.
std::string far_text(pc::FarPtr a) {
    char text[16];
    std::snprintf(text, sizeof text, "%04X:%04X", a.segment, a.offset);
    return text;
}

class Resident : public testing::Test {
protected:
    // The globals are cleared first because they outlive each test. The four vectors are read
    // before start-up so the tests can compare them with the saved old handlers and with the
    // vectors after removal.
    void SetUp() override {
        opened.clear();
        log_inside.clear();
        bios_vectors = {rig.pc.get_vector(TIMER), rig.pc.get_vector(KEYBOARD), rig.pc.get_vector(DOS_IDLE),
                        rig.pc.get_vector(DISK)};
        start(rig.program);
        ASSERT_TRUE(rig.went_resident()) << rig.stdout_text();
        // The fakes go in only after start-up has gone resident, so every activation in a test
        // records instead of drawing.
        fake_popups(rig.program);
    }

    void start(Program& program) { resident_rig::start_program(rig, program); }
    // The brace list fills the pop-up slots in member order: accent, setup, then the translation
    // dialog.
    static void fake_popups(Program& program) { program.resident.popups = {fake_accent, fake_setup, fake_dialog}; }
    std::vector<pc::FarPtr> hooked_vectors() const {
        return {rig.pc.get_vector(TIMER), rig.pc.get_vector(KEYBOARD), rig.pc.get_vector(DOS_IDLE),
                rig.pc.get_vector(DISK)};
    }
    // Reads the BIOS keyboard buffer straight from emulated memory, so keys the resident hook
    // swallowed are seen to be absent.
    bool ring_empty() { return pc::KeyboardRing(rig.pc.memory).empty(); }

    rig::Rig rig;
    // Declared after rig so it binds to a constructed object; member initialisation follows
    // declaration order.
    resident::Resident& r = rig.program.resident;
    std::vector<pc::FarPtr> bios_vectors;
};

TEST_F(Resident, HooksTheFourVectorsWithCodeInItsOwnBlock) {
    std::uint16_t code = resident::code_segment(r.own_psp);
    for (pc::FarPtr v : hooked_vectors()) EXPECT_EQ(v.segment, code);
    EXPECT_EQ(r.old_timer, bios_vectors[0]);
    EXPECT_EQ(r.old_keyboard, bios_vectors[1]);
    EXPECT_EQ(r.old_idle, bios_vectors[2]);
    EXPECT_EQ(r.old_disk, bios_vectors[3]);
    // Going resident leaves the current PSP back on the shell's.
    EXPECT_EQ(rig.pc.process().current_psp(), rig.pc.process().shell_psp());
    // The hot key is consumed and opens the dialog at the next tick.
    rig.press("LShift+Ctrl");
    EXPECT_TRUE(opened.empty());
    // The hot key only sets the request; the dialog opens on the timer tick that follows.
    rig.ticks(1);
    EXPECT_EQ(opened, std::vector<std::string>{"dialog"});
    EXPECT_TRUE(ring_empty());
    // The low byte of the BIOS keyboard flags holds the shift states; zero means both keys of the
    // hot key are reported as released.
    EXPECT_EQ(rig.pc.keyboard_flags() & 0xFF, 0);  // the shift keys let go
}

// One situation in which a pending request meets a chance to open: the InDOS count, whether the
// tick falls inside a disk call, whether DOS idle comes instead of a tick, and whether the pop-up
// should open.
struct Moment {
    const char* name;
    std::uint8_t indos;
    bool disk_call;  // the tick comes while a BIOS disk call runs
    bool dos_idle;   // INT 28h instead of a tick
    bool opens;
};

void PrintTo(const Moment& m, std::ostream* out) { *out << m.name; }

class SafeMoment : public Resident, public testing::WithParamInterface<Moment> {};

// A disk whose next call waits for one event, as a long transfer would.
struct SlowDisk {
    bool slow = false;
    void install(pc::Pc& machine, pc::FarPtr next) {
        machine.place_code({0x3000, 0}, [this, next](pc::Pc& m, pc::Registers& regs) {
            if (slow) {
                // Cleared before the wait, so only one call is slow and the chained call
                // afterwards runs at once.
                slow = false;
                m.wait_event();
            }
            m.call_far(next, regs);
        });
    }
};

TEST_P(SafeMoment, APendingPopupOpensOnlyWhenDosAndTheDiskAreFree) {
    const Moment& m = GetParam();
    SlowDisk disk;
    disk.install(rig.pc, r.old_disk);
    // The resident hook's saved disk vector now points at SlowDisk, so the resident hook sits in
    // front of SlowDisk and SlowDisk in front of the BIOS.
    r.old_disk = {0x3000, 0};
    rig.pc.set_indos(m.indos);
    rig.press("LShift+Ctrl");
    ASSERT_EQ(r.popup_request, 1);
    // While the request waits, typed keys are consumed rather than left in the BIOS buffer.
    rig.type("ab");  // lost while the request waits
    EXPECT_TRUE(ring_empty());
    if (m.dos_idle) {
        rig.start([&] {
            pc::Registers regs;
            rig.pc.interrupt(DOS_IDLE, regs);
        });
    } else if (m.disk_call) {
        disk.slow = true;
        rig.start([&] {
            pc::Registers regs;
            rig.pc.interrupt(DISK, regs);
        });
        // The tick ends SlowDisk's wait, so the disk call returns and the started program has
        // finished by the checks below.
        rig.ticks(1);  // inside the disk call
        EXPECT_TRUE(rig.finished());
    } else {
        rig.ticks(1);
    }
    EXPECT_EQ(opened.size(), m.opens ? 1u : 0u);
    EXPECT_EQ(r.popup_request, m.opens ? 0 : 1);
    // In every row, including the slow disk, the busy count is back to zero once the disk call has
    // returned.
    EXPECT_EQ(r.disk_busy, 0);
    // A request never expires: the next free tick opens it.
    rig.pc.set_indos(0);
    rig.ticks(1);
    EXPECT_EQ(opened, std::vector<std::string>{"dialog"});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, SafeMoment, testing::Values(
    //     name                  indos disk   idle   opens
    Moment{"tick_dos_free",       0,   false, false, true},
    Moment{"tick_inside_dos",     1,   false, false, false},
    Moment{"tick_in_disk_call",   0,   true,  false, false},
    Moment{"idle_dos_waiting",    1,   false, true,  true},
    Moment{"idle_dos_not_inside", 0,   false, true,  false}
), [](const testing::TestParamInfo<Moment>& param_info) { return std::string(param_info.param.name); });
// clang-format on

TEST_F(Resident, SwitchesTheContextAroundAPopupAndGivesItBackInOrder) {
    pc::DosProcess& dos = rig.pc.process();
    dos.set_break_checking(true);
    const pc::FarPtr app_stack = dos.stack(), app_dta = dos.dta();
    const pc::FarPtr critical = rig.pc.get_vector(0x24), ctrl_break = rig.pc.get_vector(0x1B),
                     ctrl_c = rig.pc.get_vector(0x23);
    const std::uint16_t app_psp = dos.current_psp();
    const std::uint16_t code = resident::code_segment(r.own_psp);
    // Four hex digits, the form the log's "psp" entries use; here the interrupted program is the
    // shell, so app_psp goes into shell_psp.
    char own_psp[8], shell_psp[8];
    std::snprintf(own_psp, sizeof own_psp, "%04X", r.own_psp);
    std::snprintf(shell_psp, sizeof shell_psp, "%04X", app_psp);
    // Cleared so the log holds only this pop-up's switch in and switch back.
    rig.pc.context_log().clear();
    rig.press("LShift+Ctrl");
    rig.ticks(1);
    ASSERT_EQ(opened.size(), 1u);
    // The nine entries of the switch in, in order, with interrupts off around them and break
    // checking turned off.
    const std::vector<std::string> switched = {
        "cli",
        "stack " + far_text(r.resident_stack),
        "vector 24h " + far_text({code, resident::CRITICAL_ERROR_HANDLER_OFFSET}),
        "vector 1Bh " + far_text({code, resident::BREAK_HANDLER_OFFSET}),
        "vector 23h " + far_text({code, resident::BREAK_HANDLER_OFFSET}),
        "break off",
        "dta " + far_text(r.own_dta),
        std::string("psp ") + own_psp,
        "sti",
    };
    EXPECT_EQ(log_inside, switched);
    // The switch back appends nine more entries, undoing the switch in the reverse order. Each
    // entry starts as its bare name, and the ones that carry a value are overwritten below.
    std::vector<std::string> all = switched;
    for (const char* entry :
         {"cli", "psp", "dta", "vector 24h", "vector 1Bh", "vector 23h", "break on", "stack", "sti"})
        all.push_back(entry);
    // Index 9 + k is the k-th entry of the switch back; entries 9 ("cli"), 9 + 6 ("break on") and
    // 9 + 8 ("sti") keep their bare text.
    all[9 + 1] = std::string("psp ") + shell_psp;
    all[9 + 2] = "dta " + far_text(app_dta);
    all[9 + 3] = "vector 24h " + far_text(critical);
    all[9 + 4] = "vector 1Bh " + far_text(ctrl_break);
    all[9 + 5] = "vector 23h " + far_text(ctrl_c);
    all[9 + 7] = "stack " + far_text(app_stack);
    const auto& log = rig.pc.context_log().entries();
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.end()), all);
    // The active flag is cleared once the pop-up has returned.
    EXPECT_EQ(r.popup_active, 0);
}

TEST_F(Resident, DuringAPopupCtrlBreakIsIgnoredAndACriticalErrorAnsweredWithIgnore) {
    // Static so the capture-less lambda can reach them.
    static pc::Registers after_break, after_critical;
    r.popups.translation_dialog = [](Program& p) {
        pc::Registers regs;
        regs.ax = 0x1234;
        regs.bx = 0x5678;
        after_break = after_critical = regs;
        // Both start from the same registers. After INT 23h, AX is untouched, so Ctrl+C is
        // ignored. After INT 24h, AX is 0 (AL 0 is the DOS answer "ignore") and BX is unchanged.
        p.pc.interrupt(0x23, after_break);
        p.pc.interrupt(0x24, after_critical);
    };
    rig.press("LShift+Ctrl");
    rig.ticks(1);
    EXPECT_EQ(after_break.ax, 0x1234);
    EXPECT_EQ(after_critical.ax, 0);
    EXPECT_EQ(after_critical.bx, 0x5678);
}

TEST_F(Resident, ServesTheAccentBeforeTheSetupBeforeTheDialogOneAtATime) {
    // With InDOS at 1 neither request can open, so both are pending together when the tick comes.
    rig.pc.set_indos(1);  // both requests wait together
    rig.press("Ctrl+F9");
    rig.press("Ctrl+F8");
    rig.pc.set_indos(0);
    rig.ticks(1);
    // One activation serves one request, the accent first; the setup request stays pending.
    EXPECT_EQ(opened, std::vector<std::string>{"accent"});
    // The setup request is still pending, so this activation serves it and not the dialog; the
    // dialog comes on the third activation.
    rig.press("LShift+Ctrl");  // any hot key asks for the next activation
    rig.ticks(1);
    rig.press("LShift+Ctrl");
    rig.ticks(1);
    EXPECT_EQ(opened, (std::vector<std::string>{"accent", "setup", "dialog"}));
}

// With the Russian dictionary, Ctrl+F8 toggles the Russian keyboard (1, 0, 1 over three presses)
// and opens no pop-up.
TEST_F(Resident, TheAccentKeySwitchesTheRussianKeyboardForTheRussianDictionary) {
    rig.program.config.language_id = dictionary::LANG_RUSENG;
    for (int expected : {1, 0, 1}) {
        rig.press("Ctrl+F8");
        rig.ticks(1);
        EXPECT_EQ(rig.program.keyboard.russian_keyboard, expected);
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(Resident, HotKeysDuringAPopupReachItAndTheirRequestWaitsForTheNextActivation) {
    static std::vector<pc::KeyCode> keys;
    keys.clear();
    r.popups.translation_dialog = [](Program& p) {
        // read_key holds the dialog open until a key arrives; the Ctrl+F9 pressed below lands here
        // as 6600h (scan 66h, no character) and also sets the setup request.
        keys.push_back(pc::bios::read_key(p.pc));
        record("dialog", p);
    };
    rig.press("LShift+Ctrl");
    rig.ticks(1);
    rig.press("Ctrl+F9");  // read by the dialog
    EXPECT_EQ(keys, std::vector<pc::KeyCode>{0x6600});
    EXPECT_EQ(r.setup_request, 1);
    rig.press("LShift+Ctrl");
    rig.ticks(1);
    EXPECT_EQ(opened, (std::vector<std::string>{"dialog", "setup"}));
}

TEST_F(Resident, ASecondStartFindsTheResidentCopyAndLeavesMemory) {
    const int open_files = rig.pc.dos().open_count();
    // A second copy started on the same machine, as if run again from the shell.
    Program second(rig.pc);
    start(second);
    EXPECT_EQ(rig.pc.dos().open_count(), open_files);  // DOS closed what the second copy opened
    EXPECT_FALSE(rig.went_resident());
    EXPECT_EQ(rig.exit_code(), 0);
    EXPECT_NE(rig.screen().find("dravimol is already resident in memory."), std::string::npos) << rig.screen();
    // The timer vector still points at the first copy's timer hook, so the second copy hooked
    // nothing.
    EXPECT_EQ(hooked_vectors()[0], pc::FarPtr(resident::code_address(r.own_psp, resident::TIMER_HOOK_OFFSET)));
    EXPECT_EQ(rig.pc.process().current_psp(), rig.pc.process().shell_psp());
    // Its memory is free again: the next program lands where it was.
    auto next = rig.pc.process().load_program({resident::IMAGE_PARAGRAPHS, 0, 0});
    EXPECT_EQ(next, second.resident.own_psp);
}

TEST_F(Resident, ASecondStartWithoutTheMessageFileEndsWith255) {
    // Without the message file the second copy ends with 255 instead of 0.
    std::filesystem::remove(rig.host_path("c/dravimol/dravimol.msg"));
    Program second(rig.pc);
    start(second);
    EXPECT_EQ(rig.exit_code(), 255);
}

TEST_F(Resident, RemovalIsRefusedWithABeepWhileAnotherHandlerSitsOnAHookedVector) {
    pc::FarPtr ours = rig.pc.get_vector(KEYBOARD);
    // A handler placed in front of the keyboard hook that passes every call on to it, so the
    // resident hook is no longer what the vector points at.
    rig.pc.place_code({0x4000, 0}, [ours](pc::Pc& m, pc::Registers& regs) { m.call_far(ours, regs); });
    rig.pc.set_vector(KEYBOARD, {0x4000, 0});
    int beeps = rig.pc.beep_count();
    rig.press("Ctrl+F10");
    rig.ticks(1);
    EXPECT_EQ(rig.pc.beep_count(), beeps + 1);
    // Refused removal beeps once and clears the request; the hooks and the signature byte 'P' stay
    // in place.
    EXPECT_EQ(r.remove_request, 0);
    EXPECT_EQ(rig.pc.get_vector(TIMER), resident::code_address(r.own_psp, resident::TIMER_HOOK_OFFSET));
    EXPECT_EQ(rig.pc.memory.read_byte(resident::signature_address(r.own_psp).linear()), 'P');
    rig.press("LShift+Ctrl");  // still working
    rig.ticks(1);
    EXPECT_EQ(opened, std::vector<std::string>{"dialog"});
}

TEST_F(Resident, RemovalSaysSoAtTheCursorGivesEverythingBackAndAllowsANewStart) {
    pc::bios::set_cursor(rig.pc, 5, 10, 0);
    const std::uint16_t old_psp = r.own_psp;
    rig.press("Ctrl+F10");
    rig.ticks(1);
    // The message starts on the row below the cursor, at its column, 10; the cursor is left at row
    // 7, column 48, which is 10 plus the 38 characters of the message.
    EXPECT_EQ(rig.row_text(6, 10, 38), "Parlavox has been removed from memory.");
    auto cursor = pc::bios::get_cursor(rig.pc, 0);
    EXPECT_EQ(cursor.row, 7);
    EXPECT_EQ(cursor.col, 48);
    // All four vectors are back to the BIOS values read in SetUp, and no file is left open.
    EXPECT_EQ(hooked_vectors(), bios_vectors);
    EXPECT_EQ(rig.pc.dos().open_count(), 0);
    // After removal, neither ticks nor the hot key open anything.
    rig.ticks(2);
    rig.press("LShift+Ctrl");
    rig.ticks(1);
    EXPECT_TRUE(opened.empty());

    // Another program takes the freed memory and leaves the old data as it was: the
    // cleared signature keeps it from passing for a resident copy.
    rig.start([&] {
        // Loads a program of the image's size, which takes the freed block, and keeps it resident
        // so the block stays occupied.
        rig.pc.process().load_program({resident::IMAGE_PARAGRAPHS, 0, 0});
        rig.pc.keep_resident(0, resident::IMAGE_PARAGRAPHS);
    });
    // Every PSP begins with the INT 20h instruction (bytes CD 20h), so a new PSP now sits at the
    // old address.
    EXPECT_EQ(rig.pc.memory.read_word(old_psp * 16u), 0x20CD);
    // The byte after the signature's first one still holds the old data, so the memory was not
    // wiped; only the cleared signature keeps it from being taken for a resident copy.
    EXPECT_EQ(rig.pc.memory.read_byte(resident::signature_address(old_psp).linear() + 1), 'a');
    Program again(rig.pc);
    start(again);
    EXPECT_TRUE(rig.went_resident());
    // With the old block occupied, the new copy loads at a higher segment and still goes resident.
    EXPECT_GT(again.resident.own_psp, old_psp);
}

}  // namespace

namespace {

// DOS 2.x has no call for the PSP: start-up finds the words DOS keeps it in, and a
// pop-up writes its own PSP into them and the interrupted one back.
TEST(ResidentOnDos2, SwitchesThePspThroughTheWordsDosKeepsItIn) {
    rig::Rig rig;
    rig.pc.process().set_major_version(2);
    resident_rig::start_program(rig, rig.program);
    ASSERT_TRUE(rig.went_resident());
    const resident::Resident& r = rig.program.resident;
    // On DOS 2 start-up finds two places in the DOS data segment that hold the PSP: the current
    // PSP word and the second one.
    EXPECT_EQ(r.dos2_psp_slot_count, 2);
    EXPECT_EQ(r.dos2_psp_slots[0], pc::CURRENT_PSP_OFFSET);
    EXPECT_EQ(r.dos2_psp_slots[1], pc::DOS2_SECOND_PSP_OFFSET);
    static std::vector<std::uint16_t> seen;
    seen.clear();
    rig.program.resident.popups.translation_dialog = [](Program& p) {
        // The dialog reads both words while it is open; both must hold the resident's own PSP.
        for (std::uint16_t offset : {pc::CURRENT_PSP_OFFSET, pc::DOS2_SECOND_PSP_OFFSET})
            seen.push_back(p.pc.memory.read_word(pc::FarPtr{pc::DOS_DATA_SEGMENT, offset}.linear()));
    };
    const std::uint16_t shell = rig.pc.process().shell_psp();
    rig.press("LShift+Ctrl");
    rig.ticks(1);
    EXPECT_EQ(seen, (std::vector<std::uint16_t>{r.own_psp, r.own_psp}));
    EXPECT_EQ(rig.pc.process().current_psp(), shell);
    // After the pop-up both words hold the shell's PSP again.
    EXPECT_EQ(rig.pc.memory.read_word(pc::FarPtr{pc::DOS_DATA_SEGMENT, pc::DOS2_SECOND_PSP_OFFSET}.linear()), shell);
}

}  // namespace
