#include <sstream>
#include <thread>

#include "Jvm.h"
#include "engine/java/JniBridge.h"
#include "shell/Globals.h"
#include "shell/GoogleAnalytics.h"
#include "shell/HomeScreen.h"
#include "shell/demoClass.h"
#include "support/Matchers.h"

namespace shopday {
namespace {

using Lines = std::vector<std::string>;

// The application is the one that the library made when the JVM loaded it.
class UnderAJvm : public Test {
protected:
    void TearDown() override {
        // Checks first, because the calls that restore the Java side would blur what the test
        // itself left.
        expectNothingLeftBehind();
        jvm.tell("StandIn", "failIn", {nullptr});
        jvm.tell("MainActivity", "setState", {"up"});
        calls();
        globals = {};
    }

    void expectNothingLeftBehind() {
        EXPECT_FALSE(jvm.takePendingException());
        // JNI frees local references by itself only when a native method returns to Java or the
        // thread detaches, so code called from a long-running loop has to release its own.
        EXPECT_EQ(jvm.localReferenceCount(), referencesAtFirst);
        EXPECT_EQ(Jvm::takeComplaints(), "");
    }

    void launch() {
        // A failed assertion here leaves only this function, not the test that called it.
        ASSERT_TRUE(Application::shared());
        stage.engine().launch(*Application::shared());
        stage.tick();
    }

    // What the Java side has been called with since the last time.
    Lines calls() {
        expectNothingLeftBehind();
        std::istringstream text(jvm.ask("StandIn", "takeCalls"));
        Lines lines;
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }

    // From a Java thread of its own, which is done with it when this returns.
    std::string send(const char* callback, const char* text = nullptr) {
        return jvm.ask("StandIn", "send", {callback, text});
    }

