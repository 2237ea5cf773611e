#pragma once
// What the save store does to the files around its database: owning the data folder for
// one copy of the game, and keeping copies of a file before SQLite folds a leftover WAL
// into it.

#include <filesystem>
#include <optional>
#include <string>

namespace rc {

/// An exclusive hold on a folder (flock on the folder itself, so no file is made), for as
/// long as the object lives. A second copy of the game cannot take it while the first runs;
/// the system lets go when a copy exits, however it ends.
class FolderLock {
public:
    enum class State { Held, TakenByAnother, Unavailable };

    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
};

/// A free name beside `file` for a copy of it: "<file>.<infix>-YYYYMMDD-HHMMSS", with
/// "-2", "-3" … added while that name or one of its companions is taken.
std::filesystem::path freeNameBeside(const std::filesystem::path& file, std::string_view infix);

/// When `file` has a WAL left by a run that did not close (a crash, a kill), copies the file
/// and its WAL to "<file>.before-wal-<time>" and "…-wal", keeping the newest `kept` pairs.
/// The copy's path; nullopt when there was no WAL. `failure` says why a copy failed.
std::optional<std::filesystem::path> keepCopyBeforeWal(const std::filesystem::path& file, int kept,
                                                       std::string& failure);

}  // namespace rc
