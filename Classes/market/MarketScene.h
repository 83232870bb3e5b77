#pragma once

#include <array>
#include <string>
#include <vector>

#include "chrome/ActivityChrome.h"
#include "market/Catalogue.h"

namespace shopday {

// The shopping activity: read the list, drive the trolley along the aisle, fill it, have the list stamped, and pay.
// Each concern below has a source file of its own.
class MarketScene : public SceneEntry<MarketScene, ActivityChrome> {
public:
    // The customer is made of these.
    enum Part {
        Body,
        Lips,
        Hair,
        Face,
        BlinkLeft,
        BlinkRight,
        EyeWhiteLeft,
        EyeWhiteRight,
        EyeballLeft,
        EyeballRight,
        EarLeft,
        EarRight,
        Eyebrow,
        Nose,
        PartCount
    };

    MarketScene();
    bool init() override;
    void update(float dt) override;

    // Fingers are not told apart: there is one joystick and one carried item, and any finger acts on both.
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);

    int starInput() const override { return frameCount; }
    void onSettingsOpened() override;
    void onSettingsClosed() override { scheduleOnce(&MarketScene::touchON, 0.4f); }
    void onLeavingSettings(SettingsPanel::Exit /*exit*/) override { touchON(); }

    // The joystick's point-in-triangle hook. Its regions are all squares and quadrants, so no point is in one.
    static bool TriangleFormula(Point /*point*/, Point /*a*/, Point /*b*/, Point /*c*/) { return false; }
    // The area of a triangle.
    static float HeronsFormula(Point a, Point b, Point c);

private:
    static constexpr auto kCartSound = "cart.mp3";
    static constexpr float kIntroSlide = 500;  // how far to the left all that enters starts
    static constexpr float kIntroSeconds = 5;
    static constexpr int kTrolleyBackZ = 10;
    static constexpr int kLoadZ = 12;
    static constexpr int kTrolleyFrontZ = 15;
    static constexpr int kMostItems = 10;  // five rows of two
    static constexpr int kCoins = 10;
    static constexpr int kNothingCarried = 0;

    enum class Hint { Showing, Gone };
    enum class Guard { Armed, Blocked };
    enum class Checkout { Closed, Open, Paying };
    enum class Expression { None, Happy, Sad };
    enum class Pose { startPose, restPose, counterPose };

    // Set-up, intro and the touch gate: MarketScene.cpp
    void preloadAssets() const;
    void onLoad();
    void trolly_sound_stop();
    void gameStart();
    void touchOFF();
    void touchON();

    Size windowSize;
    KeyListener* keyboardListener = nullptr;
    int frameCount = 0;  // from the start of play to the last coin

    // World.cpp
    void buildAisle();
    void buildHints();
    void buildShelves();
    void stock(itemCategory category);

    Layer* worldLayer = nullptr;  // scrolls
    std::array<Sprite*, 5> aisleBackgrounds{};
    PerCategory<std::vector<Sprite*>> shelfItems;
    Sprite* clipSprite = nullptr;
    std::vector<Sprite*> curtSprites;
    Sprite* hintHand = nullptr;
    Sprite* backArrowHint = nullptr;
    Hint backArrowState = Hint::Gone;

    // Customer.cpp
    std::vector<std::string> customerPictures() const;
    void buildCustomer();
    Point poseOf(Part part, Point rest, Pose pose) const;
    void moveCustomer(float seconds, Pose pose);
    void charMoveFirst();
    void charMoveSecond();
    void charSetOnCounter();
    void CharGetPosition();
    void onRandomExpression();
    void HappyExpression();
    void SadExpression();
    void NormalExpression();
    void pullFace(const std::string& mood, float glance);
    void settleHead();

    const int customerLook;                         // 1 to 4
    std::array<Sprite*, PartCount> customerPart{};  // null for a part that the look lacks
    std::array<Point, PartCount> partPositions;
    Expression expressionKind = Expression::None;

    // The list, its card and its note: List.cpp
    void buildMenuCard();
    void MenuCardOpen();
    void drawList();
    void buildListCard();
    void reopenListCard();
    void shrinkListCard();
    void menu_close();
    void startShopping();
    void card_method();
    void menu_card_method();
    void note_load();
    void countIn(itemCategory category);
    void updateMenu_Partical();
    std::string listPicture(itemCategory category) const;
    std::string countText(itemCategory category) const;
    bool isRowDone(itemCategory category) const { return noteProgress[category] == listCount[category]; }
    int openRows() const;

