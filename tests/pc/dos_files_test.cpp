// DOS file handles over the drive root.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "pc/dos_files.h"
#include "support/rig.h"

namespace {

// Reads in 7-byte pieces until a read returns 0, so longer files take several reads. The loop ends
// at end of file, or at once on a handle that delivers nothing.
std::string read_all(pc::DosFiles& dos, pc::FileHandle h) {
    std::string out;
    char buffer[7];
    while (std::int32_t n = dos.read(h, buffer, sizeof buffer)) out.append(buffer, static_cast<std::size_t>(n));
    return out;
}

}  // namespace

// DOS names ignore letter case here: "DATA.BIN" is created and "data.bin" then finds it, and the
// host file is "c/data.bin" in lower case. Handles 0 to 4 are the DOS standard devices, so a file
// handle is at least 5.
TEST(DosFiles, CreateWriteSeekReadAndLength) {
    rig::Rig rig(rig::Drive::empty);
    auto& dos = rig.pc.dos();
    EXPECT_FALSE(dos.exists("c:\\data.bin"));
    pc::FileHandle h = dos.create("c:\\DATA.BIN");
    ASSERT_NE(h, pc::INVALID_HANDLE);
    EXPECT_GE(h, 5);
    EXPECT_EQ(dos.write(h, "hello world", 11), 11);
    EXPECT_EQ(dos.length(h), 11);
    // A seek with no origin counts from the start. The "W" overwrites the "w" of "world", and the
    // position moves on to 7.
    EXPECT_EQ(dos.seek(h, 6), 6);
    EXPECT_EQ(dos.write(h, "W", 1), 1);
    EXPECT_EQ(dos.position(h), 7);
    // Seeking from the end: 11 - 2 = 9.
    EXPECT_EQ(dos.seek(h, -2, pc::SeekFrom::end), 9);
    // Cutting the length to 5 leaves "hello" on the host once the handle is closed.
    EXPECT_TRUE(dos.set_length(h, 5));
    EXPECT_EQ(dos.length(h), 5);
    EXPECT_TRUE(dos.close(h));
    EXPECT_TRUE(dos.exists("c:\\data.bin"));
    EXPECT_EQ(rig.read_file("c/data.bin"), "hello");
}

// Opening a FIFO for reading with no writer would normally block. Every open mode and create must
// instead refuse it at once, and must leave no handle open behind the refusal.
TEST(DosFiles, WhatIsNotAFileIsRefusedWithoutWaiting) {
    rig::Rig rig(rig::Drive::empty);
    rig.write_file("c/keep.txt", "x");
    ASSERT_EQ(::mkfifo(rig.host_path("c/ref.sbs").c_str(), 0644), 0);  // nobody writes to it
    auto& dos = rig.pc.dos();
    for (pc::OpenMode mode : {pc::OpenMode::read, pc::OpenMode::read_write, pc::OpenMode::append})
        EXPECT_EQ(dos.open("c:\\ref.sbs", mode), pc::INVALID_HANDLE);
    EXPECT_EQ(dos.create("c:\\ref.sbs"), pc::INVALID_HANDLE);
    EXPECT_FALSE(dos.exists("c:\\ref.sbs"));
    EXPECT_EQ(dos.open_count(), 0);
}

// In append mode the seek to 0 does not move where writes go, so "two" still lands after "one".
TEST(DosFiles, AppendWritesAtTheEndAndReadOnlyRefusesWrites) {
    rig::Rig rig(rig::Drive::empty);
    rig.write_file("c/log.txt", "one");
    auto& dos = rig.pc.dos();
    pc::FileHandle a = dos.open("c:\\log.txt", pc::OpenMode::append);
    dos.seek(a, 0);
    EXPECT_EQ(dos.write(a, "two", 3), 3);
    dos.close(a);
    EXPECT_EQ(rig.read_file("c/log.txt"), "onetwo");

    pc::FileHandle r = dos.open("c:\\log.txt", pc::OpenMode::read);
    // A handle opened read-only accepts no bytes; the write returns 0 and the file keeps "onetwo".
    EXPECT_EQ(dos.write(r, "x", 1), 0);
    EXPECT_EQ(read_all(dos, r), "onetwo");
    dos.close(r);
}

// The file holds 13 bytes. In text mode each CR is dropped and the Ctrl-Z ends the text, so
// "after" is never delivered. In binary mode all 13 bytes come through.
TEST(DosFiles, TextModeDropsCarriageReturnsAndEndsAtCtrlZ) {
    rig::Rig rig(rig::Drive::empty);
    rig.write_file("c/t.sbs", std::string("th\r\ne\r\n\x1A"
                                          "after",
                                          13));
    auto& dos = rig.pc.dos();
    pc::FileHandle h = dos.open("c:\\t.sbs", pc::OpenMode::read, true);
    EXPECT_EQ(read_all(dos, h), "th\ne\n");
    dos.close(h);
    pc::FileHandle b = dos.open("c:\\t.sbs", pc::OpenMode::read);
    EXPECT_EQ(read_all(dos, b).size(), 13u);
    dos.close(b);
}

