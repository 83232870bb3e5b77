/*
 * Draws the shopping list and shows it twice: as a large card that opens and closes, and as a
 * small note that stays in view. MenuCardOpen draws the list once and builds the card; menu_close
 * shrinks the card, starts or resumes the driving and, the first time, creates the note. Both show
 * the same counts, which countIn lowers as items land. The card's nodes are kept at scale zero
 * between showings, so that reopenListCard can grow them again.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "market/MarketScene.h"
#include "shell/SoundFile.h"

namespace shopday {
namespace {

struct Row {
    itemCategory category;
    // Also the place of the row's tick, which lies over the picture.
    Point cardPicture;
    float growSeconds;
    float cardLabelY;
    float noteY;
    float noteScale;
};

constexpr std::array kRows{
    Row{cardRow[0], {380, 595}, 0.3f, 595, 242, 0.4f},  // vegetable
    Row{cardRow[1], {380, 495}, 0.6f, 487, 191, 0.4f},  // toy
    Row{cardRow[2], {380, 395}, 0.6f, 381, 142, 0.3f},  // fruit
    Row{cardRow[3], {390, 276}, 0.6f, 269, 100, 0.4f},  // cold drink
    Row{cardRow[4], {380, 160}, 0.6f, 157, 56, 0.4f},   // clothes
};

constexpr int kNoteZ = 50;
constexpr int kCardZ = 200;
constexpr int kDimmerZ = 500;
constexpr int kTickZ = 500;

void popUp(Node* node, float seconds) {
    // The scale to grow to is read from the node, so the node must have its final scale by now. On
    // one already shrunk to zero this would grow to nothing.
    const Point full{node->scaleX(), node->scaleY()};
    node->setScale(0);
    node->run(scaleTo(seconds, full.x, full.y));
}

// Growing takes longer than shrinking, and would have the last word if it were left to run.
void shrinkAway(Node* node, float seconds) {
    node->stopAllActions();
    node->run(scaleTo(seconds, 0));
}

}  // namespace

void MarketScene::buildMenuCard() {
    menuCardIcon = addSprite(worldLayer, "menucard.png", {546, 170}, kTrolleyFrontZ);

    // It stays far above the frame.
    bookButton = addButton(this, "btn_book.png", {82, 2000}, 200, menuSelector(this, &MarketScene::menu_card_method));
    bookButton.item->setAnchor({0.5f, 1});
    bookButton.item->run(repeatForever(sequence(rotateTo(1, 5), rotateTo(1, -5))));
}

void MarketScene::MenuCardOpen() {
    playClick();
    scheduleOnce(SoundFile::followTheList, 0.1f);
    touchOFF();
    drawList();
    buildListCard();

    // Out of reach of the test in touchBegan, the icon cannot be tapped again, so the list is not
    // drawn and the card not built a second time.
    menuCardIcon->setPosition(onScreen({5e7f, 5e7f}));
    hintHand->stopAllActions();
    hintHand->setPosition(onScreen({5e6f, 5e6f}));
}

void MarketScene::drawList() {
    // One or two of each category, so at most ten items in all, which is what kMostItems allows
    // for.
    for (const itemCategory category : cardRow) listCount[category] = dice().below(2) + 1;
    for (const itemCategory category : {ColdDrink, Vegetable, Fruit, Toy, Clothes}) {
        const Shelf& shelf = shelfOf(category);
        // Items are numbered from 1. With 6 items and firstListed at 2, this draws from 5 values
        // and gives 2 to 6.
        listItem[category] = shelf.firstListed + dice().below(shelf.size() + 1 - shelf.firstListed);
    }
}

std::string MarketScene::listPicture(itemCategory category) const {
    return numbered(shelfOf(category).listPictures, listItem[category]);
}

std::string MarketScene::countText(itemCategory category) const {
    // What is still to come: a row of two reads X 2, then X 1 once an item has landed, and X 0
    // when it is done.
    return "X " + std::to_string(listCount[category] - noteProgress[category]);
}

int MarketScene::openRows() const {
    return static_cast<int>(std::ranges::count_if(cardRow, [this](itemCategory row) { return !isRowDone(row); }));
}

void MarketScene::buildListCard() {
    cardDimmer = addBackdrop(this, "black_bg.png", kDimmerZ);
    popUp(cardDimmer, 0.1f);
    cardBook = addSprite(panelLayer, "book.png", kFrameCentre, kCardZ);
    popUp(cardBook, 0.3f);
    for (const Row& row : kRows) {
        cardPictures[row.category] = addSprite(panelLayer, listPicture(row.category), row.cardPicture, kCardZ);
        popUp(cardPictures[row.category], row.growSeconds);
    }
    cardCloseButton =
        addButton(panelLayer, "btn_close.png", {702, 171}, kCardZ, menuSelector(this, &MarketScene::menu_close));
    popUp(cardCloseButton.item, 0.6f);
    for (const Row& row : kRows) {
        cardCountLabels[row.category] =
            addLabel(panelLayer, countText(row.category), 30, kRed, {525, row.cardLabelY}, kCardZ);
        popUp(cardCountLabels[row.category], 0.6f);
    }
    for (const Row& row : kRows) {
        rowTicks[row.category] = addSprite(panelLayer, "right.png", row.cardPicture, kTickZ);
        // The ticks are built with the card but stay unseen at scale zero, as no popUp is run on
        // them.
        rowTicks[row.category]->setScale(0);
    }
}

void MarketScene::reopenListCard() {
    for (Sprite* sheet : {cardDimmer, cardBook}) {
        // The target scales are written out here because the nodes stand at zero after
        // shrinkListCard, and popUp would take that for their full size.
        sheet->run(spawn(moveTo(0.1f, onScreen(kFrameCentre)), scaleTo(0.3f, designRatioX(), designRatioY())));
    }
    cardCloseButton.item->run(scaleTo(0.6f, 0.7f * designScale()));
    for (const itemCategory category : cardRow) {
        cardPictures[category]->run(scaleTo(0.6f, designScale()));
        cardCountLabels[category]->run(scaleTo(0.6f, designScale()));
    }
    // The trolley stands still while the card is up. menu_close schedules the driving again.
    unschedule(&MarketScene::flying);
    touchOFF();
}

void MarketScene::shrinkListCard() {
    // Nothing is removed: countIn still sets the text of the card's labels while the card is away,
    // and reopening uses the same nodes.
    shrinkAway(cardDimmer, 0.5f);
    shrinkAway(cardBook, 0.5f);
    shrinkAway(cardCloseButton.item, 0.2f);
    for (const itemCategory category : cardRow) {
        shrinkAway(cardPictures[category], 0.2f);
        shrinkAway(cardCountLabels[category], 0.2f);
        shrinkAway(rowTicks[category], 0.2f);
    }
}

void MarketScene::menu_close() {
    logDebug("menu_close");
    scheduleOnce(&MarketScene::card_method, 1);
    aisleEndCardOpen = false;
    playClick();
    // The first close alone starts the shopping; later ones find the joystick already enabled.
    if (!std::exchange(joystickEnabled, true)) startShopping();
    shrinkListCard();
    endStamping();

    if (checkoutState == Checkout::Open) {
        // A finger still on the knob could drive the customer out of sight, with no joystick left to return.
        releaseJoystick();
        showJoystick(false);
        // The list is finished once the checkout is open, so the book button goes along with the
        // joystick. Touches stay on, as the customer has to be tapped to pay.
        bookButton.menu->setVisible(false);
        bookButton.menu->setEnabled(false);
        tapHand();
    }
    shoppingOpen = true;
    // The note is built in the same call that opens the shopping, so its labels exist before any
    // item can be picked and counted in. A second note would lie over the first.
    if (!std::exchange(noteShown, true)) note_load();
    schedule(&MarketScene::flying);
    touchON();
}

void MarketScene::startShopping() {
    scheduleOnce(SoundFile::itsTimeToDoShoping, 1);
    charMoveSecond();
    showJoystick(true);
    // The pulse draws the eye to the joystick until the first push, when endJoystickHint stops it.
    for (Sprite* piece : {joystickBase, joystickKnob}) piece->run(pulse(0.5f, 1.3f));
}

// A second after the close, so that a trolley still pushed against the end does not bring the card straight back.
void MarketScene::card_method() {
    finalCardGuard = Guard::Armed;
    endReachedGuard = Guard::Armed;
    touchON();
}

void MarketScene::menu_card_method() {
    playClick();
    // Before the first opening there is no card, and the button does no more than click.
    if (cardBook) reopenListCard();
}

void MarketScene::note_load() {
    noteLayer = make<Layer>();
    // The layer belongs to the scene and not to worldLayer, so the note keeps its place while the
    // aisle scrolls.
    addChild(noteLayer, kNoteZ);
    noteBackground = addSprite(noteLayer, "extra_note.png", {938, 150}, kNoteZ);
    for (const Row& row : kRows) {
        const itemCategory category = row.category;
        notePictures[category] = addSprite(noteLayer, listPicture(category), {887, row.noteY}, kNoteZ);
        notePictures[category]->setScale(row.noteScale * designScale());
        noteCountLabels[category] = addLabel(noteLayer, countText(category), 20, kRed, {972, row.noteY}, kNoteZ);
    }
}

void MarketScene::countIn(itemCategory category) {
    // The count goes up first, because both the texts and the test for a finished row read it.
    // Since isRowDone tests for equality, counting past the list would make the row open again.
    ++noteProgress[category];
    cardCountLabels[category]->setText(countText(category));
    noteCountLabels[category]->setText(countText(category));
    if (isRowDone(category)) updateMenu_Partical();
}

void MarketScene::updateMenu_Partical() {
    rowDoneParticle = addParticles(panelLayer, "Complete_star_Particle.plist", {930, 133}, 4000);
}

}  // namespace shopday
