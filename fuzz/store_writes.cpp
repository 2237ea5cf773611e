/*
 * Decodes arbitrary bytes into a scene number and a list of typed values for the save store.
 * `storeWrites` walks the input once from front to back, so inserting or dropping a byte shifts
 * the meaning of what follows. Decoding leaves the store alone: values reach it only when
 * `StoreWrite::apply` runs on each entry.
 */
#include "fuzz/store_writes.h"

#include <cstring>
#include <limits>

#include "level/key_list.h"
#include "platform/device/save_store.h"

namespace rc::fuzz {
namespace {

// Values that sit on the edges the game's arithmetic must hold; a type byte with its top
// bit set takes one of them instead of four bytes of input.
constexpr std::int32_t edges[] = {std::numeric_limits<std::int32_t>::min(),
                                  std::numeric_limits<std::int32_t>::max(),
                                  -1,
                                  0,
                                  1,
                                  2,
                                  3,
                                  5,
                                  6};
constexpr float floatEdges[] = {std::numeric_limits<float>::infinity(),
                                -std::numeric_limits<float>::infinity(),
                                std::numeric_limits<float>::quiet_NaN(),
                                std::numeric_limits<float>::max(),
                                -1,
                                0,
                                86'400};

class Bytes {
public:
    explicit Bytes(std::string_view bytes) : rest_(bytes) {}
    bool empty() const { return rest_.empty(); }
    // Past the end this gives 0 instead of failing, so a cut-off number still decodes: the bytes
    // 05 00 with nothing after them read as the integer 5 on a little-endian machine.
    unsigned char next() {
        if (rest_.empty()) return 0;
        const auto b = static_cast<unsigned char>(rest_.front());
        rest_.remove_prefix(1);
        return b;
    }
    template <typename T>
    T raw() {
        char buffer[sizeof(T)] = {};
        for (char& c : buffer) c = static_cast<char>(next());
        T value;
        // Copying the bytes allows any bit pattern, NaN included.
        std::memcpy(&value, buffer, sizeof(T));
        return value;
    }
    std::string text() {
        const std::size_t length = std::min<std::size_t>(next(), rest_.size());
        std::string out(rest_.substr(0, length));
        rest_.remove_prefix(length);
        return out;
    }

private:
    std::string_view rest_;
};

}  // namespace

void StoreWrite::apply() const {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return SaveStore::setInt(key, *i);
    if (const auto* f = std::get_if<float>(&value)) return SaveStore::setFloat(key, *f);
    SaveStore::setString(key, std::get<std::string>(value));
}

StoreWrites storeWrites(std::string_view bytes) {
    Bytes in(bytes);
    StoreWrites writes;
    writes.scene = in.next();
    const auto& known = keys::all();
    // Each pass takes at least the key byte, so the loop ends; a lone last byte becomes a write of
    // integer 0 under its key.
    while (!in.empty()) {
        StoreWrite w{known[in.next() % known.size()], 0};
        const unsigned char type = in.next();
        // The top bit also counts in the remainder below: 0x81 (129) gives an edge integer, 0x82
        // an edge float, and 0x80 a string, where the bit has no effect.
        const bool edge = (type & 0x80) != 0;
        switch (type % 3) {
            case 0:
                w.value = edge ? edges[in.next() % std::size(edges)] : in.raw<std::int32_t>();
                break;
            case 1:
                w.value = edge ? floatEdges[in.next() % std::size(floatEdges)] : in.raw<float>();
                break;
            default:
                w.value = in.text();
        }
        writes.values.push_back(std::move(w));
    }
    return writes;
}

}  // namespace rc::fuzz
