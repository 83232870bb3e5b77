/*
 * Starts and stops SDL's parts, silences stderr meanwhile, and offers the language and message
 * boxes of the platform through SDL.
 */
#include "engine/backend/Sdl.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/backend/Backend.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

class SdlDevice final : public Device {
public:
    std::string languageCode() const override {
        const Owned<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
        // The string is copied before `locales` frees the memory it points into.
        return locales && locales->language ? locales->language : "en";
    }

    void showMessageBox(const std::string& text, const std::string& title) override {
        // Where no box can be shown, the text goes to the log.
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) != 0) {
            logWarning("%s: %s", title.c_str(), text.c_str());
        }
    }
};

}  // namespace

// Keeps a copy of stderr to put back later. Without a stderr to copy, both ends do nothing.
Hush::Hush() : saved_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (saved_ < 0) return;
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

Hush::~Hush() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
}

std::shared_ptr<void> startSdl(Uint32 part) {
    // The Hush lasts for this statement, so only the start itself is silenced.
    if (const Hush hush; SDL_InitSubSystem(part) != 0) return nullptr;
    return std::shared_ptr<Uint32>(new Uint32(part), [](const Uint32* started) {
        SDL_QuitSubSystem(*started);
        // SDL counts the users of each part; when the last part has stopped, the rest of SDL is
        // shut down too.
        if (SDL_WasInit(0) == 0) SDL_Quit();
        delete started;
    });
}

std::unique_ptr<Device> makeDevice() { return std::make_unique<SdlDevice>(); }

}  // namespace engine
