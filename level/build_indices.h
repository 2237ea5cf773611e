#pragma once
// The build indices that the behaviours' per-scene rules name, each under one name.
//
// The levels are named by the number the player sees: levelN is level N of the seven
// chapters of ten (build index N + 2, scene "LevelN"), adventureN is level N of the
// adventure chapter (build index N + 72, scene "AdventureLevelN"). Every level has a rule of
// some behaviour, so every level has its name here. A rule is written where it is used, in
// the table at the top of the behaviour's file; docs/levels.md lists the rules of each scene
// for the level designers, and tests/level/levels_page_test.cpp fails when a behaviour uses a
// name whose row on that page does not name the behaviour's file.

namespace rc::scenes {

/// The main menu, where a level goes back to.
constexpr int mainMenu = 2;
constexpr int level1 = 3;
constexpr int level2 = 4;
constexpr int level3 = 5;
constexpr int level4 = 6;
constexpr int level5 = 7;
constexpr int level6 = 8;
constexpr int level7 = 9;
constexpr int level8 = 10;
constexpr int level9 = 11;
constexpr int level10 = 12;
constexpr int level11 = 13;
constexpr int level12 = 14;
constexpr int level13 = 15;
constexpr int level14 = 16;
constexpr int level15 = 17;
constexpr int level16 = 18;
constexpr int level17 = 19;
constexpr int level18 = 20;
constexpr int level19 = 21;
constexpr int level20 = 22;
constexpr int level21 = 23;
constexpr int level22 = 24;
constexpr int level23 = 25;
constexpr int level24 = 26;
constexpr int level25 = 27;
constexpr int level26 = 28;
constexpr int level27 = 29;
constexpr int level28 = 30;
constexpr int level29 = 31;
constexpr int level30 = 32;
constexpr int level31 = 33;
constexpr int level32 = 34;
constexpr int level33 = 35;
constexpr int level34 = 36;
constexpr int level35 = 37;
constexpr int level36 = 38;
constexpr int level37 = 39;
constexpr int level38 = 40;
constexpr int level39 = 41;
constexpr int level40 = 42;
constexpr int level41 = 43;
constexpr int level42 = 44;
constexpr int level43 = 45;
constexpr int level44 = 46;
constexpr int level45 = 47;
constexpr int level46 = 48;
constexpr int level47 = 49;
constexpr int level48 = 50;
constexpr int level49 = 51;
constexpr int level50 = 52;
constexpr int level51 = 53;
constexpr int level52 = 54;
constexpr int level53 = 55;
constexpr int level54 = 56;
constexpr int level55 = 57;
constexpr int level56 = 58;
constexpr int level57 = 59;
constexpr int level58 = 60;
constexpr int level59 = 61;
constexpr int level60 = 62;
constexpr int level61 = 63;
constexpr int level62 = 64;
constexpr int level63 = 65;
constexpr int level64 = 66;
constexpr int level65 = 67;
constexpr int level66 = 68;
constexpr int level67 = 69;
constexpr int level68 = 70;
constexpr int level69 = 71;
constexpr int level70 = 72;

constexpr int adventure1 = 73;
constexpr int adventure2 = 74;
constexpr int adventure3 = 75;
constexpr int adventure4 = 76;
constexpr int adventure5 = 77;
constexpr int adventure6 = 78;
constexpr int adventure7 = 79;
constexpr int adventure8 = 80;
constexpr int adventure9 = 81;
constexpr int adventure10 = 82;

/// The level's place in the game's count of 1 to 80, which saved keys and reports use
/// (adventure1 is 71).
constexpr int levelIndexOf(int buildIndex) {
    return buildIndex - level1 + 1;
}

}  // namespace rc::scenes
