#include "app/Registration.h"

#include "app/StartScene.h"
#include "shell/dock/MiniGameDockPrefab.h"
#include "shell/l10n/LanguageManagerTemplate.h"
#include "shell/overlay/OverlayPrefab.h"
#include "shell/sound/SoundManagerTemplate.h"

namespace app {

void RegisterScenesAndPrefabs() {
    RegisterStartScene();
    shell::RegisterOverlay();
    shell::RegisterMiniGameDock();
}

void RegisterServiceTemplates() {
    shell::RegisterSoundNewManagerTemplate();
    shell::RegisterLanguageManagerTemplate();
}

} // namespace app
