/*
 * Checks the SQLite-backed save store on real files: absent and mistyped keys, values that must
 * survive reopening, rows and files it cannot use, and writes cut short by SIGKILL. Tests of
 * lasting values write in an inner scope, so that the store closes, and then open the same file
 * again. Damage is done behind the store's back with raw bytes or a separate SQLite connection,
 * and judged by what the store returns, what it logs and which files lie beside the save. The
 * crash test adds a forked spawner whose writers acknowledge each write through a pipe until they
 * are killed.
 */
#include "engine/sqlite_save_store.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "level/save_keys.h"
#include "tests/kit/log_capture.h"
#include "tests/kit/temp_dir.h"

namespace rc {
namespace {

namespace fs = std::filesystem;
using test::LogCapture;
using test::TempDir;
using Value = std::variant<std::int32_t, float, std::string>;

fs::path storeIn(const TempDir& dir) {
    return dir.path() / "save.db";
}

// `prefix` followed by `number`; appending keeps GCC 12's -Wrestrict false alarm away.
std::string numbered(std::string_view prefix, long number) {
    std::string text(prefix);
    text += std::to_string(number);
    return text;
}

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Picks the setter by the type the variant holds, so the tables below can mix types. The literal's
// type matters: 7.0f and std::int32_t{7} are stored differently.
void write(SqliteSaveStore& store, std::string_view key, const Value& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) return store.setInt(key, *number);
    if (const auto* real = std::get_if<float>(&value)) return store.setFloat(key, *real);
    store.setString(key, std::get<std::string>(value));
}

// A fallback of the type `like` holds that no test stores.
Value fallbackLike(const Value& like) {
    if (std::holds_alternative<std::int32_t>(like)) return std::int32_t{-77};
    if (std::holds_alternative<float>(like)) return -77.0f;
    return std::string("fallback");
}

// Reads `key` as the type `like` holds, passing fallbackLike(like).
Value read(const SqliteSaveStore& store, std::string_view key, const Value& like) {
    const Value fallback = fallbackLike(like);
    // The fallback has the same type as `like`, so testing it is enough to choose the getter. The
    // value in `like` is never used.
    if (const auto* number = std::get_if<std::int32_t>(&fallback)) {
        return store.getInt(key, *number);
    }
    if (const auto* real = std::get_if<float>(&fallback)) return store.getFloat(key, *real);
    return store.getString(key, std::get<std::string>(fallback));
}

// Runs SQL on the file with a connection of its own.
void executeRaw(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // sqlite3_open creates the file when it is missing, which the cases that build a foreign
    // database rely on. A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
        << (message ? message : "");
    // message stays null when the SQL succeeds, and sqlite3_free accepts null.
    sqlite3_free(message);
    sqlite3_close(db);
}

std::string integrityOf(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot open";
    // Opened without the create flag, so a missing file gives \"cannot open\" and not the verdict
    // on a new, empty database.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, "PRAGMA integrity_check",
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) = values[0] ? values[0] : "";
                // A non-zero result stops after the first row, which is \"ok\" for a whole
                // database and the first problem found otherwise.
                return 1;
            },
            &verdict, nullptr);
    }
    sqlite3_close(db);
    return verdict;
}

// -- Fresh installation -----------------------------------------------------------------

TEST(SqliteSaveStoreFresh, ReadsEveryKindOfKeyAsZeroOrEmpty) {
    for (const char* path : {":memory:", "file"}) {
        SCOPED_TRACE(path);
        TempDir dir;
        // \"file\" is only a marker, replaced by a path in the temporary folder; \":memory:\" goes
        // to SQLite as it is and never touches the disk.
        const SqliteSaveStore store(std::string(path) == "file" ? storeIn(dir) : path);
        for (const std::string& key :
             {std::string(keys::TotalCoins), std::string(keys::Diamonds),
              std::string(keys::SelectedGun), std::string(keys::FirstTime),
              std::string(keys::Claimed), keys::levelScene(12), keys::sceneStars("Level12"),
              keys::gun(0), keys::flare(1), keys::levelFail(7)}) {
            EXPECT_EQ(store.getInt(key), 0) << key;
        }
        EXPECT_EQ(store.getFloat(keys::Ctime), 0.0f);
        EXPECT_EQ(store.getString(keys::LevelName), "");
        EXPECT_EQ(store.getString(keys::TimeAtLeave), "");
    }
}

