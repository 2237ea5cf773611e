#include "engine/sqlite_save_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <system_error>
#include <vector>

#include "engine/save_store_files.h"
#include "platform/engine/log.h"

namespace rc {
namespace {

namespace fs = std::filesystem;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

constexpr std::string_view MemoryPath = ":memory:";
// Copies of the file made before a leftover WAL was folded in; older ones are deleted.
constexpr int KeptWalCopies = 3;
// Only a second copy of the game writing at the same instant makes a write wait.
constexpr int BusyTimeoutMs = 100;
// The value column has no declared type, so no affinity: a value stays exactly as bound
// (a float widened to a REAL keeps every bit, -0.0 included).
constexpr const char* CreateTable =
    "CREATE TABLE save_store ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK (type IN ('int', 'float', 'text')),"
    " value"
    ") WITHOUT ROWID";
constexpr const char* Upsert =
    "INSERT INTO save_store (key, type, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
// Column names and primary-key flags that CreateTable gives.
const std::vector<std::string> ExpectedColumns = {"key:1", "type:0", "value:0"};
// Indexed by the alternative a value holds.
constexpr std::array<const char*, 3> TypeNames = {"int", "float", "text"};
// The first bytes of every SQLite database file.
constexpr std::string_view DatabaseHeader{"SQLite format 3", 16};
// SQLite keeps the files of a database beside it under these suffixes.
constexpr std::array<std::string_view, 4> CompanionSuffixes = {"", "-wal", "-shm", "-journal"};

bool isCorruption(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool isRowRuleBroken(const std::string& verdict) {
    return verdict.starts_with("CHECK constraint failed in save_store") ||
           verdict.starts_with("NULL value in save_store.");
}

std::string_view columnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    if (text == nullptr) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))};
}

void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// The first column of every row `sql` yields.
int queryAll(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
    sqlite3_stmt* raw = nullptr;
    if (const int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr); code != SQLITE_OK) {
        return code;
    }
    const Statement statement(raw, &sqlite3_finalize);
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(raw)) == SQLITE_ROW) rows.emplace_back(columnText(raw, 0));
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

// Catches what SQLite would only call "not a database" after opening the file's WAL,
// which it then deletes when the connection closes.
std::optional<std::string> notADatabase(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    if (fs::file_size(path, error) == 0) return "the file is empty";
    std::array<char, DatabaseHeader.size()> header{};
    std::ifstream(path, std::ios::binary).read(header.data(), header.size());
    if (std::string_view(header.data(), header.size()) == DatabaseHeader) return std::nullopt;
    return "the file is not a database";
}

fs::path withSuffix(const fs::path& path, std::string_view suffix) {
    return path.string() + std::string(suffix);
}

// Renames the file and its companions; a companion left behind would be replayed
// into the fresh store, so any failed rename stops the recovery.
std::optional<fs::path> moveAside(const fs::path& file, std::string& failure) {
    const fs::path aside = freeNameBeside(file, "corrupt");
    for (const std::string_view suffix : CompanionSuffixes) {
        const fs::path from = withSuffix(file, suffix);
        std::error_code error;
        if (!fs::exists(from, error)) continue;
        fs::rename(from, withSuffix(aside, suffix), error);
        if (error) {
            failure = error.message();
            return std::nullopt;
        }
    }
    return aside;
}

std::string quoted(std::string_view key) {
    std::string text;
    text.reserve(key.size() + 2);
    text.append(1, '"').append(key).append(1, '"');
    return text;
}

}  // namespace

void SqliteSaveStore::CloseDatabase::operator()(sqlite3* db) const {
    sqlite3_close(db);
}

void SqliteSaveStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteSaveStore::SqliteSaveStore(const std::filesystem::path& path) {
    if (path != MemoryPath) {
        lock_ = std::make_unique<FolderLock>(path.parent_path());
        if (lock_->state() == FolderLock::State::TakenByAnother) {
            loadReadOnly(path, "another copy of the game is using its folder");
            return;
        }
        keepWalCopy(path);
    }
    const auto problem = connect(path.string());
    if (!problem) return;
    disconnect();
    if (problem->corrupt) {
        recover(path, problem->reason);
        return;
    }
    std::error_code error;
    if (fs::is_regular_file(path, error)) {
        loadReadOnly(path, problem->reason);
        return;
    }
    log::error("save store: cannot open " + path.string() + " (" + problem->reason +
               "); this run's progress will not be kept");
}

