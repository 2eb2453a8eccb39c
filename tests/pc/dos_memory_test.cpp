// DOS memory blocks and programs: the control block chain, loading a program with
// its PSP, ending it, and keeping it resident.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/rig.h"

namespace {

// The chain as "kind owner size" per block, owners as 0 (free), S (shell) or the
// block's index among the loaded programs.
std::vector<std::string> chain_of(const pc::Pc& machine, const std::vector<std::uint16_t>& programs) {
    const pc::MemoryChain& chain = machine.process().chain();
    std::vector<std::string> blocks;
    for (std::uint16_t mcb = chain.first();; mcb = chain.next(mcb)) {
        std::uint16_t owner = chain.owner(mcb);
        std::string who = owner == 0 ? "0" : owner == machine.process().shell_psp() ? "S" : "?";
        for (std::size_t i = 0; i < programs.size(); ++i)
            if (owner == programs[i]) who = "P" + std::to_string(i);
        blocks.push_back(std::string(1, static_cast<char>(chain.kind(mcb))) + " " + who + " " +
                         std::to_string(chain.size(mcb)));
        if (chain.kind(mcb) != pc::MCB_MIDDLE) break;
    }
    return blocks;
}

constexpr pc::ProgramImage SMALL{0x100, 0x20, 0x400};
constexpr int FREE_AFTER_SHELL = pc::MEMORY_TOP_SEGMENT - pc::FIRST_MCB_SEGMENT - 1 - pc::SHELL_PARAGRAPHS - 1;

TEST(DosMemory, LoadsAProgramWithItsEnvironmentAndPspAndEndsItAgain) {
    rig::Rig rig(rig::Drive::empty);
    pc::DosProcess& dos = rig.pc.process();
    const std::uint16_t shell = dos.current_psp();
    const pc::FarPtr shell_stack = dos.stack();
    auto psp = dos.load_program(SMALL);
    ASSERT_TRUE(psp);
    EXPECT_EQ(dos.current_psp(), *psp);
    EXPECT_EQ(rig.pc.memory.read_word(*psp * 16u), 0x20CD);
    EXPECT_EQ(rig.pc.memory.read_word(*psp * 16u + pc::PSP_PARENT), shell);
    EXPECT_EQ(dos.dta(), (pc::FarPtr{*psp, 0x80}));
    EXPECT_EQ(dos.stack(), (pc::FarPtr{static_cast<std::uint16_t>(*psp + 0x20), 0x400}));
    int rest = FREE_AFTER_SHELL - 0x10 - 1 - 0x100 - 1;
    EXPECT_EQ(chain_of(rig.pc, {*psp}),
              (std::vector<std::string>{"M S 64", "M P0 16", "M P0 256", "Z 0 " + std::to_string(rest)}));
    // The first word before the list of lists names the first control block.
    pc::FarPtr lists = dos.list_of_lists();
    EXPECT_EQ(rig.pc.memory.read_word(lists.linear() - 2), pc::FIRST_MCB_SEGMENT);

    rig.start([&] { rig.pc.terminate(3); });
    EXPECT_EQ(rig.exit_code(), 3);
    EXPECT_EQ(dos.current_psp(), shell);
    EXPECT_EQ(dos.stack(), shell_stack);
    EXPECT_EQ(chain_of(rig.pc, {}), (std::vector<std::string>{"M S 64", "Z 0 " + std::to_string(FREE_AFTER_SHELL)}));
}

TEST(DosMemory, AResidentProgramKeepsItsFirstParagraphsAndTheNextLoadsBehindIt) {
    rig::Rig rig(rig::Drive::empty);
    pc::DosProcess& dos = rig.pc.process();
    auto first = dos.load_program(SMALL);
    rig.start([&] { rig.pc.keep_resident(0, 0x40); });
    EXPECT_TRUE(rig.went_resident());
    EXPECT_EQ(dos.current_psp(), dos.shell_psp());
    auto second = dos.load_program(SMALL);
    ASSERT_TRUE(first && second);
    EXPECT_GT(*second, *first);
    EXPECT_EQ(chain_of(rig.pc, {*first, *second})[2], "M P0 64");

    // Freed blocks join their free neighbours, and the first that fits is used again.
    rig.start([&] { rig.pc.terminate(0); });
    EXPECT_TRUE(dos.free(static_cast<std::uint16_t>(*first)));
    EXPECT_TRUE(dos.chain().free(static_cast<std::uint16_t>(*first - 0x11)));  // the environment
    EXPECT_EQ(chain_of(rig.pc, {}), (std::vector<std::string>{"M S 64", "Z 0 " + std::to_string(FREE_AFTER_SHELL)}));
    EXPECT_EQ(dos.load_program(SMALL), first);
    EXPECT_FALSE(dos.free(0x5555));  // no block starts there
}

TEST(DosMemory, AProgramTooLargeForMemoryIsNotLoaded) {
    rig::Rig rig(rig::Drive::empty);
    EXPECT_FALSE(rig.pc.process().load_program({0xF000, 0, 0}));
    EXPECT_EQ(chain_of(rig.pc, {}).size(), 2u);
}

// DOS 2.x keeps the current PSP in two words of its data segment; later DOS in one.
TEST(DosMemory, SettingThePspWritesEveryWordDosKeepsItIn) {
    rig::Rig rig(rig::Drive::empty);
    pc::DosProcess& dos = rig.pc.process();
    auto slot = [&](std::uint16_t offset) {
        return rig.pc.memory.read_word(pc::FarPtr{pc::DOS_DATA_SEGMENT, offset}.linear());
    };
    std::uint16_t shell = dos.shell_psp();
    dos.set_current_psp(0x4321);
    EXPECT_EQ(slot(pc::CURRENT_PSP_OFFSET), 0x4321);
    EXPECT_EQ(slot(pc::DOS2_SECOND_PSP_OFFSET), shell);
    dos.set_major_version(2);
    dos.set_current_psp(0x1234);
    EXPECT_EQ(slot(pc::CURRENT_PSP_OFFSET), 0x1234);
    EXPECT_EQ(slot(pc::DOS2_SECOND_PSP_OFFSET), 0x1234);
    EXPECT_EQ(rig.pc.context_log().entries().back(), "psp 1234");
}

}  // namespace