TEST(SqliteSaveStoreFresh, AbsentKeysYieldTheReadersFallback) {
    const SqliteSaveStore store(":memory:");
    EXPECT_EQ(store.getInt(keys::weeklyReward, 9), 9);
    EXPECT_EQ(store.getFloat(keys::Ctime, 2.5f), 2.5f);
    EXPECT_EQ(store.getString(keys::TimeAtLeave, "now"), "now");
}

// -- Presence ---------------------------------------------------------------------------

TEST(SqliteSaveStorePresence, AStoredZeroIsPresentAndAnAbsentKeyIsNot) {
    const std::string presenceKeys[] = {std::string(keys::Character), std::string(keys::Day),
                                        keys::flare(1), keys::flareBtnLock(1),
                                        keys::flareBtnThreeLock(1)};
    TempDir dir;
    {
        SqliteSaveStore store(storeIn(dir));
        for (const std::string& key : presenceKeys) {
            EXPECT_FALSE(store.hasKey(key)) << key;
            // The fallback 5 tells the two states apart: an absent key gives 5 here, and after a 0
            // is stored the same call gives 0.
            EXPECT_EQ(store.getInt(key, 5), 5) << key;
        }
        for (const std::string& key : presenceKeys) store.setInt(key, 0);
    }
    // The writing store has closed by now, so presence is read from the file and not from what
    // that store remembered.
    const SqliteSaveStore reopened(storeIn(dir));
    for (const std::string& key : presenceKeys) {
        EXPECT_TRUE(reopened.hasKey(key)) << key;
        EXPECT_EQ(reopened.getInt(key, 5), 0) << key;
    }
}

TEST(SqliteSaveStorePresence, KeysAreCaseSensitive) {
    TempDir dir;
    {
        SqliteSaveStore store(storeIn(dir));
        store.setInt("Day", 3);
        store.setInt("day", 4);
    }
    const SqliteSaveStore store(storeIn(dir));
    EXPECT_EQ(store.getInt("Day"), 3);
    EXPECT_EQ(store.getInt("day"), 4);
    // The third spelling was never written, so neither of the two stored keys may answer for it.
    EXPECT_FALSE(store.hasKey("DAY"));
}

// -- Types ------------------------------------------------------------------------------

struct TypeMismatch {
    const char* name;
    Value stored;
    // Only the type counts; the value is never compared.
    Value readAs;
};

TEST(SqliteSaveStoreTypes, AValueReadAsAnotherTypeReadsAsAbsent) {
    const TypeMismatch cases[] = {
        {"int as float", std::int32_t{7}, 0.0f},
        {"int as text", std::int32_t{7}, std::string()},
        {"float as int", 7.0f, std::int32_t{0}},
        {"float as text", 7.0f, std::string()},
        {"text as int", std::string("7"), std::int32_t{0}},
        {"text as float", std::string("7"), 0.0f},
    };
    TempDir dir;
    {
        SqliteSaveStore store(storeIn(dir));
        for (const TypeMismatch& c : cases) write(store, c.name, c.stored);
    }
    const SqliteSaveStore reopened(storeIn(dir));
    for (const TypeMismatch& c : cases) {
        SCOPED_TRACE(c.name);
        // The key counts as present even though a read as another type finds nothing.
        EXPECT_TRUE(reopened.hasKey(c.name));
        // For \"text as int\" the stored \"7\" is not converted: getInt gives back the fallback
        // -77, neither 7 nor 0.
        EXPECT_EQ(read(reopened, c.name, c.readAs), fallbackLike(c.readAs));
        EXPECT_EQ(read(reopened, c.name, c.stored), c.stored);
    }
}

TEST(SqliteSaveStoreTypes, AWriteOfAnotherTypeReplacesTheValueWithAWarning) {
    TempDir dir;
    {
        SqliteSaveStore store(storeIn(dir));
        // Puts an int under a key that is then written as a float, so the next write has to change
        // the stored type.
        store.setInt(keys::Ctime, 12);
        LogCapture log;
        store.setFloat(keys::Ctime, 30.5f);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, log::Level::Warning);
        EXPECT_NE(log.lines()[0].text.find("\"Ctime\""), std::string::npos);
        store.setFloat(keys::Ctime, 31.5f);
        EXPECT_EQ(log.lines().size(), 1u) << "a write of the same type is no news";
    }
    const SqliteSaveStore reopened(storeIn(dir));
    EXPECT_EQ(reopened.getFloat(keys::Ctime), 31.5f);
    // The int is gone, not kept beside the float: reading it gives the fallback.
    EXPECT_EQ(reopened.getInt(keys::Ctime, -1), -1);
}

