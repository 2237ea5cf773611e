#pragma once
// Which store the rc::SaveStore functions use. The app installs the SQLite store at
// start-up; until then, and after installing nullptr, an empty in-memory stand-in
// answers, so that nothing written early crashes (it is lost at exit).

#include <memory>

namespace rc {

class SqliteSaveStore;

/// Makes `store` the one the SaveStore functions use, closing the previous one;
/// nullptr returns them to a fresh, empty stand-in.
void installSaveStore(std::unique_ptr<SqliteSaveStore> store);
/// The installed store, or nullptr when none is.
SqliteSaveStore* currentSaveStore();

/// The store to read from: the installed one, else the stand-in.
SqliteSaveStore& saveStoreToRead();
/// The store to write to: the installed one, else the stand-in, which then warns once
/// that writes are not kept.
SqliteSaveStore& saveStoreToWrite();

}  // namespace rc
