#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <string>

namespace ui {
class Image;
}

namespace shell {

// A picture that differs by language: "localization/UI/" + the player's language + "/" + `localizationKey`.
// A language without that picture (none known to the sprite registry) leaves the image as it is.
class LocalizeImage : public engine::Component {
public:
    static constexpr float kReloadDelaySeconds = 0.1f;

    std::string localizationKey;

    // Reloads the picture 0.1 s (game time) later.
    void UpdateLocale();
    // UpdateLocale on every active LocalizeImage.
    static void SetCurrentLanguage();

    // The picture path for the player's language now.
    std::string PicturePath() const;

protected:
    void Start() override;

private:
    engine::Routine LoadLater();

    engine::Ref<ui::Image> image_;
};

} // namespace shell