// -- Durable values ---------------------------------------------------------------------

TEST(SqliteSaveStoreValues, SurviveReopening) {
    // Explicit lengths keep the NULs in: \"a\\0b\" is 3 bytes, and the last key is 14 characters
    // plus a NUL, hence 15. Handling either as a C string would cut it short.
    const std::pair<std::string, Value> cases[] = {
        {"int max", std::numeric_limits<std::int32_t>::max()},
        {"int min", std::numeric_limits<std::int32_t>::min()},
        {"int zero", std::int32_t{0}},
        {"float", 86399.5f},
        {"text", std::string("Level12")},
        {"empty text", std::string()},
        {"date-time text", std::string("638712345678901234")},
        {"unicode text", std::string("Ünïcødé ✓ 关卡")},
        {"text with a NUL", std::string("a\0b", 3)},
        {"long text", std::string(100'000, 'x')},
        {"", std::string("an empty key")},
        {std::string("key with a NUL\0", 15), std::int32_t{15}},
    };
    TempDir dir;
    {
        SqliteSaveStore store(storeIn(dir));
        for (const auto& [key, value] : cases) write(store, key, value);
    }
    const SqliteSaveStore reopened(storeIn(dir));
    // A lost value would show up as the fallback, which differs from every value in the table.
    for (const auto& [key, value] : cases) EXPECT_EQ(read(reopened, key, value), value) << key;
}

TEST(SqliteSaveStoreValues, TheLastWriteWinsInTheRunAndAfterReopening) {
    TempDir dir;
    {
        SqliteSaveStore store(storeIn(dir));
        for (std::int32_t coins = 0; coins <= 50; coins += 5) store.setInt(keys::TotalCoins, coins);
        EXPECT_EQ(store.getInt(keys::TotalCoins), 50);
    }
    EXPECT_EQ(SqliteSaveStore(storeIn(dir)).getInt(keys::TotalCoins), 50);
}

TEST(SqliteSaveStoreValues, FloatsRoundTripBitForBit) {
    const float cases[] = {
        0.0f,
        -0.0f,
        0.1f,
        1.0f / 3.0f,
        -123456.789f,
        86399.99f,
        std::numeric_limits<float>::min(),
        std::numeric_limits<float>::denorm_min(),
        -std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::max(),
        std::numeric_limits<float>::lowest(),
        std::numeric_limits<float>::epsilon(),
        std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(),
    };
    TempDir dir;
    {
        SqliteSaveStore store(storeIn(dir));
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            store.setFloat(numbered("f", static_cast<long>(i)), cases[i]);
        }
        // SQLite stores a bound NaN as NULL, so NaN cannot travel like other floats. It is kept
        // out of the table because only its being NaN is promised, not its bits.
        store.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    }
    const SqliteSaveStore reopened(storeIn(dir));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The fallback 1.0f is not among the cases, so a lost zero cannot pass as a stored one.
        const float back = reopened.getFloat(numbered("f", static_cast<long>(i)), 1.0f);
        // Compares bits because 0.0f == -0.0f is true, which would let a lost sign go unnoticed.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(cases[i]))
            << cases[i];
    }
    EXPECT_TRUE(std::isnan(reopened.getFloat("nan")));
}

TEST(SqliteSaveStoreValues, RowsThatDoNotFitTheirTypeAreSkippedWithOneWarning) {
    TempDir dir;
    {
        SqliteSaveStore store(storeIn(dir));
        // Creates the table that the raw insert needs, and gives a sound row that must outlive the
        // bad ones.
        store.setInt("good", 1);
    }
    // 4294967296 is 2 to the power 32, beyond a 32-bit int, and 1e300 is far above the largest
    // float, about 3.4e38. The other rows hold a value of another storage class than their type
    // column names.
    executeRaw(storeIn(dir),
               "INSERT INTO save_store VALUES"
               " ('too big', 'int', 4294967296), ('text int', 'int', 'seven'),"
               " ('blob text', 'text', x'00ff'), ('huge float', 'float', 1e300),"
               " ('text float', 'float', 'x')");
    LogCapture log;
    const SqliteSaveStore store(storeIn(dir));
    EXPECT_EQ(store.getInt("good"), 1);
    for (const char* key : {"too big", "text int", "blob text", "huge float", "text float"}) {
        EXPECT_FALSE(store.hasKey(key)) << key;
    }
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("ignored 5 rows"), std::string::npos) << log.lines()[0].text;
}