    PerCategory<int> listItem{};
    PerCategory<int> listCount{};
    PerCategory<int> noteProgress{};  // items that have landed in the trolley
    bool shoppingOpen = false;
    Sprite* menuCardIcon = nullptr;
    Button bookButton;
    Sprite* cardDimmer = nullptr;
    Sprite* cardBook = nullptr;
    PerCategory<Sprite*> cardPictures{};
    PerCategory<Label*> cardCountLabels{};
    PerCategory<Sprite*> rowTicks{};
    Button cardCloseButton;
    bool noteShown = false;
    Layer* noteLayer = nullptr;
    Sprite* noteBackground = nullptr;
    PerCategory<Sprite*> notePictures{};
    PerCategory<Label*> noteCountLabels{};
    ParticleSystem* rowDoneParticle = nullptr;

    // The trolley and its joystick: Driving.cpp
    void buildTrolley();
    std::array<Sprite*, 7> trolleyParts() const;
    float trolleyPlace() const { return trolleyBack->x() / designRatioX(); }
    void buildJoystick();
    void showJoystick(bool shown);
    void grabJoystick(Point finger);
    void steer(Point finger);
    void releaseJoystick();
    void setCartRattling(bool rattling);
    void flying();
    void endJoystickHint();
    void holdAtStops();
    void turnWheels();
    void announceShelves();

    Sprite* trolleyBack = nullptr;
    Sprite* trolleyFront = nullptr;
    Sprite* trolleyShadow = nullptr;
    std::array<Sprite*, 4> trolleyWheels{};
    Sprite* trolleyDropZone = nullptr;
    std::array<Point, kMostItems> trolleySlots;
    Point trolleyVelocity;    // a frame; only x moves the trolley
    float wheelSpinStep = 0;  // degrees a frame
    Sprite* joystickBase = nullptr;
    Sprite* joystickKnob = nullptr;
    Point joystickCenter;
    float joystickRadius = 0;
    bool joystickEnabled = false;
    bool joystickDragging = false;
    Hint joystickHintState = Hint::Showing;
    EffectId cartSoundId = 0;
    bool cartSoundStopped = true;
    PerCategory<bool> shelfVoiceFlags{};

    // Picking.cpp
    void pickAt(Point inAisle);
    void pick(itemCategory category, int item);
    void drop(Point inAisle);
    void acceptCarried();
    void returnCarried();
    void reoderSprite(itemCategory category);
    void trolly_Partical();
    bool itemsInFlight() const { return placedCount != noteProgress; }

    itemCategory carriedCategory = Vegetable;
    int carriedItem = 0;
    int carriedTag = kNothingCarried;
    Sprite* carriedSprite = nullptr;
    int nextItemTag = 10000;
    std::array<Sprite*, kMostItems + 1> takenItems{};  // those accepted, then the one being carried
    int nextTakenIndex = 0;
    int reorderCursor = 0;  // the next of them to land
    int trolleyItemCount = 0;
    PerCategory<int> placedCount{};  // items accepted, landed or not
    ParticleSystem* trolleyParticle = nullptr;

    // The list check and the stamping: AisleEnd.cpp
    void buildStamping();
    void reachAisleEnd();
    void checkListAtAisleEnd();
    void finalMenuCardOpen();
    void ok_method();
    void endStamping();

    Guard endReachedGuard = Guard::Armed;
    bool listCheckWaiting = false;  // at the end, for an accepted item to land
    Guard finalCardGuard = Guard::Armed;
    bool finalCardShown = false;  // with every row done
    bool aisleEndCardOpen = false;
    Sprite* bigStamp = nullptr;
    std::array<Sprite*, cardRow.size()> okMarks{};
    std::size_t stampStep = 0;

    // Checkout.cpp
    void buildCheckout();
    void tapHand();
    void startPayment();
    void coinLoad();
    void loadBill();
    void method_paid();
    static Action* pressStamp();

    Checkout checkoutState = Checkout::Closed;
    Sprite* checkoutCounter = nullptr;
    std::array<Sprite*, kCoins> coinSprites{};
    int coinCount = 0;
    Sprite* billBook = nullptr;
    Sprite* billStamp = nullptr;
    Sprite* paidMark = nullptr;
};

}  // namespace shopday
