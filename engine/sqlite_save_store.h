#pragma once
// The saved game state in one SQLite file (docs/save_store.md).
//
// Every value is loaded at open and reads are served from memory; a write goes
// through to the file before it returns. Opening never fails: a file that is not
// a usable store is moved aside and a fresh one started, and a file that cannot be
// opened at all leaves the store in memory only for the run. Either is one log line.
// Not thread-safe: use it from the game thread only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
namespace rc {
class FolderLock;
}
struct sqlite3_stmt;

namespace rc {

class SqliteSaveStore {
public:
    /// Opens the store at `path`, creating it when absent; ":memory:" opens one that
    /// lives only as long as this object.
    explicit SqliteSaveStore(const std::filesystem::path& path);
    ~SqliteSaveStore();
    SqliteSaveStore(const SqliteSaveStore&) = delete;
    SqliteSaveStore& operator=(const SqliteSaveStore&) = delete;

    /// The value under `key`; `fallback` when absent or stored with another type.
    std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    /// Whether `key` holds a value of any type.
    bool hasKey(std::string_view key) const;

    using StoredValue = std::variant<std::int32_t, float, std::string>;
    struct Entry {
        std::string key;
        StoredValue value;
    };
    /// Every stored key with its value, in key order (byte-wise); a copy.
    std::vector<Entry> entries() const;

    /// Stores `value` under `key`, replacing a value of any type. The value is in the
    /// file when the call returns; when the file write fails it is logged and the value
    /// still holds in memory for the rest of the run.
    void setInt(std::string_view key, std::int32_t value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    /// Writes between a begin and its end (groups nest) reach the file in one transaction
    /// when the outermost group ends: all of them or, when one is refused, none, with one
    /// error line naming them. Memory takes every value at once either way. The end says
    /// whether the file took them (a nested end, whose writes the outer group carries, says
    /// true).
    void beginGroup();
    bool endGroup();

private:
    using Value = std::variant<std::int32_t, float, std::string>;
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>{}(key);
        }
    };
    using Values = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
    struct CloseDatabase {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    /// Why a file could not serve as the store; `corrupt` when it is the file's fault.
    struct Problem {
        bool corrupt = false;
        std::string reason;
    };

    std::optional<Problem> connect(const std::string& path);
    std::optional<Problem> checkIntegrity();
    std::optional<Problem> ensureSchema();
    std::optional<Problem> enableWal(const std::string& path);
    std::optional<Problem> prepareUpsert();
    std::optional<Problem> loadValues();
    static std::optional<Value> readValue(sqlite3_stmt* row);
    Problem failure(int code) const;
    void setCheckpointOnClose(bool checkpoint);
    void disconnect();
    void recover(const std::filesystem::path& path, const std::string& reason);
    void keepWalCopy(const std::filesystem::path& path);
    void loadReadOnly(const std::filesystem::path& path, const std::string& why);
    bool execute(const char* sql);
    bool step(std::string_view key, const Value& value);
    void persistInGroup(std::string_view key, const Value& value);
    void failGroup();
    void reportFailure(const std::string& what, const std::string& reason);
    void writeWorked();

    template <typename T>
    T get(std::string_view key, T fallback) const;
    void set(std::string_view key, Value value);
    void persist(std::string_view key, const Value& value);

    // Held for the life of the store: its folder belongs to this copy of the game.
    std::unique_ptr<FolderLock> lock_;
    // The statement must be finalized before its database closes: keep this order.
    std::unique_ptr<sqlite3, CloseDatabase> db_;
    std::unique_ptr<sqlite3_stmt, FinalizeStatement> upsert_;
    Values values_;
    int groupDepth_ = 0;
    bool groupOpen_ = false;
    std::vector<std::string> groupKeys_;
    std::string groupError_;
    bool failing_ = false;
};

}  // namespace rc
