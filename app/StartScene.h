#pragma once

namespace app {

// The first scene until the shell's own exists: a greeting and a button that springs when pressed.
inline constexpr const char* kStartScene = "StartScene";

void RegisterStartScene();

} // namespace app
