#pragma once

namespace engine {

class Engine;

// What the game asks of the device for the whole run: to keep running while it is in the background, and to keep
// the screen from dimming and sleeping. Kept per engine; the window carries them out where the desktop can (a
// desktop program runs in the background anyway; the screen saver is held off while the screen must not sleep).
class ApplicationSettings {
public:
    explicit ApplicationSettings(Engine& /*engine*/) {}

    bool runInBackground = false;
    bool screenNeverSleeps = false;
};

// Static helpers on the current engine's settings.
namespace Application {
void SetRunInBackground(bool run);
bool RunInBackground();
void SetScreenNeverSleeps(bool neverSleeps);
bool ScreenNeverSleeps();
} // namespace Application

} // namespace engine
