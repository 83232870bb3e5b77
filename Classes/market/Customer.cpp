/*
 * Assembles the customer from separate sprites, walks them as one and animates the face. modelOf()
 * lists the parts of a look, and building, moving and picture loading all go through that list, so
 * they agree on what exists and where it rests. A repeating timer picks a happy or sad face, and
 * NormalExpression() undoes it a second later. buildCustomer() has to run before any walk or face,
 * and customerLook has to stay the same afterwards.
 */
#include "engine/core/Random.h"
#include "market/MarketScene.h"

namespace shopday {
namespace {

using Part = MarketScene::Part;
using enum MarketScene::Part;

constexpr int kCustomerZ = 20;
constexpr int kEyelidZ = 21;
constexpr int kBlinkFrames = 5;
constexpr float kGlance = 3;
constexpr float kWayToCounter = 4600;

struct Look {
    const char* prefix;
    // Where the parts rest that differ from look to look.
    Point hair, blinkLeft, blinkRight, eyebrow;
    // Two parts start a little out of place, and settle during the walk in.
    Point blinkRightStart, eyebrowStart;
    int eyebrowZ;
    // Without ears, with one eye white for both eyes, and with eyelids that are named and numbered differently.
    bool isPlain = false;
};

// A look's number is its place in this table, not the digit in its prefix: look 1 is char3_ and
// look 3 is char1_.
constexpr std::array kLooks{
    Look{"char3_", {260, 505}, {235, 465}, {283, 467}, {257, 480}, {-217, 467}, {-242, 476}, kCustomerZ},
    Look{"char2_", {256, 511}, {232, 462}, {284, 462}, {258, 476}, {-217, 462}, {-243, 469}, kCustomerZ},
    Look{"char1_", {258, 510}, {232, 464}, {286, 464}, {257, 476}, {-214, 464}, {-243, 476}, kEyelidZ, true},
    Look{"char4_", {255, 500}, {234, 460}, {286, 460}, {259, 477}, {-214, 460}, {-241, 466}, kEyelidZ},
};

// number has to lie in 1 to 4.
const Look& lookOf(int number) { return kLooks[number - 1]; }

struct PartModel {
    Part part;
    std::string picture;
    Point restPose;
    int z = kCustomerZ;
};

std::string pictureOf(const Look& look, const std::string& name) { return look.prefix + name + ".png"; }

// Look 1 gives char3_eyeani_L_0.png to char3_eyeani_L_4.png for the left eye; the plain look gives
// char1_eye_ani_L_1.png to char1_eye_ani_L_5.png. Five frames of 0.1 s make a blink of half a
// second.
Animation blinkOf(const Look& look, const std::string& side) {
    const std::string pictures = look.prefix + ((look.isPlain ? "eye_ani_" : "eyeani_") + side) + "_";
    const int first = look.isPlain ? 1 : 0;
    Animation blink{.secondsEach = 0.1f};
    for (int frame = 0; frame < kBlinkFrames; ++frame) blink.pictures.push_back(numbered(pictures, first + frame));
    return blink;
}

// Back to front, where z is equal.
std::vector<PartModel> modelOf(const Look& look) {
    std::vector<PartModel> model{
        {Body, pictureOf(look, "body"), {260, 283}},
        {EarLeft, pictureOf(look, "ear_L"), {218, 450}},
        {EarRight, pictureOf(look, "ear_R"), {299, 450}},
        {Face, pictureOf(look, "face"), {259, 475}},
        {Nose, pictureOf(look, "nose"), {259, 455}},
        {Lips, pictureOf(look, "lips_happy"), {259, 434}},
        {BlinkLeft, blinkOf(look, "L").pictures.front(), look.blinkLeft, kEyelidZ},
        {BlinkRight, blinkOf(look, "R").pictures.front(), look.blinkRight, kEyelidZ},
        {EyeWhiteLeft, pictureOf(look, look.isPlain ? "white_part_L" : "eye_whitepart_L"), {233, 462}},
        {EyeWhiteRight, pictureOf(look, look.isPlain ? "white_part_L" : "eye_whitepart_R"), {286, 462}},
        {EyeballLeft, pictureOf(look, "eyeball_L"), {233, 462}},
        {EyeballRight, pictureOf(look, "eyeball_R"), {286, 462}},
        {Eyebrow, pictureOf(look, "eyebrow_happy"), look.eyebrow, look.eyebrowZ},
        {Hair, pictureOf(look, "hair"), look.hair},
    };
    // Without these entries no ear sprites are built, which is why CharGetPosition() and
    // settleHead() test a part for null before using it.
    if (look.isPlain) std::erase_if(model, [](const PartModel& m) { return m.part == EarLeft || m.part == EarRight; });
    return model;
}

}  // namespace

std::vector<std::string> MarketScene::customerPictures() const {
    const Look& look = lookOf(customerLook);
    std::vector<std::string> pictures;
    for (const PartModel& model : modelOf(look)) pictures.push_back(model.picture);
    // The happy lips and eyebrow are missing here because the model, which starts with a happy
    // face, has already added them.
    for (const char* name : {"lips_sad", "lips_normal", "eyebrow_sad", "eyebrow_normal"}) {
        pictures.push_back(pictureOf(look, name));
    }
    for (const char* side : {"L", "R"}) {
        const Animation blink = blinkOf(look, side);
        // Skips the first frame, which the model holds as the eyelid's resting picture.
        pictures.insert(pictures.end(), blink.pictures.begin() + 1, blink.pictures.end());
    }
    return pictures;
}

// Gives the place in design units; moveCustomer() converts it with onScreen(). A body resting at x
// 260 stands at 260 + 4600 = 4860 at the counter. Only the start pose has exceptions, for the
// right eyelid and the eyebrow.
Point MarketScene::poseOf(Part part, Point rest, Pose pose) const {
    if (pose == Pose::restPose) return rest;
    if (pose == Pose::counterPose) return rest + Point{kWayToCounter, 0};
    if (part == BlinkRight) return lookOf(customerLook).blinkRightStart;
    if (part == Eyebrow) return lookOf(customerLook).eyebrowStart;
    return rest - Point{kIntroSlide, 0};
}

void MarketScene::buildCustomer() {
    const Look& look = lookOf(customerLook);
    for (const auto& [part, picture, rest, z] : modelOf(look)) {
        customerPart[part] = addSprite(worldLayer, picture, poseOf(part, rest, Pose::startPose), z);
    }
    // The plain look uses the left eye's white for both eyes, so the right one is mirrored.
    customerPart[EyeWhiteRight]->setFlippedX(look.isPlain);
}

// Walks the model rather than customerPart, so a look without ears never reaches an empty entry.
void MarketScene::moveCustomer(float seconds, Pose pose) {
    for (const PartModel& model : modelOf(lookOf(customerLook))) {
        customerPart[model.part]->run(moveTo(seconds, onScreen(poseOf(model.part, model.restPose, pose))));
    }
}

void MarketScene::charMoveFirst() {
    moveCustomer(kIntroSeconds, Pose::restPose);
    schedule(&MarketScene::onRandomExpression, 5.5f);
}

void MarketScene::charMoveSecond() {
    unschedule(&MarketScene::onRandomExpression);
    moveCustomer(2, Pose::startPose);
    // The walk out takes 2 s, so it has ended a second before the parts are set down at the
    // counter.
    scheduleOnce(&MarketScene::charSetOnCounter, 3);
}

void MarketScene::charSetOnCounter() {
    schedule(&MarketScene::onRandomExpression, 3);
    // Zero seconds puts the parts there at once, so the customer is not seen crossing the whole
    // market.
    moveCustomer(0, Pose::counterPose);
}

void MarketScene::CharGetPosition() {
    for (std::size_t part = 0; part < PartCount; ++part) {
        if (customerPart[part]) partPositions[part] = customerPart[part]->position();
    }
}

void MarketScene::onRandomExpression() {
    // The choice is stored because NormalExpression() needs it to know which way to turn the eyes
    // back.
    expressionKind = dice().below(2) == 0 ? Expression::Happy : Expression::Sad;
    if (expressionKind == Expression::Happy) {
        HappyExpression();
    } else {
        SadExpression();
    }
}

void MarketScene::HappyExpression() {
    pullFace("happy", -kGlance);
    // One second leaves room for the half-second blink, and the face is back to normal before the
    // next one, which comes 3 s or 5.5 s after the last.
    scheduleOnce(&MarketScene::NormalExpression, 1);
}

void MarketScene::SadExpression() {
    pullFace("sad", kGlance);
    scheduleOnce(&MarketScene::NormalExpression, 1);
}

// The eyeballs move by an offset, so the way back has to be the exact opposite: happy goes -3 and
// then +3, sad +3 and then -3. With the same sign twice the eyes would wander further off with
// every face.
void MarketScene::NormalExpression() { pullFace("normal", expressionKind == Expression::Happy ? kGlance : -kGlance); }

// Every move starts and ends about the snapshot, so a face adds to a walk and holds nothing back.
void MarketScene::pullFace(const std::string& mood, float glance) {
    const Look& look = lookOf(customerLook);
    // Has to come before settleHead() and the jumps below, which all aim at partPositions. With an
    // old snapshot they would pull the parts back to where the last face was made.
    CharGetPosition();
    settleHead();

    customerPart[Lips]->run(animate({{pictureOf(look, "lips_" + mood)}, 0.1f}));
    // Two hops of height 2 that end on the snapshot, running alongside the change of picture.
    customerPart[Lips]->run(jumpTo(0.3f, partPositions[Lips], 2, 2));
    customerPart[BlinkLeft]->run(animate(blinkOf(look, "L")));
    customerPart[BlinkRight]->run(animate(blinkOf(look, "R")));
    for (const Part eyeball : {EyeballLeft, EyeballRight}) {
        stretchWithFrame(customerPart[eyeball]);
        customerPart[eyeball]->run(moveBy(0.2f, {glance, 0}));
    }
    customerPart[Eyebrow]->setTexture(pictureOf(look, "eyebrow_" + mood));
    customerPart[Eyebrow]->run(jumpTo(0.1f, partPositions[Eyebrow], 2, 1));
}

// The parts that a face leaves as they are.
void MarketScene::settleHead() {
    // The target is the place the part has just been found in, so these moves cover no distance
    // when the customer stands still.
    const auto stay = [this](Part part) { return moveTo(0.1f, partPositions[part]); };
    customerPart[Face]->run(ease(backInOut, scaleTo(0.1f, designScale())));
    customerPart[Hair]->run(ease(bounceIn, stay(Hair)));
    for (const Part ear : {EarLeft, EarRight}) {
        if (customerPart[ear]) customerPart[ear]->run(ease(backInOut, stay(ear)));
    }
    customerPart[Nose]->run(stay(Nose));
    for (const Part white : {EyeWhiteLeft, EyeWhiteRight}) customerPart[white]->run(scaleTo(0.1f, designScale()));
}

}  // namespace shopday
