/*
 * Builds scene text by loading JSON fixtures and patching them. The object helpers return
 * serialized text, so a test can join their results with commas in Setup::objects, which
 * weaponLevel parses again and appends to the base scene.
 */
#include "tests/weapon/weapon_level.h"

#include <string>
#include <string_view>
#include <utility>

namespace rc::test {

Json placed(std::string_view path, const std::string& name, float x, float y) {
    Json object = fixture(path);
    object["name"] = name;
    object["position"] = {x, y};
    return object;
}

std::string stickMan(const std::string& name, float x, float y) {
    return placed("weapon/stick_man", name, x, y).dump();
}

std::string skeleton(const std::string& name, float x, float y) {
    return placed("weapon/skeleton", name, x, y).dump();
}

std::string block(const std::string& name, const std::string& tag, float x, float y,
                  const std::string& extra) {
    Json box = placed("weapon/block", name, x, y);
    box["tag"] = tag;
    // The empty default is not valid JSON, so it must not reach the parser.
    if (!extra.empty()) box["components"].push_back(Json::parse(extra));
    return box.dump();
}

std::string weaponLevel(const Setup& setup) {
    Json scene = fixture("weapon/weapon_level");
    mergePatch(scene,
               patchAt("objects/GameManager/components/GameManager/fields", setup.managerFields));
    mergePatch(scene,
               patchAt("objects/LaserPool/components/PoolManager/fields", setup.laserPoolFields));
    // The brackets turn the comma-separated objects into an array; no objects gives "[]", which
    // appends nothing.
    for (Json& object : Json::parse("[" + setup.objects + "]"))
        scene["objects"].push_back(std::move(object));
    return scene.dump();
}

}  // namespace rc::test
