#pragma once

namespace app {

// The first scene, "StartScene": the loading bar behind which the start-up runs, then the sign-in popup.
inline constexpr const char* kStartScene = "StartScene";

void RegisterStartScene();

} // namespace app
