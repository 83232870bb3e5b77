#pragma once

// To make room for a banner ad, the running scene is squeezed towards the opposite edge of the window. The squeeze
// is stored, and every scene shown later takes it over.
namespace shopday {

// Starts the run unsqueezed, and hangs the hand-over on the director.
void installBannerSqueeze();

// `ratio` is the share of the window's height that is left to the scene. Does nothing if no scene runs.
void bannerSqueeze(float ratio);

}  // namespace shopday
