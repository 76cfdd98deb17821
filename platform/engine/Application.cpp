/*
 * Forwards the static helpers to the settings service of the current engine, so each engine keeps
 * its own flags, and a call while no engine is running throws.
 */
#include "platform/engine/Application.h"

#include "platform/engine/Engine.h"

namespace engine {
namespace {
ApplicationSettings& Current() {
    return Engine::Current().Service<ApplicationSettings>();
}
} // namespace

void Application::SetRunInBackground(bool run) {
    Current().runInBackground = run;
}
bool Application::RunInBackground() {
    return Current().runInBackground;
}
void Application::SetScreenNeverSleeps(bool neverSleeps) {
    Current().screenNeverSleeps = neverSleeps;
}
bool Application::ScreenNeverSleeps() {
    return Current().screenNeverSleeps;
}

} // namespace engine
