#include "engine/save_store_backend.h"

#include "engine/sqlite_save_store.h"
#include "platform/engine/log.h"

namespace rc {
namespace {

struct Backend {
    std::unique_ptr<SqliteSaveStore> installed;
    std::unique_ptr<SqliteSaveStore> standIn;
    bool warned = false;
};

Backend& backend() {
    // Built on first call, so it is ready even for code that runs during static initialisation.
    static Backend current;
    return current;
}

SqliteSaveStore& standIn() {
    Backend& state = backend();
    if (!state.standIn) state.standIn = std::make_unique<SqliteSaveStore>(":memory:");
    return *state.standIn;
}

}  // namespace

void installSaveStore(std::unique_ptr<SqliteSaveStore> store) {
    Backend& state = backend();
    // Destroys the previous store, so pointers and references obtained earlier must not be used
    // after this.
    state.installed = std::move(store);
    state.standIn.reset();
    state.warned = false;
}

SqliteSaveStore* currentSaveStore() {
    return backend().installed.get();
}

SqliteSaveStore& saveStoreToRead() {
    if (SqliteSaveStore* store = currentSaveStore()) return *store;
    return standIn();
}

SqliteSaveStore& saveStoreToWrite() {
    if (SqliteSaveStore* store = currentSaveStore()) return *store;
    Backend& state = backend();
    if (!state.warned) {
        log::warning("save store: none installed; writes last only until the app exits");
        state.warned = true;
    }
    return standIn();
}

}  // namespace rc
