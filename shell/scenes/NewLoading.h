#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <string>

namespace shell {

class ControlUILoading;

// The root of the loading screen ("sceneLoading"). The scene loader names the target before it loads this
// scene; at the first frame the view starts for it, and when the target replaces this scene the loader's
// CurrentScene becomes the target's name.
class NewLoading : public engine::Component {
public:
    static void SetSceneName(std::string name) { sceneName = std::move(name); }

    static inline std::string sceneName;
    engine::Ref<ControlUILoading> loadingControl;

protected:
    void Start() override;
    void OnDestroy() override;
};

} // namespace shell
