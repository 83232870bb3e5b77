#pragma once

#include "engine/app/Application.h"
#include "toolkit/DesignFrame.h"

namespace shopday {

class GameApplication : public Application {
public:
    ContextAttributes contextAttributes() const override;
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;

    // The device language's place in the table of language codes; English if it has none.
    virtual int getCurrentLanguageID() const;
    virtual void ShowFullScreenAd();

private:
    // A hook that this app leaves empty.
    static int beforeFirstScene() { return 0; }
};

}  // namespace shopday
