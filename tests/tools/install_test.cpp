// install copies the delivered files but never replaces the user's settings, hot
// keys or dictionaries unless forced.
#include <gtest/gtest.h>

#include "dictionary_reader.h"
#include "install_files.h"
#include "temp_folder.h"

using namespace import_test;

TEST(Install, KeepsTheUsersFilesUnlessForced) {
    TempFolder dist, target;
    for (const char* name : {"dravimol.ini", "dravimol.kys", "dravimol.msg", "engspa.ndx", "engspa.sfx", "engspa.rec",
                             "engspa.sbs", "daneng.ndx", "dravimol.sbs"})
        dist.write(name, std::string("new ") + name);
    target.write("DRAVIMOL.INI", "my settings");
    target.write("dravimol.msg", "old messages");
    target.write("ENGSPA.NDX", "my words");  // the user's engspa: all four files stay
    target.write("dravimol.sbs", "old template");  // the program's, not the user's

    auto result = dravimol_dict::install_files(dist.str(), target.str(), false);
    EXPECT_EQ(slurp(target.path() / "DRAVIMOL.INI"), "my settings");
    EXPECT_EQ(slurp(target.path() / "ENGSPA.NDX"), "my words");
    EXPECT_FALSE(std::filesystem::exists(target.path() / "engspa.sfx"));
    EXPECT_EQ(slurp(target.path() / "dravimol.msg"), "new dravimol.msg");
    EXPECT_EQ(slurp(target.path() / "daneng.ndx"), "new daneng.ndx");
    EXPECT_EQ(slurp(target.path() / "dravimol.sbs"), "new dravimol.sbs");
    EXPECT_EQ(result.kept, (std::vector<std::string>{"dravimol.ini", "engspa.ndx", "engspa.rec", "engspa.sbs", "engspa.sfx"}));

    dravimol_dict::install_files(dist.str(), target.str(), true);
    EXPECT_EQ(slurp(target.path() / "DRAVIMOL.INI"), "new dravimol.ini");
    EXPECT_EQ(slurp(target.path() / "ENGSPA.NDX"), "new engspa.ndx");
    EXPECT_EQ(target.file_count(), 9);  // replaced under the user's names, nothing left over
}
