#include "app/Registration.h"

#include "app/StartScene.h"

namespace app {

void RegisterScenesAndPrefabs() {
    RegisterStartScene();
}

} // namespace app
