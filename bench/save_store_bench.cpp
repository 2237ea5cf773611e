// The save store against raw SQLite on an identical table, file and settings, in one run:
// a set may cost at most 1.5 times a raw prepared upsert, and a get must be at least 20
// times faster than a raw prepared select.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/sqlite_save_store.h"
#include "tests/kit/temp_dir.h"

namespace {

// About the number of keys a level touches, written and read in turn.
constexpr std::size_t KeyCount = 64;

std::vector<std::string> makeKeys() {
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < KeyCount; ++i) {
        std::string key = "BenchKey";
        key += std::to_string(i);
        keys.push_back(std::move(key));
    }
    return keys;
}

void check(int code, sqlite3* db, int expected = SQLITE_OK) {
    if (code != expected) throw std::runtime_error(sqlite3_errmsg(db));
}

// A plain connection to a table that the store created, with the store's settings.
class RawTable {
public:
    explicit RawTable(const std::filesystem::path& file) {
        // The store lays the file out, so the table is the same by construction.
        rc::SqliteSaveStore{file};
        check(sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr), db_);
        check(sqlite3_exec(db_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr), db_);
        check(sqlite3_exec(db_, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr), db_);
        check(sqlite3_prepare_v3(db_,
                                 "INSERT INTO save_store (key, type, value) VALUES (?1, ?2, ?3)"
                                 " ON CONFLICT (key) DO UPDATE SET type = excluded.type,"
                                 " value = excluded.value",
                                 -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr),
              db_);
        check(
            sqlite3_prepare_v3(db_, "SELECT value FROM save_store WHERE key = ?1 AND type = 'int'",
                               -1, SQLITE_PREPARE_PERSISTENT, &select_, nullptr),
            db_);
    }
    ~RawTable() {
        sqlite3_finalize(upsert_);
        sqlite3_finalize(select_);
        sqlite3_close(db_);
    }
    RawTable(const RawTable&) = delete;
    RawTable& operator=(const RawTable&) = delete;

    void setInt(const std::string& key, int value) {
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(upsert_, 2, "int", -1, SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 3, value);
        check(sqlite3_step(upsert_), db_, SQLITE_DONE);
        sqlite3_reset(upsert_);
    }

    int getInt(const std::string& key, int fallback) {
        sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        const int value =
            sqlite3_step(select_) == SQLITE_ROW ? sqlite3_column_int(select_, 0) : fallback;
        sqlite3_reset(select_);
        return value;
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
};

// Both contenders, each on its own file in one temp folder, every key already stored.
struct Arena {
    rc::test::TempDir dir;
    std::vector<std::string> keys = makeKeys();
    rc::SqliteSaveStore store{dir.path() / "store.db"};
    RawTable raw{dir.path() / "raw.db"};

    Arena() {
        for (const std::string& key : keys) {
            store.setInt(key, 1);
            raw.setInt(key, 1);
        }
    }
};

Arena& arena() {
    static Arena shared;
    return shared;
}

using Step = std::function<void(Arena&, std::size_t)>;

struct Race {
    const char* name;
    Step ours;
    Step raw;
    // Our time over raw SQLite's at most.
    double goal;
};

const Race Races[] = {
    {"set",
     [](Arena& a, std::size_t i) {
         a.store.setInt(a.keys[i % KeyCount], static_cast<std::int32_t>(i));
     },
     [](Arena& a, std::size_t i) { a.raw.setInt(a.keys[i % KeyCount], static_cast<int>(i)); }, 1.5},
    {"get",
     [](Arena& a, std::size_t i) {
         benchmark::DoNotOptimize(a.store.getInt(a.keys[i % KeyCount], 0));
     },
     [](Arena& a, std::size_t i) {
         benchmark::DoNotOptimize(a.raw.getInt(a.keys[i % KeyCount], 0));
     },
     1.0 / 20.0},
};

void run(benchmark::State& state, const Step& step) {
    Arena& shared = arena();
    std::size_t i = 0;
    for (auto _ : state) step(shared, i++);
}

// Keeps the best time per iteration of every benchmark, to compare them at the end; with
// only aggregates reported, the best median.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration && r.aggregate_name != "median") continue;
            const double time = r.GetAdjustedRealTime();
            auto [held, added] = best_.emplace(r.run_name.function_name, time);
            if (!added) held->second = std::min(held->second, time);
        }
    }

    void printRatios() const {
        for (const Race& race : Races) {
            const auto ours = best_.find(std::string(race.name) + "/store");
            const auto raw = best_.find(std::string(race.name) + "/raw_sqlite");
            if (ours == best_.end() || raw == best_.end()) continue;
            const double ratio = ours->second / raw->second;
            std::printf(
                "%s: store %.1f ns, raw SQLite %.1f ns; store/raw %.3f (goal <= %.3f), "
                "raw/store %.1f: goal %s\n",
                race.name, ours->second, raw->second, ratio, race.goal, 1.0 / ratio,
                ratio <= race.goal ? "met" : "MISSED");
        }
    }

private:
    std::map<std::string, double> best_;
};

}  // namespace

int main(int argc, char** argv) {
    for (const Race& race : Races) {
        benchmark::RegisterBenchmark((std::string(race.name) + "/store").c_str(), run, race.ours)
            ->UseRealTime();
        benchmark::RegisterBenchmark((std::string(race.name) + "/raw_sqlite").c_str(), run,
                                     race.raw)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