// SQLite's integrity check reports a row that breaks the table's CHECK; that row alone goes.
TEST(SqliteSaveStoreValues, ARowOfATypeTheGameNeverWritesIsSkippedNotTheWholeSave) {
    TempDir dir;
    SqliteSaveStore(storeIn(dir)).setInt(keys::TotalCoins, 9);
    executeRaw(storeIn(dir),
               "PRAGMA ignore_check_constraints = 1;"
               " INSERT INTO save_store VALUES ('persistent', 'bool', 1)");
    LogCapture log;
    const SqliteSaveStore store(storeIn(dir));
    EXPECT_EQ(store.getInt(keys::TotalCoins), 9);
    EXPECT_FALSE(store.hasKey("persistent"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, log::Level::Warning);
    EXPECT_NE(log.lines()[0].text.find("ignored 1 rows"), std::string::npos);
    // No file with \"corrupt\" in its name means that the save was kept in place and not moved
    // aside.
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos);
}

TEST(SqliteSaveStoreValues, AFailedWriteIsLoggedAndHoldsForTheRunOnly) {
    TempDir dir;
    SqliteSaveStore store(storeIn(dir));
    store.setInt(keys::Diamonds, 1);

    // Another connection holding the write lock makes the store's write fail.
    sqlite3* blocker = nullptr;
    ASSERT_EQ(sqlite3_open(storeIn(dir).c_str(), &blocker), SQLITE_OK);
    // IMMEDIATE takes the write lock at once; a plain BEGIN would take it only at its first write,
    // and the store's write would go through.
    ASSERT_EQ(sqlite3_exec(blocker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        store.setInt(keys::Diamonds, 2);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, log::Level::Error);
        EXPECT_NE(log.lines()[0].text.find("\"Diamonds\""), std::string::npos);
    }
    // The running game sees 2, while the file, read below after the lock is gone, still holds 1.
    EXPECT_EQ(store.getInt(keys::Diamonds), 2);
    sqlite3_exec(blocker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(blocker);

    EXPECT_EQ(SqliteSaveStore(storeIn(dir)).getInt(keys::Diamonds), 1);
    // One failed write must not stop later ones: with the lock released this value reaches the
    // file.
    store.setInt(keys::TotalCoins, 3);
    EXPECT_EQ(SqliteSaveStore(storeIn(dir)).getInt(keys::TotalCoins), 3);
}

// -- Unusable files ---------------------------------------------------------------------

void fillStore(const fs::path& file) {
    // 300 values of 100 bytes are over 30,000 bytes, so the file spans several pages and damage
    // beyond its start hits real content. The store closes on return, leaving the data in the main
    // file for the callers to cut up.
    SqliteSaveStore store(file);
    for (int i = 0; i < 300; ++i) store.setString(numbered("k", i), std::string(100, 'v'));
}

struct CorruptStore {
    const char* name;
    // Puts an unusable file at the given path, together with its side files where the case has
    // them.
    std::function<void(const fs::path& file)> make;
};

// Names the case in CTest's listing instead of dumping its bytes.
void PrintTo(const CorruptStore& store, std::ostream* out) {
    *out << store.name;
}

// Not all of these are damaged. SQLite itself takes an empty file for a new database and opens the
// two schema cases without complaint, so the store has to recognise them by its own checks.
const CorruptStore CorruptStores[] = {
    {"garbage", [](const fs::path& file) { writeBytes(file, std::string(4096, 'G')); }},
    {"empty_file", [](const fs::path& file) { writeBytes(file, ""); }},
    {"truncated",
     [](const fs::path& file) {
         fillStore(file);
         const std::string bytes = readBytes(file);
         // Keeps the header but drops the second half of the pages the header counts.
         writeBytes(file, std::string_view(bytes).substr(0, bytes.size() / 2));
     }},
    {"scribbled_page",
     [](const fs::path& file) {
         fillStore(file);
         std::string bytes = readBytes(file);
         // With SQLite's default page size of 4096 this overwrites the second page and leaves the
         // first, with the file header, intact.
         bytes.replace(4096, 4096, std::string(4096, 'Z'));
         writeBytes(file, bytes);
     }},
    {"other_schema",
     [](const fs::path& file) {
         executeRaw(file, "CREATE TABLE players (name TEXT, score INTEGER)");
     }},
    {"other_columns",
     [](const fs::path& file) {
         // The table has the right name but lacks the type column, so a check by name alone would
         // accept it.
         executeRaw(file, "CREATE TABLE save_store (key TEXT PRIMARY KEY, value)");
     }},
    {"truncated_with_wal",
     [](const fs::path& file) {
         fillStore(file);
         const std::string bytes = readBytes(file);
         writeBytes(file, std::string_view(bytes).substr(0, bytes.size() / 2));
         writeBytes(file.string() + "-wal", "left-over wal");
     }},
    {"garbage_with_wal_and_shm",
     [](const fs::path& file) {
         writeBytes(file, "not a database at all");
         writeBytes(file.string() + "-wal", "left-over wal");
         writeBytes(file.string() + "-shm", "left-over shm");
     }},
};

// The files a store at `file` consists of, by suffix, with their bytes.
std::map<std::string, std::string> storeFiles(const fs::path& file) {
    std::map<std::string, std::string> files;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const fs::path path = file.string() + suffix;
        // A file that does not exist gets no entry, so the map tells an absent file from an empty
        // one.
        if (fs::exists(path)) files[suffix] = readBytes(path);
    }
    return files;
}