// Text mode advances the file position only over the bytes it has consumed. Delivering "th\n"
// consumes t, h, CR and LF, which is 4 bytes. The next read consumes e, CR, LF and the Ctrl-Z and
// delivers 2 bytes, which leaves the position at 8.
TEST(DosFiles, TextModeTakesNoMoreFromTheFileThanItDelivers) {
    rig::Rig rig(rig::Drive::empty);
    rig.write_file("c/t.sbs", std::string("th\r\ne\r\n\x1A"
                                          "after",
                                          13));
    auto& dos = rig.pc.dos();
    pc::FileHandle h = dos.open("c:\\t.sbs", pc::OpenMode::read, true);
    char buffer[8] = {};
    EXPECT_EQ(dos.read(h, buffer, 3), 3);  // t h (CR dropped) LF
    EXPECT_EQ(std::string(buffer, 3), "th\n");
    EXPECT_EQ(dos.position(h), 4);
    EXPECT_EQ(dos.read(h, buffer, 8), 2);  // e LF, then the Ctrl-Z ends the text
    EXPECT_EQ(dos.read(h, buffer, 8), 0);
    EXPECT_EQ(dos.position(h), 8);  // just after the Ctrl-Z
    dos.close(h);
}

// Handle 0 is a standard device, 7 was never opened and 99 lies beyond the handle table. Each of
// them, like INVALID_HANDLE, must give 0 or -1 or false and do nothing else.
TEST(DosFiles, InvalidHandlesDoNothing) {
    rig::Rig rig(rig::Drive::empty);
    auto& dos = rig.pc.dos();
    char buffer[4] = {'k', 'e', 'e', 'p'};
    for (pc::FileHandle h : {pc::INVALID_HANDLE, pc::FileHandle{0}, pc::FileHandle{7}, pc::FileHandle{99}}) {
        EXPECT_EQ(dos.read(h, buffer, 4), 0);
        EXPECT_EQ(dos.write(h, buffer, 4), 0);
        EXPECT_EQ(dos.seek(h, 0), -1);
        EXPECT_EQ(dos.length(h), -1);
        EXPECT_FALSE(dos.close(h));
    }
    // The buffer is unchanged, so no read wrote into it.
    EXPECT_EQ(std::string(buffer, 4), "keep");
    EXPECT_EQ(dos.open("c:\\missing.txt", pc::OpenMode::read), pc::INVALID_HANDLE);
    // "q:" is no drive, so nothing can be created on it.
    EXPECT_EQ(dos.create("q:\\nowhere.txt"), pc::INVALID_HANDLE);
}

// 15 handles can be open at once and the sixteenth open is refused. Closing one frees a slot for
// the next open.
TEST(DosFiles, RunOutOfHandlesLikeDos) {
    rig::Rig rig(rig::Drive::empty);
    rig.write_file("c/f", "x");
    auto& dos = rig.pc.dos();
    std::vector<pc::FileHandle> open;
    for (int i = 0; i < 15; ++i) open.push_back(dos.open("c:\\f", pc::OpenMode::read));
    EXPECT_EQ(dos.open("c:\\f", pc::OpenMode::read), pc::INVALID_HANDLE);
    dos.close(open.back());
    EXPECT_NE(dos.open("c:\\f", pc::OpenMode::read), pc::INVALID_HANDLE);
}

// Three handles are opened on one file. A lock holder with pid 0 means that no lock is held.
TEST(DosFiles, LocksGiveUpInsteadOfWaitingAndARefusedRaiseKeepsTheSharedLock) {
    rig::Rig rig(rig::Drive::empty);
    rig.write_file("c/d.ndx", "x");
    auto& dos = rig.pc.dos();
    pc::FileHandle a = dos.open("c:\\d.ndx", pc::OpenMode::read);
    pc::FileHandle b = dos.open("c:\\d.ndx", pc::OpenMode::read);
    pc::FileHandle c = dos.open("c:\\d.ndx", pc::OpenMode::read);
    EXPECT_EQ(dos.lock_holder(b).pid, 0);

    ASSERT_TRUE(dos.lock(a, pc::LockMode::exclusive));
    // While a holds the exclusive lock, a shared request is refused at once rather than waited on,
    // and b stays unlocked.
    EXPECT_FALSE(dos.lock(b, pc::LockMode::shared));
    EXPECT_EQ(dos.lock_mode(b), pc::LockMode::none);
    pc::LockHolder holder = dos.lock_holder(b);  // another handle of this process
    EXPECT_EQ(holder.pid, getpid());
    EXPECT_EQ(holder.name, "pc_tests");

    dos.unlock(a);
    ASSERT_TRUE(dos.lock(a, pc::LockMode::shared));
    ASSERT_TRUE(dos.lock(b, pc::LockMode::shared));
    // Raising a to exclusive fails while b also shares, and the refusal leaves a's shared lock in
    // place. Once b unlocks, c is still refused because a shares, while a itself, now the only
    // holder, can raise its lock.
    EXPECT_FALSE(dos.lock(a, pc::LockMode::exclusive));  // b reads
    EXPECT_EQ(dos.lock_mode(a), pc::LockMode::shared);
    dos.unlock(b);
    EXPECT_FALSE(dos.lock(c, pc::LockMode::exclusive));  // a still reads
    EXPECT_TRUE(dos.lock(a, pc::LockMode::exclusive));
    EXPECT_FALSE(dos.lock(pc::INVALID_HANDLE, pc::LockMode::shared));
}
