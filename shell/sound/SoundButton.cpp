/*
 * Sends each pointer click to the sound service, which skips it while effects are muted.
 */
#include "shell/sound/SoundButton.h"

#include "shell/sound/SoundNewManager.h"

namespace shell {

void SoundButton::OnPointerClick(ui::PointerEventData& /*data*/) {
    SoundNewManager::Instance()->PlayAudioSE(SoundType::ClickButton);
}

} // namespace shell
