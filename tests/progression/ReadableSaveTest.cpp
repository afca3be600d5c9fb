// A save file that can be read but not written, because the disk is full or its table is a
// view: the game plays with the stored values, saves wait in memory with one line saying why,
// land once they can, and the last line names what kept out the ones that never could.

#include "SavedProgressFixture.h"
#include "support/SaveFile.h"
#include "support/SmallDisk.h"

#include <sqlite3.h>

namespace progression_test {
namespace {

enum class Kind { FullDisk, View };

struct Unwritable {
    const char* name;
    Kind kind;
    bool fromTheStart; ///< already so when the game opens the file, else it turns so in play
    bool roomMade;     ///< room is made on the disk before the last save
    const char* cause; ///< what the lines say kept the saves out
    friend void PrintTo(const Unwritable& row, std::ostream* os) { *os << row.name; }
};

class ReadableButUnwritable : public SavedProgress,
                              public ::testing::WithParamInterface<Unwritable> {
  protected:
    void SetUp() override {
        SavedProgress::SetUp();
        if (GetParam().kind == Kind::FullDisk) {
            disk = std::make_unique<smalldisk::SmallDisk>(folder.path(), 320 << 10);
            if (!disk->mounted()) GTEST_SKIP() << "no small disk here: " << disk->why();
        }
    }
    void TearDown() override {
        SavedProgress::TearDown();
        disk.reset();
    }

    /// Chapter 3 and two hints, saved earlier through the game's own store or, for a view,
    /// kept in another table that the view shows under the game's name.
    void SaveEarlier() {
        if (GetParam().kind == Kind::FullDisk) {
            ASSERT_TRUE(savefile::PrepareSaveFile(folder.path().string(), 3, 2).empty());
            return;
        }
        Sql("CREATE TABLE kept (key TEXT, value INTEGER); INSERT INTO kept VALUES ('" +
            std::string(Persistence::babOpenedKey) + "', 3), ('" + Persistence::bantuanKey +
            "', 2); CREATE VIEW saved_values AS SELECT key, value FROM kept");
    }
    void TurnUnwritable() {
        if (disk) disk->Fill();
    }
    std::string AllLines() const {
        std::string all;
        for (const std::string& line : storeLog)
            all += line + "\n";
        return all;
    }

    std::unique_ptr<smalldisk::SmallDisk> disk;
};

TEST_P(ReadableButUnwritable, IsPlayedWithAndSavesWaitUntilTheyCanLandOrTheLastLineSaysWhy) {
    const Unwritable& row = GetParam();
    SaveEarlier();
    if (row.fromTheStart) TurnUnwritable();
    Launch();
    EXPECT_EQ(Persistence::babOpened.Value(), 3) << AllLines();
    EXPECT_EQ(Persistence::bantuan.Value(), 2) << "the stored values are played with";
    if (!row.fromTheStart) TurnUnwritable();

    Persistence::bantuan.SetValue(1);
    Persistence::babOpened.SetValue(4);
    Persistence::bantuan.SetValue(0);
    EXPECT_EQ(LinesWith(row.cause), 1) << "one line says why the saves wait\n" << AllLines();
    if (row.roomMade) {
        disk->Free();
        Persistence::bantuan.SetValue(3); // a watched video refills the stock
    }
    Quit();

    EXPECT_EQ(LinesWith("another program"), 0) << AllLines();
    if (row.roomMade) {
        EXPECT_EQ(LinesWith(row.cause), 1) << AllLines();
        EXPECT_EQ(OnDisk(), std::pair(4, 3)) << "every save waited for landed\n" << AllLines();
        return;
    }
    ASSERT_FALSE(storeLog.empty());
    EXPECT_NE(storeLog.back().find(row.cause), std::string::npos)
        << "the last line names the cause\n"
        << AllLines();
    EXPECT_NE(storeLog.back().find("\"Persistence/bantuan\""), std::string::npos) << AllLines();
    if (disk) disk->Free();
    EXPECT_EQ(OnDisk(), std::pair(3, 2)) << "the stored values are as they were";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ReadableButUnwritable,
    ::testing::Values(Unwritable{"DiskFullFromTheStart", Kind::FullDisk, true, true, "full"},
                      Unwritable{"DiskFillsDuringPlay", Kind::FullDisk, false, true, "full"},
                      Unwritable{"DiskStaysFull", Kind::FullDisk, true, false, "full"},
                      Unwritable{"DiskFillsAndStaysFull", Kind::FullDisk, false, false, "full"},
                      Unwritable{"TableIsAView", Kind::View, true, false, "view"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace progression_test