// Whether every file of `original` is among `kept`, byte for byte. SQLite may add a -shm
// index of its own while it looks at a file; that is no loss.
bool keepsEvery(const std::map<std::string, std::string>& kept,
                const std::map<std::string, std::string>& original) {
    // Looks only from `original` to `kept`; extra entries in `kept` are allowed.
    for (const auto& [suffix, bytes] : original) {
        if (!kept.contains(suffix) || kept.at(suffix) != bytes) return false;
    }
    return true;
}

bool allDigits(std::string_view text) {
    // Empty text is refused, so a name ending in a bare dash does not count as numbered.
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// save.db.corrupt-YYYYMMDD-HHMMSS, perhaps with -N after it.
bool isAsideName(std::string_view name) {
    constexpr std::string_view Prefix = "save.db.corrupt-";
    if (!name.starts_with(Prefix)) return false;
    name.remove_prefix(Prefix.size());
    // Eight digits, a dash and six digits make 15 characters. The length is tested first because
    // substr throws when its start lies beyond the end.
    if (name.size() < 15 || !allDigits(name.substr(0, 8)) || name[8] != '-' ||
        !allDigits(name.substr(9, 6))) {
        return false;
    }
    name.remove_prefix(15);
    // Accepts \"-2\" but not \"-wal\" or \"-shm\", so side files moved along with a database are
    // not counted as further databases.
    return name.empty() || (name.front() == '-' && allDigits(name.substr(1)));
}

std::vector<fs::path> asideFiles(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (isAsideName(entry.path().filename().string())) found.push_back(entry);
    }
    return found;
}

class SqliteSaveStoreCorrupt : public testing::TestWithParam<CorruptStore> {};

bool hasWal(const std::map<std::string, std::string>& files) {
    const auto wal = files.find("-wal");
    // An empty WAL holds nothing to lose, so only one with content beside an existing main file
    // counts.
    return files.contains("") && wal != files.end() && !wal->second.empty();
}

