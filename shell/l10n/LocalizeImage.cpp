/*
 * Swaps an image's sprite for the one of the player's language, after a short delay run as a
 * routine.
 */
#include "shell/l10n/LocalizeImage.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprites.h"
#include "shell/l10n/Localize.h"

namespace shell {

void LocalizeImage::Start() {
    image_ = GetComponent<ui::Image>();
    UpdateLocale();
}

void LocalizeImage::UpdateLocale() {
    if (image_) {
        StartRoutine(LoadLater());
    }
}

void LocalizeImage::SetCurrentLanguage() {
    for (LocalizeImage* image : engine::FindObjectsOfType<LocalizeImage>()) {
        image->UpdateLocale();
    }
}

std::string LocalizeImage::PicturePath() const {
    return "localization/UI/" + std::string(LanguageName(Localize::PlayerLanguage())) + "/" + localizationKey;
}

engine::Routine LocalizeImage::LoadLater() {
    co_await engine::Seconds{kReloadDelaySeconds};
    // The path is built after the wait, so a language changed meanwhile is the one that counts.
    std::string path = PicturePath();
    // The image is fetched again because it may have gone during the wait.
    if (ui::Image* image = image_.Get(); image && ui::Sprites::Current().SizeOf(path)) {
        image->SetSprite(path);
    }
}

} // namespace shell
