#include "app/Registration.h"

#include "app/StartScene.h"
#include "shell/l10n/LanguageManagerTemplate.h"
#include "shell/sound/SoundManagerTemplate.h"
#include "shell/ui/PopupManagerTemplate.h"

namespace app {

void RegisterScenesAndPrefabs() {
    RegisterStartScene();
}

void RegisterServiceTemplates() {
    shell::RegisterSoundNewManagerTemplate();
    shell::RegisterLanguageManagerTemplate();
    shell::RegisterPopupManagerTemplate();
}

} // namespace app