TEST_P(SqliteSaveStoreCorrupt, IsMovedAsideWithOneLineAndAFreshStoreStarts) {
    TempDir dir;
    const fs::path file = storeIn(dir);
    GetParam().make(file);
    // Taken before the store sees the files, because opening them may change or remove them.
    const auto original = storeFiles(file);
    {
        LogCapture log;
        SqliteSaveStore store(file);
        // A file with a WAL is copied before anything else, which says so at info level.
        ASSERT_EQ(log.lines().size(), hasWal(original) ? 2u : 1u);
        EXPECT_EQ(log.lines().back().level, log::Level::Error);
        EXPECT_NE(log.lines().back().text.find("moved it to"), std::string::npos)
            << log.lines().back().text;
        // k0 is among the keys fillStore writes; its absence shows that the new store took nothing
        // over from the bad file.
        EXPECT_FALSE(store.hasKey("k0"));
        store.setInt(keys::TotalCoins, 10);
    }
    const auto aside = asideFiles(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(keepsEvery(storeFiles(aside[0]), original));

    LogCapture log;
    EXPECT_EQ(SqliteSaveStore(file).getInt(keys::TotalCoins), 10);
    // The replacement must be an ordinary store: opening it again says nothing and finds the value
    // written after the move.
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(integrityOf(file), "ok");
}

TEST_P(SqliteSaveStoreCorrupt, ASecondBadFileNeverReplacesTheFirstOneMovedAside) {
    TempDir dir;
    const fs::path file = storeIn(dir);
    GetParam().make(file);
    const auto firstBytes = storeFiles(file);
    { const SqliteSaveStore first(file); }
    // Clears away the fresh store that the first opening made, so that the second bad file stands
    // alone under the same name.
    fs::remove(file);
    fs::remove(file.string() + "-wal");
    fs::remove(file.string() + "-shm");
    writeBytes(file, "second bad file");
    { const SqliteSaveStore second(file); }

    const auto aside = asideFiles(dir.path());
    // Both moves can fall within the same second and so ask for the same time stamp; two files
    // here mean that the second got a name of its own.
    ASSERT_EQ(aside.size(), 2u);
    const auto first = storeFiles(aside[0]);
    const auto second = storeFiles(aside[1]);
    const std::map<std::string, std::string> secondBytes = {{"", "second bad file"}};
    // Directory iteration has no fixed order, so either file may be the first one moved and both
    // pairings are accepted.
    EXPECT_TRUE((keepsEvery(first, firstBytes) && keepsEvery(second, secondBytes)) ||
                (keepsEvery(second, firstBytes) && keepsEvery(first, secondBytes)));
}

// These names become part of the test names, which cannot hold spaces; hence the underscores in
// the table above.
std::string corruptionName(const testing::TestParamInfo<CorruptStore>& test) {
    return test.param.name;
}

INSTANTIATE_TEST_SUITE_P(Files, SqliteSaveStoreCorrupt, testing::ValuesIn(CorruptStores),
                         corruptionName);

struct UnopenableStore {
    const char* name;
    // Prepares the obstacle inside `dir` and returns the path that the store is to open.
    std::function<fs::path(const fs::path& dir)> make;
};

TEST(SqliteSaveStoreUnopenable, RunsInMemoryAndLeavesTheFileSystemAlone) {
    const UnopenableStore cases[] = {
        {"folder in the way",
         [](const fs::path& dir) {
             fs::create_directory(dir / "save.db");
             return dir / "save.db";
         }},
        {"missing folder", [](const fs::path& dir) { return dir / "missing" / "save.db"; }},
    };
    for (const UnopenableStore& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = c.make(dir.path());
        // A default-made iterator is the end, so this counts the entries. The same count
        // afterwards shows that nothing was created, and that the folder in the way was not joined
        // by a copy.
        const auto before = std::distance(fs::directory_iterator(dir.path()), {});
        LogCapture log;
        SqliteSaveStore store(file);
        store.setInt(keys::TotalCoins, 4);
        // Without a usable file the store still has to serve reads of what it was given in this
        // run.
        EXPECT_EQ(store.getInt(keys::TotalCoins), 4);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, log::Level::Error);
        EXPECT_NE(log.lines()[0].text.find("cannot open"), std::string::npos);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), before);
    }
}

// -- Crash durability -------------------------------------------------------------------

constexpr std::string_view LatestKey = "latest";
// A new store now and then, so that kills also land while a file is first created.
constexpr int RoundsPerStore = 40;
// Only guards against a hang when a writer dies on its own; no test waits this long.
constexpr int StuckWriterMs = 20'000;

std::string crashKey(int round, std::int32_t write) {
    // crashKey(3, 17) is \"r3w17\". Keys differ between rounds, so a later writer on the same file
    // never overwrites what an earlier round acknowledged.
    return numbered(numbered("r", round) + "w", write);
}

fs::path crashStore(const fs::path& dir, int round) {
    // Integer division puts rounds 0 to 39 in store0, 40 to 79 in store1 and so on.
    return dir / numbered("store", round / RoundsPerStore) / "save.db";
}

