// Whole runs of the rig on the emulated PC: the editor fed by the script, printouts
// taken between events, a pop-up reading the lines that follow it, start-up waiting on
// the script, the typing pump finishing after the end, and the errors that end a run.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "pc/bios_calls.h"
#include "rig/program_side.h"
#include "rig/runner.h"
#include "support/rig.h"

namespace {

class RigRun : public ::testing::Test {
protected:
    explicit RigRun(rig::Drive drive = rig::Drive::empty) : machine(drive) {}

    rig::Rig machine;
    script_rig::ProgramSide side{[](Program&) {}, [](const Program&) { return true; }};
    std::string out, err;

    int run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream printed, errors;
        int code = script_rig::run_rig(machine.program, side, in, printed, errors);
        out = printed.str();
        err = errors.str();
        return code;
    }
};

TEST_F(RigRun, PrintsTheEditorTheScreenTheCursorAndAttributes) {
    ASSERT_EQ(run("type the house\napp\nscreen\ncursor\nattrs 0\n"), 0) << err;
    std::string attrs;
    for (int c = 0; c < 80; ++c) attrs += c == 0 ? "07" : " 07";
    EXPECT_EQ(out, "the house\n--\nthe house\n" + std::string(24, '\n') + "--\n0 9\n" + attrs + "\n");
}

// A resident program's keyboard hook that opens a pop-up on F12: the pop-up shows
// "DIALOG" and takes the next key.
struct FakePopupHook {
    pc::KeyCode dialog_key = 0;

    void install(pc::Pc& machine) {
        pc::FarPtr bios_keyboard = machine.get_vector(0x09);
        pc::FarPtr hook{0x2000, 0x0000};
        machine.place_code(hook, [this, bios_keyboard](pc::Pc& m, pc::Registers& r) {
            if (m.in(0x60) != 0x58) return m.call_far(bios_keyboard, r);
            auto page = m.video_page();
            std::vector<std::uint8_t> saved(page.begin(), page.end());
            std::string_view text = "DIALOG";
            for (std::size_t i = 0; i < text.size(); ++i) page[10 * 160 + 2 * i] = static_cast<std::uint8_t>(text[i]);
            dialog_key = pc::bios::read_key(m);
            std::copy(saved.begin(), saved.end(), page.begin());
        });
        machine.set_vector(0x09, hook);
    }
};

TEST_F(RigRun, APopupTakesTheKeysThatFollowAndShowsWhileItWaits) {
    FakePopupHook popup;
    side.load = [&popup](Program& p) { popup.install(p.pc); };
    ASSERT_EQ(run("type ab\nkey F12\nscreen\nkey x\nscreen\napp\n"), 0) << err;
    std::string with_dialog = "ab\n" + std::string(9, '\n') + "DIALOG\n" + std::string(14, '\n') + "--\n";
    std::string without = "ab\n" + std::string(24, '\n') + "--\n";
    EXPECT_EQ(out, with_dialog + without + "ab\n--\n");
    EXPECT_EQ(popup.dialog_key, 0x2D78);
}

TEST_F(RigRun, StartUpTakesItsKeysFromTheScriptAndWritesToTheScreen) {
    side.load = [](Program& p) {
        p.pc.write_stdout("Press a key\n");
        pc::bios::read_key(p.pc);
    };
    ASSERT_EQ(run("screen\nkey Enter\ntype x\napp\n"), 0) << err;
    EXPECT_EQ(out, "Press a key\n" + std::string(24, '\n') + "--\nx\n--\n");
}

// A typing pump in the timer interrupt that stores the keystrokes of a text, one a tick.
struct FakePump {
    std::string text;
    std::size_t typed = 0;

    void install(pc::Pc& machine) {
        pc::FarPtr bios_timer = machine.get_vector(0x08);
        pc::FarPtr pump{0x2000, 0x0000};
        machine.place_code(pump, [this, bios_timer](pc::Pc& m, pc::Registers& r) {
            if (typed < text.size()) pc::bios::store_key(m, 0, static_cast<std::uint8_t>(text[typed++]));
            m.call_far(bios_timer, r);
        });
        machine.set_vector(0x08, pump);
    }
};

TEST_F(RigRun, RunsAfterTheScriptUntilThePumpIsIdle) {
    FakePump pump{"ok"};
    pump.install(machine.pc);
    side.pump_idle = [&pump](const Program&) { return pump.typed == pump.text.size(); };
    ASSERT_EQ(run("type a\n"), 0) << err;
    EXPECT_EQ(machine.row_text(0, 0, 4), "aok ");
    EXPECT_EQ(machine.pc.timer_ticks(), 2u);
}

TEST_F(RigRun, APumpThatNeverFinishesFailsTheRun) {
    side.pump_idle = [](const Program&) { return false; };
    EXPECT_EQ(run("tick\n"), 1);
    EXPECT_NE(err.find("still busy"), std::string::npos) << err;
}

TEST_F(RigRun, AnUnknownCommandStopsAtItsLineWithExitCode2) {
    EXPECT_EQ(run("type a\napp\nfrobnicate\napp\n"), 2);
    EXPECT_EQ(out, "a\n--\n");
    EXPECT_EQ(err, "dravimol-rig: line 3: unknown command 'frobnicate'\n");
}

TEST_F(RigRun, AFailedStartUpEndsTheRunAndShowsTheProgramsScreen) {
    side.load = script_rig::program_side().load;
    EXPECT_EQ(run("type a\n"), 1);
    EXPECT_NE(err.find("exit code 1"), std::string::npos) << err;
    EXPECT_NE(err.find("\"dravimol.ini\" file is missing"), std::string::npos) << err;
}

class RigRunOnTheDistribution : public RigRun {
protected:
    RigRunOnTheDistribution() : RigRun(rig::Drive::distribution) { side = script_rig::program_side(); }
};

// The introduction screen takes the first key; the pop-up hot key then reaches the
// resident program, whose dialog Esc closes.
TEST_F(RigRunOnTheDistribution, StartsTheProgramResidentThenTheEditor) {
    ASSERT_EQ(run("key Enter\nkey LShift+Ctrl\nscreen\nkey Esc\ntype the house\napp\n"), 0) << err;
    EXPECT_NE(out.find("dravimol - pop-up dictionary"), std::string::npos) << out;  // the dialog
    EXPECT_TRUE(out.ends_with("--\nthe house\n--\n")) << out;
}

}  // namespace