// SQLite folds whatever WAL lies beside the file into it, even one of another save: a copy
// of both first means no such adoption can lose the old state.
void SqliteSaveStore::keepWalCopy(const fs::path& path) {
    std::string failure;
    if (const auto copy = keepCopyBeforeWal(path, KeptWalCopies, failure)) {
        log::info("save store: " + path.string() + " has a WAL left by a run that did not end; " +
                  "copied both to " + copy->string() + " first");
    } else if (!failure.empty()) {
        log::warning("save store: could not copy " + path.string() + " before its WAL (" + failure +
                     ")");
    }
}

// The save is still the player's when the file cannot be written (a read-only folder,
// another copy owning it): it is loaded, and this run's progress is kept in memory only.
void SqliteSaveStore::loadReadOnly(const fs::path& path, const std::string& why) {
    for (const std::string& uri :
         {"file:" + path.string() + "?mode=ro", "file:" + path.string() + "?immutable=1"}) {
        sqlite3* db = nullptr;
        const int code =
            sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        db_.reset(db);
        if (code == SQLITE_OK && !loadValues()) {
            log::error("save store: " + path.string() + " cannot be written (" + why +
                       "); the save is loaded, but this run's progress will not be kept");
            return;
        }
        disconnect();
    }
    log::error("save store: cannot open " + path.string() + " (" + why +
               "); this run's progress will not be kept");
}

SqliteSaveStore::~SqliteSaveStore() = default;

std::int32_t SqliteSaveStore::getInt(std::string_view key, std::int32_t fallback) const {
    return get(key, fallback);
}

float SqliteSaveStore::getFloat(std::string_view key, float fallback) const {
    return get(key, fallback);
}

std::string SqliteSaveStore::getString(std::string_view key, std::string_view fallback) const {
    return get(key, std::string(fallback));
}

bool SqliteSaveStore::hasKey(std::string_view key) const {
    return values_.contains(key);
}

std::vector<SqliteSaveStore::Entry> SqliteSaveStore::entries() const {
    std::vector<Entry> all;
    all.reserve(values_.size());
    for (const auto& [key, value] : values_) all.push_back({key, value});
    std::sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    return all;
}

void SqliteSaveStore::setInt(std::string_view key, std::int32_t value) {
    set(key, value);
}
void SqliteSaveStore::setFloat(std::string_view key, float value) {
    set(key, value);
}

void SqliteSaveStore::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

template <typename T>
T SqliteSaveStore::get(std::string_view key, T fallback) const {
    const auto held = values_.find(key);
    if (held == values_.end()) return fallback;
    const T* value = std::get_if<T>(&held->second);
    return value != nullptr ? *value : fallback;
}

void SqliteSaveStore::set(std::string_view key, Value value) {
    const auto held = values_.find(key);
    if (held != values_.end() && held->second.index() != value.index()) {
        log::warning("save store: " + quoted(key) + " held a " + TypeNames[held->second.index()] +
                     " and now holds a " + TypeNames[value.index()]);
    }
    persist(key, value);
    if (held == values_.end()) {
        values_.emplace(key, std::move(value));
        return;
    }
    held->second = std::move(value);
}

void SqliteSaveStore::beginGroup() {
    ++groupDepth_;
}

bool SqliteSaveStore::endGroup() {
    if (groupDepth_ == 0 || --groupDepth_ > 0) return true;
    if (groupOpen_ && !execute("COMMIT")) failGroup();
    if (groupOpen_) execute("ROLLBACK");
    groupOpen_ = false;
    if (!groupError_.empty()) {
        std::string names;
        for (const auto& key : groupKeys_) names += (names.empty() ? "" : ", ") + rc::quoted(key);
        reportFailure(names + " together", groupError_);
    } else if (!groupKeys_.empty()) {
        writeWorked();
    }
    const bool kept = groupError_.empty();
    groupKeys_.clear();
    groupError_.clear();
    return kept;
}

