/*
 * Builds one SkeletonData from an atlas file and a skeleton file, both JSON. The atlas is parsed
 * first because bones name its regions, then the bones, then the animations, which name bones. A
 * broken rule throws, and parseFile() turns that into a logged error and an empty result, so
 * read() gives back either complete data or null.
 */
#include "engine/skeleton/SkeletonData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/graphics/TextureCache.h"
#include "engine/storage/Files.h"

namespace engine {

// The JSON library finds this through Point's namespace, so it cannot move into the unnamed one
// below. at() throws when a number is missing.
void from_json(const nlohmann::json& json, Point& point) { point = {json.at(0).get<float>(), json.at(1).get<float>()}; }

namespace {

using Json = nlohmann::json;
using Atlas = std::map<std::string, SpriteFrame>;
using Members = std::map<std::string, Json>;
using Elements = std::vector<Json>;

// Fails the way the JSON library does, so that parseFile() reports both alike.
void require(bool holds, const std::string& complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

// The result is empty both when the file is not found and when parsing throws; only the second is
// logged here.
template <class Parse>
auto parseFile(const std::string& file, const Parse& parse) -> std::optional<decltype(parse(Json{}))> {
    const auto path = files().find(file);
    if (!path) return std::nullopt;
    try {
        return parse(Json::parse(readFile(*path).value_or("")));
    } catch (const std::exception& error) {
        logError("cannot read %s: %s", file.c_str(), error.what());
        return std::nullopt;
    }
}

Atlas parseAtlas(const Json& json) {
    Texture* texture = textures().load(json.at("picture").get<std::string>());
    require(texture != nullptr, "its picture cannot be had");
    const Rect whole{{}, texture->size()};

    Atlas atlas;
    for (const auto& [name, numbers] : json.at("regions").get<std::map<std::string, std::array<float, 4>>>()) {
        const Rect rect{{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
        // With no negative size, two opposite corners are enough to check. A region at x 200, 80
        // wide, ends at 280 and is refused in a picture 256 wide.
        require(rect.size.width >= 0 && rect.size.height >= 0 && whole.contains(rect.origin) &&
                    whole.contains({rect.right(), rect.top()}),
                "the region " + name + " lies outside the picture");
        atlas[name] = {texture, rect};
    }
    return atlas;
}

// During parseBone() only the bones before the current one are in `data`, so a parent always has
// the lower index, which Skeleton::placeBones() depends on.
std::size_t knownBone(const SkeletonData& data, const std::string& name) {
    const auto index = data.indexOf(name);
    require(index.has_value(), "the bone " + name + " is used before it is listed");
    return *index;
}

SkeletonData::Joint parseBone(const Json& json, const SkeletonData& soFar, const Atlas& atlas) {
    SkeletonData::Joint bone{
        .name = json.at("name").get<std::string>(),
        .setup = {json.value("position", Point{}), json.value("rotation", 0.0f), json.value("scale", Point{1, 1})},
        .pivot = json.value("pivot", Point{0.5f, 0.5f})};
    // indexOf() finds the first of a name, so a second could not be reached by it.
    require(!soFar.indexOf(bone.name), "two bones are named " + bone.name);
    if (json.contains("parent")) bone.parent = knownBone(soFar, json["parent"].get<std::string>());
    if (json.contains("region")) {
        const auto region = json["region"].get<std::string>();
        require(atlas.contains(region), "the atlas has no region " + region);
        bone.picture = atlas.at(region);
    }
    return bone;
}

SkeletonData::Clip parseClip(const Json& json, const SkeletonData& data) {
    SkeletonData::Clip clip;
    // Converting to Members or Elements throws on the wrong kind of JSON, where a plain loop would
    // take a lone number as one element.
    for (const auto& [boneName, keyframes] : json.get<Members>()) {
        SkeletonData::Motion motion{knownBone(data, boneName)};
        float time = 0;
        for (const Json& key : keyframes.get<Elements>()) {
            // The first key is held against 0, so a negative time is refused. Equal times pass and
            // make the value jump.
            const float previous = std::exchange(time, key.at("time").get<float>());
            require(time >= previous, "the keyframes of " + boneName + " go back in time");
            if (key.contains("position")) motion.position.push_back({time, key["position"].get<Point>()});
            if (key.contains("rotation")) motion.rotation.push_back({time, key["rotation"].get<float>()});
            if (key.contains("scale")) motion.scale.push_back({time, key["scale"].get<Point>()});
        }
        // Even a key with nothing but a time counts, so it can hold the last pose for longer.
        clip.duration = std::max(clip.duration, time);
        clip.motions.push_back(std::move(motion));
    }
    return clip;
}

SkeletonData parseSkeleton(const Json& json, const Atlas& atlas) {
    SkeletonData data;
    for (const Json& bone : json.at("bones").get<Elements>()) data.bones.push_back(parseBone(bone, data, atlas));
    for (const auto& [name, clip] : json.value("animations", Members{})) data.animations[name] = parseClip(clip, data);
    return data;
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::read(const std::string& skeletonFile, const std::string& atlasFile) {
    const auto atlas = parseFile(atlasFile, parseAtlas);
    if (!atlas) return nullptr;
    // Bones take copies of their frames, so the atlas need not outlive this call.
    auto data = parseFile(skeletonFile, [&](const Json& json) { return parseSkeleton(json, *atlas); });
    return data ? std::make_shared<const SkeletonData>(std::move(*data)) : nullptr;
}

std::optional<std::size_t> SkeletonData::indexOf(const std::string& boneName) const {
    const auto found = std::ranges::find(bones, boneName, &Joint::name);
    if (found == bones.end()) return std::nullopt;
    return found - bones.begin();
}

}  // namespace engine
