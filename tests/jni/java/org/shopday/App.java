// The classes that the library knows by name.
package org.shopday;

import static org.shopday.StandIn.note;

final class AndroidJNI {
    static native void ScaleMyView(String room);
    static native void getMountFilePath(String path);
    static native void isAdColonyAdAvailable();
    static native void AdColonyVideoShown();
    static native void saveShareCallback();
    static native void chartBoostClosed();
    static native void chartBoostFailed();
    static native void interstialAdClosed();

    static void SaveImageAndroidJNI(String name) { note(name); }
    static void SaveImageToGallery(String path) { note(path); }
    static void taskbarRemoveCallback() { note(); }
    static void resumeCallback() { note(); }
}

final class AsyncExtractor {
    static native String getKeyValue();
}

final class MainActivity {
    private static MainActivity instance = new MainActivity();

    /** For the tests: an activity that has not come up yet hands out null. */
    static void setState(String state) { instance = state.equals("up") ? new MainActivity() : null; }

    static MainActivity getInstance() { note(); return instance; }
    static MainActivity getAd() { note(); return instance; }
    static void call_multilang(String code) { note(code); }

    void adshow() { note(); }
    void adhide() { note(); }
    void showRectAd() { note(); }
    void hideRectAd() { note(); }
    int isBoxLoaded() { note(); return 2; }
}

final class InterstitialActivity {
    static void showInterstitialAd() { note(); }
}

final class AdColonyActivity {
    static void showAdColonyVideoAd() { note(); }
}

final class GameSurfaceView {
    static void multitouchon() { note(); }
    static void multitouchoff() { note(); }
}

final class AnalyticsBridge {
    static void setTrackUncaughtExceptions(boolean track) { note(track); }
    static void setDispatchInterval(int seconds) { note(seconds); }
    static void setTrackerWithTrackingId(String id) { note(id); }
    static void sendScreen(String name) { note(name); }
    static void sendEvent(String category, String action, String label, int value) {
        note(category, action, label, value);
    }
    static void setCustomDimension(int index, String value) { note(index, value); }
}