bool SqliteSaveStore::execute(const char* sql) {
    return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void SqliteSaveStore::failGroup() {
    if (groupError_.empty()) groupError_ = sqlite3_errmsg(db_.get());
}

// A disk that refuses one write usually refuses the next ones too: one line when writing
// stops working and one when it works again, not one per key.
void SqliteSaveStore::reportFailure(const std::string& what, const std::string& reason) {
    if (failing_) return;
    failing_ = true;
    log::error("save store: could not write " + what + " (" + reason +
               "); it holds for this run only, as does every write until writing works again");
}

void SqliteSaveStore::writeWorked() {
    if (!failing_) return;
    failing_ = false;
    log::info("save store: writing works again");
}

void SqliteSaveStore::persist(std::string_view key, const Value& value) {
    sqlite3_stmt* upsert = upsert_.get();
    if (upsert == nullptr) return;
    if (groupDepth_ > 0) return persistInGroup(key, value);
    if (step(key, value)) return writeWorked();
    reportFailure(quoted(key), sqlite3_errmsg(db_.get()));
}

// The writes of a group go into one transaction, so the file has all of them or none.
void SqliteSaveStore::persistInGroup(std::string_view key, const Value& value) {
    groupKeys_.emplace_back(key);
    if (!groupError_.empty()) return;
    if (!groupOpen_) {
        groupOpen_ = execute("BEGIN IMMEDIATE");
        if (!groupOpen_) return failGroup();
    }
    if (!step(key, value)) failGroup();
}

bool SqliteSaveStore::step(std::string_view key, const Value& value) {
    sqlite3_stmt* upsert = upsert_.get();
    bindText(upsert, 1, key);
    sqlite3_bind_text(upsert, 2, TypeNames[value.index()], -1, SQLITE_STATIC);
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int(upsert, 3, *number);
    } else if (const auto* real = std::get_if<float>(&value)) {
        sqlite3_bind_double(upsert, 3, static_cast<double>(*real));
    } else {
        bindText(upsert, 3, std::get<std::string>(value));
    }
    const int code = sqlite3_step(upsert);
    sqlite3_reset(upsert);
    return code == SQLITE_DONE;
}

std::optional<SqliteSaveStore::Problem> SqliteSaveStore::connect(const std::string& path) {
    if (auto reason = notADatabase(path)) return Problem{true, *reason};
    sqlite3* db = nullptr;
    const int code =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(db);
    if (code != SQLITE_OK) return failure(code);
    // Closing checkpoints the WAL into the file and deletes it: not before the file has
    // proved usable, so that a bad one is moved aside as it was.
    setCheckpointOnClose(false);
    sqlite3_busy_timeout(db, BusyTimeoutMs);
    if (const int synchronous =
            sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
        synchronous != SQLITE_OK) {
        return failure(synchronous);
    }
    if (auto problem = checkIntegrity()) return problem;
    if (auto problem = ensureSchema()) return problem;
    if (auto problem = enableWal(path)) return problem;
    if (auto problem = prepareUpsert()) return problem;
    if (auto problem = loadValues()) return problem;
    setCheckpointOnClose(true);
    return std::nullopt;
}

void SqliteSaveStore::setCheckpointOnClose(bool checkpoint) {
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, checkpoint ? 0 : 1, nullptr);
}

std::optional<SqliteSaveStore::Problem> SqliteSaveStore::checkIntegrity() {
    std::vector<std::string> verdict;
    if (const int code = queryAll(db_.get(), "PRAGMA quick_check", verdict); code != SQLITE_OK) {
        return failure(code);
    }
    if (verdict.size() == 1 && verdict.front() == "ok") return std::nullopt;
    // A row that breaks the table's rules (a type the game never writes) is skipped when the
    // values load; it is no reason to set the whole save aside.
    if (std::all_of(verdict.begin(), verdict.end(), isRowRuleBroken)) return std::nullopt;
    return Problem{true, "integrity check: " + (verdict.empty() ? "no verdict" : verdict.front())};
}

// A new file gets its table before it turns to WAL, so the table and the header are in
// the main file itself: SQLite drops the WAL of a main file that has no pages.
std::optional<SqliteSaveStore::Problem> SqliteSaveStore::ensureSchema() {
    std::vector<std::string> tables;
    if (const int code =
            queryAll(db_.get(), "SELECT name FROM sqlite_master WHERE type = 'table'", tables);
        code != SQLITE_OK) {
        return failure(code);
    }
    if (tables.empty()) {
        const int code = sqlite3_exec(db_.get(), CreateTable, nullptr, nullptr, nullptr);
        return code == SQLITE_OK ? std::nullopt : std::optional(failure(code));
    }
    std::vector<std::string> columns;
    if (const int code = queryAll(db_.get(),
                                  "SELECT name || ':' || pk FROM pragma_table_info('save_store')"
                                  " ORDER BY cid",
                                  columns);
        code != SQLITE_OK) {
        return failure(code);
    }
    if (columns.empty()) return Problem{true, "the database has no save_store table"};
    if (columns != ExpectedColumns) return Problem{true, "the save_store table has other columns"};
    return std::nullopt;
}

