#pragma once
// The shop screen: the gun carousel, each gun's customisation (spreads and textures) and the
// characters. Part of MainMenu; its operations are in main_menu_shop.cpp,
// main_menu_customise.cpp, main_menu_textures.cpp and main_menu_characters.cpp.

#include <vector>

#include "platform/engine.h"
#include "platform/ui_fwd.h"

namespace rc {

/// The gun shop: per-gun sets numbered by gun number 1 to 6, lists indexed by gun index.
struct MainMenuGunShop {
    Ref<GameObject> GunPanel_1, GunPanel_2, GunPanel_3, GunPanel_4, GunPanel_5, GunPanel_6;
    Ref<GameObject> Guns_1, Guns_2, Guns_3, Guns_4, Guns_5, Guns_6;
    Ref<GameObject> FlayrGun1, FlayrGun2, FlayrGun3, FlayrGun4, FlayrGun5, FlayrGun6;
    /// The turning showroom models; their animators turn them.
    Ref<GameObject> Gun1_Rotate, Gun2_Rotate, Gun3_Rotate, Gun4_Rotate, Gun5_Rotate, Gun6_Rotate;
    /// The firing showroom models, shown during a test shot.
    Ref<GameObject> Gun_1, Gun_2, Gun_3, Gun_4, Gun_5, Gun_6;
    Ref<GameObject> PrevArBtn, ForwardArBtn;
    /// 0 to 5 the guns' Buy buttons (their parents the buy areas), 6 to 8 the characters'.
    std::vector<Ref<GameObject>> BuyBtn;
    std::vector<Ref<GameObject>> SelectBtn;
    std::vector<Ref<GameObject>> PriceGO;
    std::vector<Ref<GameObject>> selected_boarders;
    /// The play buttons of levels 10, 20 and 30 that a guided purchase shows.
    std::vector<Ref<GameObject>> SlectLvlsBtn;
    Ref<GameObject> GunsImageBtn, GunsBtn, GunsSelct;
    Ref<GameObject> CharacterImageBtn, CharacterBtn, CharacterSelct;
    /// The guided visit's backdrop.
    Ref<GameObject> BGImage;
    std::vector<Ref<Button>> ButtonsHide, ButtonsHide2, ButtonsHide3, ButtonsHide4, ButtonsHide5,
        ButtonsHide6;
    std::vector<Ref<Image>> ImagesHide2, ImagesHide3, ImagesHide4;
    std::vector<Ref<Text>> TextsHide2, TextsHide3, TextsHide4;
    /// Per gun index i: 2i and 2i + 1 cover its priced spreads, 12 + 3i … 14 + 3i its textures.
    std::vector<Ref<GameObject>> lockbuttons_flayer;
    std::vector<Ref<GameObject>> buybtn_bullet_flayer;
    /// Coins per gun index; entry 0 is never charged.
    std::vector<int> Gunprice;
};

/// Each gun's Bullets tab: the spreads of one, two and three projectiles.
struct MainMenuCustomise {
    std::vector<Ref<GameObject>> BulletBtnss, BulletBtnActive, TextureBtnss, TextureBtnActive;
    std::vector<Ref<GameObject>> GunDescPanel, DamageRate, FireRate, AccuracyRate;
    /// The one-projectile buttons; the colour marks the choice.
    Ref<Image> FlareBtn1, FlareBtn2, FlareBtn3, FlareBtn4, FlareBtn5, FlareBtn6;
    /// The two-projectile spread's locked faces.
    Ref<Image> FlareLock1, FlareLock2, FlareLock3, FlareLock4, FlareLock5, FlareLock6;
    std::vector<Ref<Image>> FlareBtnTwoCoin, ThreeFlareLock, FlareBtnThreeCoin;
    Ref<GameObject> ShootBtn1, ShootBtn2, ShootBtn3, ShootBtn4, ShootBtn5, ShootBtn6;
    Ref<GameObject> TryGunOne;
    /// The showroom's projectile templates, entry N − 1 for gun N.
    std::vector<Ref<GameObject>> bullets;
    /// Where showroom projectiles appear; entry 0 is never used.
    std::vector<Ref<GameObject>> bulletPoints;
};

/// Each gun's Textures tab: three priced textures and the default look (slot 3).
struct MainMenuTextures {
    std::vector<Ref<Image>> Gun1LockTextures, Gun2LockTextures, Gun3LockTextures, Gun4LockTextures,
        Gun5LockTextures, Gun6LockTextures;
    std::vector<Ref<Image>> Gun1Textures, Gun2Textures, Gun3Textures, Gun4Textures, Gun5Textures,
        Gun6Textures;
    std::vector<AssetRef> Mats1, Mats2, Mats3, Mats4, Mats5, Mats6;
    /// The showroom models painted: guns 1 to 4 entries 0 to 3, gun 5 entries 4 and 5, gun 6
    /// entry 6.
    std::vector<Ref<Image>> Gunss;
};

/// The characters tab: five figures, entry k for character k.
struct MainMenuCharacters {
    std::vector<Ref<GameObject>> StickMansPanel, StickMans, StickMansSounds;
    std::vector<Ref<GameObject>> SelectBtn_characters, selected_boarders_characters;
    /// 0 and 1 character 1's, 2 and 3 character 2's, 4 and 5 character 3's, 6 character 4's.
    std::vector<Ref<GameObject>> BuyBtn_characters;
    Ref<GameObject> PrevStickmanBtn, ForwardStickmanBtn;
    std::vector<int> CharacterPrice, CharacterPrice_gems;
    /// The carousel's character, 1 to 5.
    int tempStickmanNumber = 1;
};

}  // namespace rc
