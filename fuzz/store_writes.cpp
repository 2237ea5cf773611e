#include "fuzz/store_writes.h"

#include <cstring>
#include <limits>

#include "level/save_keys.h"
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

template <typename Make>
void addRange(std::vector<std::string>& keys, int from, int to, Make make) {
    for (int i = from; i <= to; ++i) keys.emplace_back(make(i));
}

}  // namespace

void StoreWrite::apply() const {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return SaveStore::setInt(key, *i);
    if (const auto* f = std::get_if<float>(&value)) return SaveStore::setFloat(key, *f);
    SaveStore::setString(key, std::get<std::string>(value));
}

const std::vector<std::string>& storeKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        for (std::string_view k : {
                 keys::TotalCoins,
                 keys::Diamonds,
                 keys::IsLevelCompleted,
                 keys::Is_Adventuremode,
                 keys::LevelName,
                 keys::PurchasedDone,
                 keys::GunsUnlocked,
                 keys::BeforeBossLevel,
                 keys::SelectedGun,
                 keys::Character,
                 keys::FromStoreBtn,
                 keys::IsFalseMenu,
                 keys::Is_Store,
                 keys::LevelTenPanel,
                 keys::LevelTowentyPanel,
                 keys::LevelThirtyPanel,
                 keys::LevelFortyPanel,
                 keys::LevelFiftyPanel,
                 keys::LevelSixtyPanel,
                 keys::LevelSeventyPanel,
                 keys::FirstTime,
                 keys::Session,
                 keys::LevelOneFirsttime,
                 keys::AfterLevel5Main,
                 keys::AfterLevel5,
                 keys::LevelFiveFirsttime,
                 keys::HomeFirstTime,
                 keys::SummerOfferOn,
                 keys::Is_Back,
                 keys::ClassicBtn,
                 keys::AdventureBtn,
                 keys::AdvnBtnFrstTime,
                 keys::AdventureLevelStar,
                 keys::Claimed,
                 keys::Ctime,
                 keys::TimeAtLeave,
                 keys::Day,
                 keys::weeklyReward,
                 keys::DailyRewardFalse,
                 keys::rate,
                 keys::GiftL4,
                 keys::GiftL6,
                 keys::GiftL16,
             })
            all.emplace_back(k);
        addRange(all, 1, 80, [](int n) { return keys::levelScene(n); });
        addRange(all, 1, 80, [](int n) { return keys::sceneStars(keys::levelScene(n)); });
        addRange(all, 1, 10, [](int n) { return "AdventureLevel" + std::to_string(n); });
        addRange(all, 2, 7, keys::stickmanMode);
        addRange(all, 1, 7, keys::isCaught);
        addRange(all, 2, 8, keys::gunTwoHit);
        addRange(all, 2, 6, keys::purchasedDone);
        addRange(all, 2, 8, keys::isStoreBoss);
        addRange(all, 0, 5, keys::gun);
        addRange(all, 1, 6, keys::flare);
        addRange(all, 1, 6, keys::flareBtnLock);
        addRange(all, 1, 6, keys::flareBtnThreeLock);
        for (int g = 1; g <= 6; ++g)
            addRange(all, 1, 3, [g](int t) { return keys::gunLockTexture(g, t); });
        addRange(all, 1, 6, keys::gpGun);
        addRange(all, 0, 4, keys::character);
        addRange(all, 2, 6, keys::gunPanel);
        addRange(all, 1, 80, keys::levelRestart);
        addRange(all, 1, 80, keys::levelFail);
        return all;
    }();
    return keys;
}

StoreWrites storeWrites(std::string_view bytes) {
    Bytes in(bytes);
    StoreWrites writes;
    writes.scene = in.next();
    const auto& known = storeKeys();
    while (!in.empty()) {
        StoreWrite w{known[in.next() % known.size()], 0};
        const unsigned char type = in.next();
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
