/*
 * Passes each save call to the store that is current at that moment, with separate lookups for
 * reading and writing because only the write lookup warns when no store is installed. WriteGroup
 * brackets a series of writes: it begins a group when built and ends it once, in end() or else in
 * its destructor. Both look up the current store, so do not install another while a group is open.
 */
#include "platform/device/save_store.h"

#include "engine/save_store_backend.h"
#include "engine/sqlite_save_store.h"

namespace rc::SaveStore {

std::int32_t getInt(std::string_view key, std::int32_t fallback) {
    return saveStoreToRead().getInt(key, fallback);
}

void setInt(std::string_view key, std::int32_t value) {
    saveStoreToWrite().setInt(key, value);
}

float getFloat(std::string_view key, float fallback) {
    return saveStoreToRead().getFloat(key, fallback);
}

void setFloat(std::string_view key, float value) {
    saveStoreToWrite().setFloat(key, value);
}

std::string getString(std::string_view key, std::string_view fallback) {
    return saveStoreToRead().getString(key, fallback);
}

void setString(std::string_view key, std::string_view value) {
    saveStoreToWrite().setString(key, value);
}

bool hasKey(std::string_view key) {
    return saveStoreToRead().hasKey(key);
}

// Without an installed store nothing reaches a file, so there is nothing to group.
WriteGroup::WriteGroup() {
    if (SqliteSaveStore* store = currentSaveStore()) store->beginGroup();
}

WriteGroup::~WriteGroup() {
    // The result is dropped here; a caller that needs to know whether the group ended well calls
    // end() itself.
    end();
}

bool WriteGroup::end() {
    // Later calls return true without asking the store again, so only the first result counts.
    if (ended_) return true;
    ended_ = true;
    SqliteSaveStore* store = currentSaveStore();
    return !store || store->endGroup();
}

}  // namespace rc::SaveStore