std::optional<SqliteSaveStore::Problem> SqliteSaveStore::enableWal(const std::string& path) {
    std::vector<std::string> mode;
    if (const int code = queryAll(db_.get(), "PRAGMA journal_mode = WAL", mode);
        code != SQLITE_OK) {
        return failure(code);
    }
    const std::string result = mode.empty() ? "unknown" : mode.front();
    if (path != MemoryPath && result != "wal") {
        log::warning("save store: " + path + " stays in journal mode " + result +
                     "; writes are still durable, only slower");
    }
    return std::nullopt;
}

std::optional<SqliteSaveStore::Problem> SqliteSaveStore::prepareUpsert() {
    sqlite3_stmt* statement = nullptr;
    const int code =
        sqlite3_prepare_v3(db_.get(), Upsert, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    upsert_.reset(statement);
    return code == SQLITE_OK ? std::nullopt : std::optional(failure(code));
}

std::optional<SqliteSaveStore::Problem> SqliteSaveStore::loadValues() {
    sqlite3_stmt* raw = nullptr;
    if (const int code = sqlite3_prepare_v2(db_.get(), "SELECT key, type, value FROM save_store",
                                            -1, &raw, nullptr);
        code != SQLITE_OK) {
        return failure(code);
    }
    const Statement rows(raw, &sqlite3_finalize);
    int unreadable = 0;
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
        auto value = readValue(raw);
        if (!value) {
            ++unreadable;
            continue;
        }
        values_.insert_or_assign(std::string(columnText(raw, 0)), std::move(*value));
    }
    if (code != SQLITE_DONE) return failure(code);
    if (unreadable > 0) {
        log::warning("save store: ignored " + std::to_string(unreadable) +
                     " rows whose value does not fit their type");
    }
    return std::nullopt;
}

std::optional<SqliteSaveStore::Value> SqliteSaveStore::readValue(sqlite3_stmt* row) {
    const std::string_view type = columnText(row, 1);
    const int storage = sqlite3_column_type(row, 2);
    if (type == TypeNames[0]) {
        const sqlite3_int64 number = sqlite3_column_int64(row, 2);
        if (storage != SQLITE_INTEGER || number < std::numeric_limits<std::int32_t>::min() ||
            number > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        return Value{static_cast<std::int32_t>(number)};
    }
    if (type == TypeNames[1]) {
        // SQLite stores a NaN as NULL.
        if (storage == SQLITE_NULL) return Value{std::numeric_limits<float>::quiet_NaN()};
        const double real = sqlite3_column_double(row, 2);
        const bool fits = std::isinf(real) || std::fabs(real) <= std::numeric_limits<float>::max();
        if ((storage != SQLITE_FLOAT && storage != SQLITE_INTEGER) || !fits) return std::nullopt;
        return Value{static_cast<float>(real)};
    }
    if (type != TypeNames[2] || storage != SQLITE_TEXT) return std::nullopt;
    return Value{std::string(columnText(row, 2))};
}

void SqliteSaveStore::disconnect() {
    upsert_.reset();
    db_.reset();
    values_.clear();
}

void SqliteSaveStore::recover(const std::filesystem::path& path, const std::string& reason) {
    const std::string file = path.string();
    std::string failedMove;
    const auto aside = moveAside(path, failedMove);
    if (!aside) {
        log::error("save store: " + file + " is unusable (" + reason +
                   ") and could not be moved aside (" + failedMove +
                   "); this run's progress will not be kept");
        return;
    }
    if (const auto problem = connect(file)) {
        disconnect();
        log::error("save store: " + file + " was unusable (" + reason + "); moved it to " +
                   aside->string() + " but cannot start a fresh store (" + problem->reason +
                   "); this run's progress will not be kept");
        return;
    }
    log::error("save store: " + file + " was unusable (" + reason + "); moved it to " +
               aside->string() + " and started a fresh store");
}

SqliteSaveStore::Problem SqliteSaveStore::failure(int code) const {
    const char* message = db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(code);
    return {isCorruption(code), message};
}

}  // namespace rc