// A read from a pipe may return fewer bytes than asked for, so this loops until the value is
// whole. It returns false on an error or once every writing end is closed. T has to be a plain
// type that can be copied as bytes.
template <typename T>
bool readAll(int fd, T& value) {
    auto* bytes = reinterpret_cast<char*>(&value);
    std::size_t got = 0;
    while (got < sizeof value) {
        const ssize_t n = ::read(fd, bytes + got, sizeof value - got);
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

// Values this small go into a pipe in one piece, so a shorter count is a failure. _exit skips the
// exit handlers and buffered output that a forked process inherits from the test.
template <typename T>
void writeAll(int fd, const T& value) {
    if (::write(fd, &value, sizeof value) != static_cast<ssize_t>(sizeof value)) _exit(2);
}

bool readable(int fd, int waitMs) {
    pollfd request{fd, POLLIN, 0};
    // poll also returns 1 when the other end has closed; the readAll that follows then reports the
    // end of the data.
    return poll(&request, 1, waitMs) == 1;
}

// The writer: writes until killed, acknowledging each write once the store returned.
[[noreturn]] void writeUntilKilled(const fs::path& file, int round, int acknowledgements) {
    SqliteSaveStore store(file);
    for (std::int32_t write = 0; write < 1'000'000; ++write) {
        // The order matters: the numbered key, then the latest key, then the acknowledgement. An
        // acknowledged write therefore has both values stored, while a kill in between can leave
        // one write stored but not reported.
        store.setInt(crashKey(round, write), write);
        store.setString(LatestKey, crashKey(round, write));
        writeAll(acknowledgements, write);
    }
    // Reached only if nobody kills the writer; the normal exit then fails the check for a signal
    // in writeAndKill.
    _exit(0);
}

// Starts writers from a copy of the test made before it touched much memory: the cost
// of forking and of tearing down a killed process grows with the memory it inherits,
// which under the sanitizers would otherwise dominate the test.
class WriterSpawner {
public:
    explicit WriterSpawner(const fs::path& dir) {
        int requests[2], reports[2], acknowledgements[2];
        if (pipe(requests) != 0 || pipe(reports) != 0 || pipe(acknowledgements) != 0) {
            throw std::runtime_error("pipe failed");
        }
        spawner_ = fork();
        if (spawner_ == 0) {
            // The child must not keep the writing end of its own request pipe. It would then never
            // see the end of the requests, and the destructor would wait for it for ever.
            close(requests[1]);
            close(reports[0]);
            close(acknowledgements[0]);
            // serve never returns, so the child does not run on into the rest of the constructor
            // and the test.
            serve(dir, requests[0], reports[1], acknowledgements[1]);
        }
        // With the child's ends closed here, a read of reports or acknowledgements ends once the
        // processes holding them are gone, instead of blocking.
        close(requests[0]);
        close(reports[1]);
        close(acknowledgements[1]);
        requests_ = requests[1];
        reports_ = reports[0];
        acknowledgements_ = acknowledgements[0];
    }

    ~WriterSpawner() {
        // Closing the requests ends the loop in serve, so this has to come before the wait for the
        // spawner.
        close(requests_);
        waitpid(spawner_, nullptr, 0);
        close(reports_);
        close(acknowledgements_);
    }

    // A copy would close the same descriptors and wait for the same child a second time.
    WriterSpawner(const WriterSpawner&) = delete;
    WriterSpawner& operator=(const WriterSpawner&) = delete;

    /// Starts the writer of `round` and returns its process id.
    pid_t start(int round) {
        // start and awaitEnd read the same pipe, which carries the process id and then the wait
        // status of each round. They must be called in turn, or one would take the other's answer.
        writeAll(requests_, round);
        pid_t writer = -1;
        readAll(reports_, writer);
        return writer;
    }

    /// Waits until the writer has been reaped and returns its wait status.
    int awaitEnd() {
        int status = 0;
        readAll(reports_, status);
        return status;
    }

    /// The next acknowledgement, if one comes within `waitMs`.
    std::optional<std::int32_t> acknowledgement(int waitMs) {
        std::int32_t write = 0;
        if (!readable(acknowledgements_, waitMs) || !readAll(acknowledgements_, write)) {
            return std::nullopt;
        }
        return write;
    }

private:
    [[noreturn]] static void serve(const fs::path& dir, int requests, int reports,
                                   int acknowledgements) {
        int round = 0;
        while (readAll(requests, round)) {
            const pid_t writer = fork();
            if (writer == 0) writeUntilKilled(crashStore(dir, round), round, acknowledgements);
            // Sent before the wait, since the test needs the process id to kill the writer that
            // the wait is for.
            writeAll(reports, writer);
            int status = 0;
            // The writer is a child of the spawner, so only the spawner can reap it; the test gets
            // the status through the pipe.
            waitpid(writer, &status, 0);
            writeAll(reports, status);
        }
        _exit(0);
    }

    pid_t spawner_ = -1;
    int requests_ = -1;
    int reports_ = -1;
    int acknowledgements_ = -1;
};

// Starts a writer, kills it at a random moment, and returns how many writes it acknowledged.
std::int32_t writeAndKill(WriterSpawner& spawner, int round, std::mt19937& random) {
    const pid_t writer = spawner.start(round);
    // Waits for 0 to 24 acknowledgements, so that some kills land while the store is still being
    // opened and others among later writes.
    const int waitForWrites = std::uniform_int_distribution(0, 24)(random);
    std::int32_t acknowledged = 0;
    while (acknowledged < waitForWrites) {
        const auto write = spawner.acknowledgement(StuckWriterMs);
        if (!write) break;
        // Writes are numbered from 0, so the next number always equals the count so far; a gap
        // would mean a lost or doubled report.
        EXPECT_EQ(*write, acknowledged);
        ++acknowledged;
    }
    // Up to 400 microseconds more, so that the kill can fall at any point within a write and not
    // just after an acknowledgement.
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution(0, 400)(random)));
    kill(writer, SIGKILL);
    // Waiting for the reaping comes before the last emptying of the pipe: only a dead writer can
    // add no more to it.
    const int status = spawner.awaitEnd();
    EXPECT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself, status " << status;
    // Every write acknowledged before the kill is in the pipe by now.
    while (const auto write = spawner.acknowledgement(0)) {
        EXPECT_EQ(*write, acknowledged);
        ++acknowledged;
    }
    return acknowledged;
}

