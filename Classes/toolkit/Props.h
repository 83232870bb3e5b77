#pragma once

#include <string>

#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "toolkit/VyxButton.h"

// How the screens put things on stage: at a design point, at the design scale, and never null.
namespace shopday {

// An empty sprite stands in for a picture that cannot be had.
Sprite* addSprite(Node* parent, const std::string& file, Point at, int z = 0);
// In the middle of the frame, stretched as the frame is.
Sprite* addBackdrop(Node* parent, const std::string& file, int z = 0);
ParticleSystem* addParticles(Node* parent, const std::string& plist, Point at, int z = 0);
// In the game's font.
Label* addLabel(Node* parent, const std::string& text, float size, Color color, Point at, int z = 0);

// A picture in a menu of its own. The menu is what is placed; the item is what is scaled.
struct Button {
    MenuItemImage* item = nullptr;
    Menu* menu = nullptr;
};
Button addButton(Node* parent, const std::string& picture, Point at, int z, MenuItem::Callback callback);
void setPicture(MenuItemImage* item, const std::string& picture);

// Gives the node the frame's stretch, `width` times as wide.
void stretchWithFrame(Node* node, float width = 1);

// For ever: to `factor` times the design scale and back, `seconds` each way.
Action* pulse(float seconds, float factor);
// Squashes and stretches what has just been pressed.
void playPressEffect(Node* node);

}  // namespace shopday
