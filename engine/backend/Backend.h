#pragma once

#include <memory>

#include "engine/app/Device.h"
#include "engine/audio/AudioDevice.h"
#include "engine/graphics/Graphics.h"

// The platform's parts that need no window; see Window.h for those that do.
namespace engine {

// Draws in software, into memory.
std::unique_ptr<Graphics> makeOffscreenGraphics(Size pixels);

// The sound card, or after one warning a silent device.
std::unique_ptr<AudioDevice> openAudioDevice();

std::unique_ptr<Device> makeDevice();

}  // namespace engine