TEST(SqliteSaveStoreDurability, EveryAcknowledgedWriteSurvivesSigkill) {
    constexpr int Rounds = 240;
    TempDir dir;
    // Made before the loop fills any lists, so the process it forks from is still small.
    WriterSpawner spawner(dir.path());
    // The fixed seed repeats the chosen waits in every run; where a kill really lands still
    // depends on scheduling.
    std::mt19937 random(20261223);
    std::vector<std::pair<std::string, std::int32_t>> acknowledged;
    // What the last reopening found under LatestKey.
    std::string latest;
    for (int round = 0; round < Rounds; ++round) {
        const fs::path file = crashStore(dir.path(), round);
        // 240 rounds at 40 a store make six stores. The folder has to exist before the writer
        // starts, and what was acknowledged in the previous store does not apply to the new one.
        if (round % RoundsPerStore == 0) {
            fs::create_directory(file.parent_path());
            acknowledged.clear();
            latest.clear();
        }
        const std::int32_t writes = writeAndKill(spawner, round, random);
        for (std::int32_t write = 0; write < writes; ++write) {
            // The list grows over all rounds of a store, so each reopening also checks the writes
            // that earlier kills had already survived.
            acknowledged.emplace_back(crashKey(round, write), write);
        }

        SCOPED_TRACE(numbered("round ", round));
        LogCapture log;
        // Opened right after the kill, so it meets whatever the writer left behind, a WAL
        // included.
        const SqliteSaveStore store(file);
        // Only a kill during the very first open may leave an empty file behind; the copy
        // kept before a leftover WAL is the one line a kill may bring.
        if (!acknowledged.empty()) {
            for (const auto& line : log.lines())
                EXPECT_EQ(line.level, log::Level::Info) << line.text;
        }
        for (const auto& [key, value] : acknowledged)
            ASSERT_EQ(store.getInt(key, -1), value) << key;
        // The last acknowledged write, or the one after it that the kill cut off from its
        // acknowledgement.
        const std::string stored = store.getString(LatestKey);
        // With 5 writes acknowledged the last was number 4, and number 5 is accepted below as
        // stored but unreported. With none, the value found by the previous reopening must still
        // be there.
        const std::string acknowledgedLatest = writes > 0 ? crashKey(round, writes - 1) : latest;
        EXPECT_TRUE(stored == acknowledgedLatest || stored == crashKey(round, writes)) << stored;
        // Takes what was really found and not the acknowledged key, since an unreported write that
        // got into the file is what the next round starts from.
        latest = stored;
        EXPECT_EQ(integrityOf(file), "ok");
    }
}

}  // namespace
}  // namespace rc
