/*
 * Wires the services to the platform's parts and runs the frame: posted work first, then the
 * director, and last the draining of the pool.
 */
#include "engine/app/Engine.h"

#include "engine/core/MainLoop.h"

namespace engine {

// The dispatcher is built before director_, so its function must not be called until construction
// is over.
Engine::Engine(Platform platform)
    : platform_(std::move(platform)),
      random_(platform_.seed),
      files_({platform_.assetFolder}, platform_.writableFolder),
      settings_(files_.writablePath() + "settings.json"),
      audio_(std::move(platform_.audio)),
      dispatcher_([this] { return director_.audience(); }) {}

// This body runs before any member is destroyed, so no posted work outlives the services.
Engine::~Engine() { dropPostedWork(); }

bool Engine::launch(Application& application) {
    runPostedWork();
    return application.didFinishLaunching();
}

void Engine::tick() {
    runPostedWork();
    director_.tick();
    pool_.drain();
}

}  // namespace engine
