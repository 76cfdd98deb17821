#pragma once

#include "core/services/SingletonMonoDontDestroy.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"

#include <string_view>

namespace shell {

// The game settings object, kept across scenes. At its first frame it keeps the screen awake and paces frames at
// 60 per second. The scene loader stops its routines at each scene change.
class GameManager : public core::SingletonMonoDontDestroy<GameManager> {
public:
    static constexpr std::string_view kSingletonName = "GameManager";
    static constexpr int kTargetFrameRate = 60;

    // True during the first run after installation: the loading screen then shows no tip.
    bool isFirstGame = false;
    // Shows `debug` at creation.
    bool isTest = false;
    engine::Ref<engine::Node> debug;

    // The start-up step: reaching the instance makes the service.
    void Init() {}

protected:
    void Awake() override;
    void Start() override;
};

} // namespace shell
