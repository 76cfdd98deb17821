/*
 * Puts a component on a node of its own that looks for the sign-in popup on each update, presses
 * its button once and then removes itself.
 */
#include "app/QuickPlayOnStart.h"

#include "lobby/account/ModuleUIAuthentication.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace app {
namespace {

// Lives across scenes until it has pressed the button.
class QuickPlayOnStart : public engine::Component {
protected:
    void Update(float /*deltaTime*/) override {
        auto* popup = engine::FindObjectOfType<lobby::ModuleUIAuthentication>();
        // The popup can exist in another mode than Login; the search then simply goes on at the
        // next update.
        if (!popup || popup->authenType != lobby::AuthenType::Login) {
            return;
        }
        engine::Log::Info("Quick play: signing in as this device");
        popup->OnClickQuickPlay();
        engine::Destroy(GetNode());
    }
};

} // namespace

void PressQuickPlayOnce(engine::Engine& engine) {
    engine::Node& presser = engine.CreateRoot("QuickPlayOnStart");
    // Without this the node would go away with its scene, perhaps before any popup had shown.
    engine::DontDestroyOnLoad(presser);
    presser.AddComponent<QuickPlayOnStart>();
}

} // namespace app
