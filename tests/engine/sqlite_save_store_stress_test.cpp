// The store when the machine works against it: a second copy of the game on the same
// folder, a folder that cannot be written, a disk that fills up, a WAL left by a crash.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/save_store_backend.h"
#include "engine/sqlite_save_store.h"
#include "level/save_keys.h"
#include "platform/device/save_store.h"
#include "tests/kit/log_capture.h"
#include "tests/kit/temp_dir.h"

namespace rc {
namespace {

namespace fs = std::filesystem;
using test::LogCapture;
using test::TempDir;

long errorLines(const LogCapture& log) {
    return std::count_if(log.lines().begin(), log.lines().end(),
                         [](const auto& line) { return line.level == log::Level::Error; });
}

// Matches part of a line, so the tests do not depend on the paths or the wording around it.
bool logSays(const LogCapture& log, std::string_view text) {
    return std::any_of(log.lines().begin(), log.lines().end(),
                       [&](const auto& line) { return line.text.find(text) != std::string::npos; });
}

// A folder whose writes stop fitting after a few pages: a small tmpfs where this process may
// mount one, else a limit on the size of any file this process writes.
class CrampedFolder {
public:
    CrampedFolder() : path_(dir_.path() / "data") {
        fs::create_directory(path_);
        // Mounting needs privileges, so failure here is expected for an ordinary user and selects
        // the file size limit below.
        mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", 0, "size=96k") == 0;
        if (mounted_) return;
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
        // process. Only the soft limit is lowered, to 96 KiB; the hard one stays, so the
        // destructor may raise the soft limit again.
        const rlimit cramped{96 * 1024, saved_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &cramped);
    }
    ~CrampedFolder() {
        // This body runs before dir_ is destroyed, so the mount is gone before the temporary
        // folder is.
        if (mounted_) {
            ::umount(path_.c_str());
            return;
        }
        ::setrlimit(RLIMIT_FSIZE, &saved_);
    }
    const fs::path& path() const { return path_; }

private:
    // path_ is initialised from dir_, so dir_ has to be declared first.
    TempDir dir_;
    fs::path path_;
    bool mounted_ = false;
    rlimit saved_{};
};

TEST(SaveStoreStress, ASecondCopyOnTheSameFolderPlaysWithoutSavingAndLosesNothing) {
    TempDir dir;
    const fs::path file = dir.path() / "save.db";
    SqliteSaveStore first(file);
    first.setInt(keys::TotalCoins, 300);
    {
        LogCapture log;
        SqliteSaveStore second(file);
        ASSERT_EQ(errorLines(log), 1);
        EXPECT_TRUE(logSays(log, "another copy of the game is using its folder"));
        EXPECT_EQ(second.getInt(keys::TotalCoins), 300) << "the second copy sees the save";
        // The second copy keeps this value in memory for itself.
        second.setInt(keys::TotalCoins, 600);
        EXPECT_EQ(second.getInt(keys::TotalCoins), 600);
        first.setInt(keys::TotalCoins, 600);
        EXPECT_EQ(errorLines(log), 1) << "the second copy's writes are not errors each";
    }
    // The second copy has closed by now; its closing must not cost the first one its ability to
    // write.
    first.setInt(keys::Diamonds, 4);
    // first is still open, so these temporaries are further second copies, reading what first has
    // put in the file.
    EXPECT_EQ(SqliteSaveStore(file).getInt(keys::TotalCoins), 600);
    EXPECT_EQ(SqliteSaveStore(file).getInt(keys::Diamonds), 4);
}

TEST(SaveStoreStress, AFolderThatCannotBeWrittenStillLoadsTheSave) {
    TempDir dir;
    const fs::path folder = dir.path() / "data";
    fs::create_directory(folder);
    const bool mounted = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=1m") == 0;
    // Permission bits do not hold root back, so the fallback through permissions proves something
    // only for an ordinary user.
    if (!mounted && ::geteuid() == 0) GTEST_SKIP() << "root can write anywhere it cannot mount";
    const fs::path file = folder / "save.db";
    // The temporary closes the file at the semicolon. A remount as read-only would be refused
    // while a file there is open for writing.
    SqliteSaveStore(file).setInt(keys::TotalCoins, 250);
    if (mounted)
        ASSERT_EQ(::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    else
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    {
        LogCapture log;
        SqliteSaveStore store(file);
        EXPECT_EQ(store.getInt(keys::TotalCoins), 250);
        // Accepted for the run only: the file still holds 250 when it is opened again below.
        store.setInt(keys::TotalCoins, 500);
        EXPECT_EQ(store.getInt(keys::TotalCoins), 500);
        ASSERT_EQ(errorLines(log), 1);
        EXPECT_TRUE(logSays(log, "cannot be written"));
        EXPECT_TRUE(logSays(log, "the save is loaded"));
    }
    if (mounted) {
        // This temporary is closed before the unmount, which fails while files are open.
        EXPECT_EQ(SqliteSaveStore(file).getInt(keys::TotalCoins), 250);
        ::umount(folder.c_str());
        return;
    }
    // Write permission is needed again so that the folder's entries can be removed.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(SqliteSaveStore(file).getInt(keys::TotalCoins), 250);
}

TEST(SaveStoreStress, AFullDiskKeepsTheFileWholeAndSaysSoOnce) {
    // Declared before the stores, so it is destroyed after them and no open file blocks its
    // unmount.
    CrampedFolder folder;
    const fs::path file = folder.path() / "save.db";
    LogCapture log;
    {
        SqliteSaveStore store(file);
        // Written while there is still room, so 100 is the value the file must hold at the end.
        store.setInt(keys::TotalCoins, 100);
        int written = 0;
        // 200 strings of 2000 bytes come to 400,000 bytes, far beyond 96 KiB, so the first error
        // has to end this loop long before the bound does.
        for (; written < 200 && errorLines(log) == 0; ++written)
            store.setString("filler" + std::to_string(written), std::string(2000, 'x'));
        ASSERT_GT(errorLines(log), 0) << "the disk never filled";
        for (int i = 0; i < 20; ++i) store.setString("more" + std::to_string(i), "y");
        EXPECT_EQ(errorLines(log), 1) << "one line however many writes fail";

        // A level's completion, stars and coins, when the disk is full: none of them in the file.
        store.beginGroup();
        store.setInt("Level1", 1);
        store.setInt("Level1Stars", 3);
        store.setInt(keys::TotalCoins, 400);
        store.endGroup();
        EXPECT_EQ(store.getInt(keys::TotalCoins), 400) << "the run goes on with the values";
    }
    const SqliteSaveStore reopened(file);
    // The group's 400 is missing together with both level keys: a group that fails leaves nothing
    // of itself in the file, not even an update of a key already there.
    EXPECT_EQ(reopened.getInt(keys::TotalCoins), 100);
    EXPECT_FALSE(reopened.hasKey("Level1"));
    EXPECT_FALSE(reopened.hasKey("Level1Stars"));
}

TEST(SaveStoreStress, AGroupThatFitsReachesTheFileWhole) {
    TempDir dir;
    const fs::path file = dir.path() / "save.db";
    installSaveStore(std::make_unique<SqliteSaveStore>(file));
    {
        // The group lasts as long as this object, so it needs a name; an unnamed temporary would
        // end it on the same line.
        const SaveStore::WriteGroup together;
        SaveStore::setInt("Level2", 1);
        {
            const SaveStore::WriteGroup nested;
            SaveStore::setInt("Level2Stars", 2);
        }
        // The inner group has ended but the outer has not. A separate store on the file must not
        // see the write yet, so ending a nested group commits nothing by itself.
        EXPECT_FALSE(SqliteSaveStore(file).hasKey("Level2Stars")) << "not before the outer end";
        SaveStore::setInt(keys::TotalCoins, 200);
    }
    // Destroys the installed store, so the values below come from the file and not from its
    // memory.
    installSaveStore(nullptr);
    const SqliteSaveStore reopened(file);
    EXPECT_EQ(reopened.getInt("Level2"), 1);
    EXPECT_EQ(reopened.getInt("Level2Stars"), 2);
    EXPECT_EQ(reopened.getInt(keys::TotalCoins), 200);
}

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A WAL of another save, left beside ours as a crash would leave our own.
void leaveForeignWal(const fs::path& file, int coins) {
    const fs::path other = file.parent_path() / "other.db";
    SqliteSaveStore foreign(other);
    foreign.setInt(keys::TotalCoins, coins);
    // Copied while foreign is still open, because SQLite folds the WAL into the database and
    // deletes it when the last connection closes.
    fs::copy_file(other.string() + "-wal", file.string() + "-wal",
                  fs::copy_options::overwrite_existing);
}

std::vector<fs::path> copiesBeside(const fs::path& file) {
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        const std::string name = entry.path().filename().string();
        // Leaves out the WAL that is copied along with each database, so every saved state counts
        // once.
        if (name.starts_with("save.db.before-wal-") && !name.ends_with("-wal"))
            copies.push_back(entry.path());
    }
    return copies;
}

// SQLite cannot tell whose WAL lies beside a file; whatever it folds in, the state before is
// kept aside first, the newest few copies only.
TEST(SaveStoreStress, ALeftoverWalIsAdoptedOnlyAfterACopyOfTheOldState) {
    TempDir dir;
    const fs::path file = dir.path() / "save.db";
    SqliteSaveStore(file).setInt(keys::TotalCoins, 700);
    // The store above has closed, so its whole state is in the main file and these bytes are all
    // there is to compare.
    const std::string before = bytesOf(file);
    leaveForeignWal(file, 1);
    {
        LogCapture log;
        const SqliteSaveStore store(file);
        EXPECT_TRUE(logSays(log, "copied both to"));
    }
    ASSERT_EQ(copiesBeside(file).size(), 1u);
    EXPECT_EQ(bytesOf(copiesBeside(file).front()), before) << "the old state, byte for byte";
    // These four rounds and the one before make five copies, of which three may remain.
    for (int round = 2; round <= 5; ++round) {
        leaveForeignWal(file, round);
        const SqliteSaveStore store(file);
    }
    EXPECT_EQ(copiesBeside(file).size(), 3u);
}

}  // namespace
}  // namespace rc
