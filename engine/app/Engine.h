#pragma once

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Device.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Random.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/TextureCache.h"
#include "engine/java/JavaBridge.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

namespace engine {

// All that the engine takes from outside. A program fills it from the backend, a test as it sees fit.
struct Platform {
    std::unique_ptr<Graphics> graphics;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<JavaBridge> java;
    std::unique_ptr<Device> device;
    std::string assetFolder;
    std::string writableFolder;
    std::uint32_t seed = 0;
};

// Owns every service: director(), audio(), settings() and the others work for as long as it lives.
// It has no clock of its own; its owner calls tick(), and director().draw() whenever it wants a picture.
class Engine {
public:
    explicit Engine(Platform platform);
    ~Engine();

    // Starts the application, once the work posted for it so far is done. False if it does not want to run.
    bool launch(Application& application);

    // One frame: work posted by other threads, actions, timers, a waiting scene change, and the release of whatever
    // nobody has taken.
    void tick();

private:
    // Later members may use earlier ones until they go.
    Platform platform_;
    Random random_;
    Files files_;
    Settings settings_;
    AudioPlayer audio_;
    TextureCache textures_;
    FrameCache frames_;
    ReleasePool pool_;
    Dispatcher dispatcher_;
    Director director_;
};

}  // namespace engine