    Jvm& jvm = Jvm::get();
    // Counted before the stage and its bridge are built, so that references they keep show up as a
    // difference.
    const int referencesAtFirst = jvm.localReferenceCount();
    Stage stage{1, std::make_unique<JniBridge>()};
};

TEST_F(UnderAJvm, TheGameTellsOfItsLanguageItsBackKeyItsPictureAndItsAds) {
    launch();
    stage.backKey();
    stage.tap(stage.find("setting.png"));
    stage.wait(1s);
    stage.tap(stage.find("share.png"));
    stage.wait(2s);
    stage.tap(stage.find("play.png"));
    stage.wait(1s);
    // The lines follow the steps above: launch, back key, share, play.
    EXPECT_THAT(calls(), ElementsAre("MainActivity.call_multilang(13)", "MainActivity.getInstance()",
                                     "AndroidJNI.SaveImageAndroidJNI(Image_Save.png)",
                                     "InterstitialActivity.showInterstitialAd()"));
}

TEST_F(UnderAJvm, EveryOtherCallArrivesWithItsArguments) {
    using Analytics = GoogleAnalytics;
    // Calls on the activity object first fetch it through getAd, so each shows up as two lines.
    const auto ofTheActivity = [](const std::string& call) {
        return Lines{"MainActivity.getAd()", "MainActivity." + call};
    };
    // Each case pairs a function without captures with the lines it must cause. The accented path
    // shows that text crosses unharmed, and -70000 that a number keeps its sign and more than 16
    // bits.
    const std::pair<void (*)(), Lines> cases[]{
        {[] { demoClass::setMultiTouchOn(true); }, {"GameSurfaceView.multitouchon()"}},
        {[] { demoClass::setMultiTouchOn(false); }, {"GameSurfaceView.multitouchoff()"}},
        {[] { demoClass::saveToGallry("été/a.png"); }, {"AndroidJNI.SaveImageToGallery(été/a.png)"}},
        {demoClass::notifyResumed, {"AndroidJNI.resumeCallback()"}},
        {demoClass::ShowAdColonyAd, {"AdColonyActivity.showAdColonyVideoAd()"}},
        {demoClass::Show_Banner, ofTheActivity("adshow()")},
        {demoClass::Hide_Banner, ofTheActivity("adhide()")},
        {demoClass::Show_Small_Ad, ofTheActivity("showRectAd()")},
        {demoClass::Hide_Small_Ad, ofTheActivity("hideRectAd()")},
        {[] { EXPECT_TRUE(demoClass::Is_Small_Ad_Loaded()); }, ofTheActivity("isBoxLoaded()")},
        {[] { Analytics::setTrackUncaughtExceptions(true); }, {"AnalyticsBridge.setTrackUncaughtExceptions(true)"}},
        {[] { Analytics::setDispatchInterval(120); }, {"AnalyticsBridge.setDispatchInterval(120)"}},
        {[] { Analytics::setTrackerWithTrackingId("id"); }, {"AnalyticsBridge.setTrackerWithTrackingId(id)"}},
        {[] { Analytics::sendScreen("home"); }, {"AnalyticsBridge.sendScreen(home)"}},
        {[] { Analytics::sendEvent("a", "b", "c", -70000); }, {"AnalyticsBridge.sendEvent(a, b, c, -70000)"}},
        {[] { Analytics::setCustomDimension(3, "age"); }, {"AnalyticsBridge.setCustomDimension(3, age)"}},
    };
    for (const auto& [make, expected] : cases) {
        make();
        EXPECT_EQ(calls(), expected);
    }
}

TEST_F(UnderAJvm, EveryCallbackLeavesItsWorkToTheMainLoop) {
    launch();
    // Drops the calls made by the launch, leaving only those caused by callbacks.
    calls();
    const Outside& outside = stage.outside;
    // Gives a check that holds once the game has left the background state and the line has been
    // logged. The loop sets that state anew before each callback, so an earlier case cannot
    // satisfy it.
    const auto backInFrontAfter = [&](const char* line) {
        return [&outside, line] { return !globals.isAppBackground && Value(outside.log, Contains(line)); };
    };
    // Order matters: AdColonyVideoShown turns off what isAdColonyAdAvailable turned on, and
    // without that its check would already hold before the tick. The text 89 arrives as a scale of
    // 0.9.
    const struct {
        const char* callback;
        const char* text;
        std::function<bool()> isDone;
    } cases[]{
        {"ScaleMyView", "89", [] { return director().runningScene()->scaleY() == 0.9f; }},
        {"getMountFilePath", "/mnt/été",
         [] { return files().searchPaths() == Lines{"/mnt/été/Vyx"} && settings().getBool("isObbLoaded"); }},
        {"isAdColonyAdAvailable", nullptr, demoClass::isAdcolonyAdAvailable},
        {"AdColonyVideoShown", nullptr, std::not_fn(demoClass::isAdcolonyAdAvailable)},
        {"saveShareCallback", nullptr, backInFrontAfter("Sharing Done")},
        {"chartBoostClosed", nullptr, backInFrontAfter("Chartboost Ad Is Closed From democlass")},
        {"chartBoostFailed", nullptr, backInFrontAfter("Chartboost Ad Is Failed From democlass")},
        {"interstialAdClosed", nullptr, backInFrontAfter("Admob Interstial Ad Closed From democlass")},
    };
    for (const auto& [callback, text, isDone] : cases) {
        globals.isAppBackground = true;
        send(callback, text);
        // The Java thread has finished by now, yet nothing may have changed until the main loop
        // ticks.
        EXPECT_FALSE(isDone()) << callback;
        stage.tick();
        EXPECT_TRUE(isDone()) << callback;
    }
    EXPECT_THAT(outside.messageBoxes, ElementsAre("AdColony ad Available", "AdColony Video Compelte"));
    EXPECT_THAT(calls(), ElementsAre("InterstitialActivity.showInterstitialAd()"));
}

// Java waits for this value, so it must come back without a launch or a tick.
TEST_F(UnderAJvm, TheExpansionKeyIsAnsweredAtOnce) { EXPECT_EQ(send("getKeyValue"), SHOPDAY_EXPANSION_KEY); }

TEST_F(UnderAJvm, CallbacksSentBeforeAnySceneRunsAreDoneBeforeStartUp) {
    std::filesystem::create_directory_symlink(SHOPDAY_ASSETS, stage.folder.path() / "Vyx");
    // With no search paths, pictures can be found only through the mounted folder, so seeing
    // bg.png later proves that the path was set before the first scene loaded.
    files().setSearchPaths({});
    send("ScaleMyView", "89");
    send("getMountFilePath", stage.folder.path().c_str());
    for (const char* callback : {"isAdColonyAdAvailable", "AdColonyVideoShown", "saveShareCallback", "chartBoostClosed",
                                 "chartBoostFailed", "interstialAdClosed"}) {
        send(callback);
    }
    EXPECT_THAT(calls(), IsEmpty());

    launch();
    // The calls of the waiting callbacks come before call_multilang, which belongs to start-up.
    EXPECT_THAT(calls(), ElementsAre("AndroidJNI.taskbarRemoveCallback()", "InterstitialActivity.showInterstitialAd()",
                                     "MainActivity.call_multilang(13)"));
    EXPECT_THAT(stage.outside.messageBoxes, SizeIs(2));
    EXPECT_THAT(stage.outside.log, IsSupersetOf({"Sharing Done", "Chartboost Ad Is Closed From democlass",
                                                 "Admob Interstial Ad Closed From democlass"}));
    EXPECT_EQ(globals.ScalePixels, 90);
    // The number was stored, but no scene was running when the callback was carried out, so
    // nothing was scaled.
    EXPECT_EQ(director().runningScene()->scaleY(), 1);
    EXPECT_TRUE(stage.sees("bg.png"));
    EXPECT_THAT(stage.outside.errors, IsEmpty());
}

TEST_F(UnderAJvm, ANullTextIsLoggedAndChangesNothing) {
    launch();
    const Lines searchPaths = files().searchPaths();
    send("ScaleMyView", nullptr);
    send("getMountFilePath", nullptr);
    stage.tick();
    // Each warning names its callback, which tells apart two otherwise equal mistakes.
    EXPECT_THAT(stage.outside.warnings, ElementsAre(HasSubstr("ScaleMyView"), HasSubstr("getMountFilePath")));
    EXPECT_EQ(director().runningScene()->scaleY(), 1);
    EXPECT_EQ(files().searchPaths(), searchPaths);
    EXPECT_FALSE(settings().getBool("isObbLoaded"));
}

TEST_F(UnderAJvm, WhatIsMissingIsNotCalled) {
    constexpr auto kActivity = "org/shopday/MainActivity";
    constexpr auto kTakesText = "(Ljava/lang/String;)V";
    // One thing is wrong in each case: the class, the method, the signature, the getter named
    // last, or the method on the object that a good getter returns.
    const JavaCall cases[]{
        {"org/shopday/NoSuchClass", "call_multilang", kTakesText, {std::string("13")}},
        {kActivity, "noSuchMethod", kTakesText, {std::string("13")}},
        {kActivity, "call_multilang", "(I)V", {13}},
        {kActivity, "adshow", "()V", {}, "noSuchGetter"},
        {kActivity, "noSuchMethod", "()V", {}, "getAd"},
    };
    for (const JavaCall& call : cases) {
        SCOPED_TRACE(call.classPath + " " + call.method + call.signature);
        EXPECT_EQ(java().call(call), std::nullopt);
        // Only the last case gets as far as its getter; the others record nothing, which this also
        // accepts. Fetching the record checks too that the failed lookup left no exception
        // pending.
        EXPECT_THAT(calls(), Each("MainActivity.getAd()"));
    }

    jvm.tell("MainActivity", "setState", {"down"});
    EXPECT_FALSE(demoClass::Is_Small_Ad_Loaded());
    // With the activity down, the getter is still asked, but isBoxLoaded is not called and the
    // answer is false.
    EXPECT_THAT(calls(), ElementsAre("MainActivity.getAd()"));
}

TEST_F(UnderAJvm, TheGameGoesOnWhenJavaThrows) {
    jvm.tell("StandIn", "failIn", {"call_multilang"});
    launch();
    EXPECT_TRUE(stage.screen<HomeScreen>());
    // The call is recorded although it throws, and the launch still reaches the home screen.
    EXPECT_THAT(calls(), ElementsAre("MainActivity.call_multilang(13)"));

    for (const char* method : {"getAd", "isBoxLoaded"}) {
        jvm.tell("StandIn", "failIn", {method});
        EXPECT_FALSE(demoClass::Is_Small_Ad_Loaded());
        // The last line is the method that threw, so a failing getter also stops the call that
        // needed its result.
        EXPECT_THAT(calls().back(), HasSubstr(method));
    }
}

TEST_F(UnderAJvm, AThreadThatJavaDoesNotKnowIsAttachedUntilItEnds) {
    // A thread made by C++ must be attached before it can call Java. Two calls show that the
    // second works on the same thread as well.
    std::thread([] {
        demoClass::setMultiTouchOn(true);
        demoClass::setMultiTouchOn(false);
    }).join();
    EXPECT_THAT(calls(), SizeIs(2));
    // Java sees the thread as ended only once it has been detached, which must have happened by
    // the time join returns.
    EXPECT_EQ(jvm.ask("StandIn", "lastCallerState"), "TERMINATED");
}

}  // namespace
}  // namespace shopday
