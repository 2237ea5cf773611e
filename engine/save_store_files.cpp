/*
 * Guards the save folder and backs up a database with its leftover WAL. FolderLock takes a
 * non-blocking flock and reports how that went through its state. keepCopyBeforeWal() picks a free
 * timestamped name, copies database and WAL under it, then deletes the oldest pairs beyond the
 * limit; it has to run before SQLite opens the database, since opening can already fold the WAL
 * in.
 */
#include "engine/save_store_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <ctime>
#include <vector>

namespace rc {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view WalCopyInfix = "before-wal";
// SQLite keeps the files of a database beside it under these suffixes.
constexpr std::array<std::string_view, 4> CompanionSuffixes = {"", "-wal", "-shm", "-journal"};

fs::path withSuffix(const fs::path& path, std::string_view suffix) {
    return path.string() + std::string(suffix);
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return {text.data(), length};
}

// All four names are checked because SQLite would treat a stray "-wal" or "-journal" beside the
// copy as part of it.
bool isTaken(const fs::path& path) {
    std::error_code error;
    return std::any_of(CompanionSuffixes.begin(), CompanionSuffixes.end(),
                       [&](std::string_view s) { return fs::exists(withSuffix(path, s), error); });
}

// The copies made before earlier WALs, oldest first.
std::vector<fs::path> walCopies(const fs::path& file) {
    const std::string prefix = file.filename().string() + "." + std::string(WalCopyInfix) + "-";
    std::vector<fs::path> copies;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        // The WAL of a copy is skipped so that each pair counts once.
        if (name.starts_with(prefix) && !name.ends_with("-wal")) copies.push_back(entry.path());
    }
    // Names alone do not order them: a freed name of an earlier second is taken again.
    const auto madeAt = [](const fs::path& p) {
        std::error_code ignored;
        // A file whose time cannot be read gets the minimum time and so sorts as the oldest.
        return fs::last_write_time(p, ignored);
    };
    std::sort(copies.begin(), copies.end(),
              [&](const fs::path& a, const fs::path& b) { return madeAt(a) < madeAt(b); });
    return copies;
}

}  // namespace

FolderLock::FolderLock(const fs::path& folder) {
    // O_CLOEXEC keeps programs started by the game from inheriting the descriptor, which would
    // hold the lock after the game has ended.
    fd_ = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        return;
    }
    // errno is read before close(), which may change it.
    state_ = errno == EWOULDBLOCK ? State::TakenByAnother : State::Unavailable;
    ::close(fd_);
    fd_ = -1;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

fs::path freeNameBeside(const fs::path& file, std::string_view infix) {
    const std::string base = file.string() + "." + std::string(infix) + "-" + timestamp();
    fs::path name = base;
    for (int n = 2; isTaken(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

// An empty result means either nothing to copy or a failed copy. Only a failure writes `failure`,
// so pass it in empty to tell them apart.
std::optional<fs::path> keepCopyBeforeWal(const fs::path& file, int kept, std::string& failure) {
    std::error_code error;
    const fs::path wal = withSuffix(file, "-wal");
    if (!fs::is_regular_file(file, error) || !fs::is_regular_file(wal, error) ||
        fs::file_size(wal, error) == 0)
        return std::nullopt;
    const fs::path copy = freeNameBeside(file, WalCopyInfix);
    // Both files are needed: the WAL holds committed changes that the database file may not have
    // yet.
    for (const std::string_view suffix : {"", "-wal"}) {
        fs::copy_file(withSuffix(file, suffix), withSuffix(copy, suffix), error);
        if (error) {
            failure = error.message();
            return std::nullopt;
        }
    }
    // Pruning comes after a complete copy, so a failed one never costs an older pair. The new pair
    // counts too: with 5 copies and `kept` 3, the surplus is 2 and the two oldest go.
    auto copies = walCopies(file);
    // Signed, because with fewer copies than `kept` the difference is negative and the loop must
    // not run.
    const auto surplus = static_cast<std::ptrdiff_t>(copies.size()) - kept;
    for (std::ptrdiff_t i = 0; i < surplus; ++i) {
        fs::remove(copies[static_cast<std::size_t>(i)], error);
        fs::remove(withSuffix(copies[static_cast<std::size_t>(i)], "-wal"), error);
    }
    return copy;
}

}  // namespace rc
