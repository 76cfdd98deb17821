/*
 * Checks that the service singletons are built from their registered templates when no scene
 * provides them. The templates are registered first, then each Instance() call must yield a
 * service, and the node names show that it was made on demand.
 */
#include "app/Registration.h"

#include "casino/BuildSettings.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/testing/TestDriver.h"
#include "shell/l10n/LanguageManager.h"
#include "shell/sound/SoundNewManager.h"
#include "shell/ui/PopupManager.h"

#include <gtest/gtest.h>

namespace {

TEST(RegistrationTests, TheServicesAreMadeFromTheirTemplatesWhereNoSceneHoldsThem) {
    engine::Resources::SetAssetsRoot(casino::build::kAssetsDir);
    app::RegisterServiceTemplates();
    engine::TestDriver driver;
    // Capturing starts before the first Instance() call, so that messages logged while a service
    // is being made are caught too.
    engine::LogCapture log;

    ASSERT_TRUE(shell::SoundNewManager::Instance());
    ASSERT_TRUE(shell::LanguageManager::Instance());
    ASSERT_TRUE(shell::PopupManager::Instance());
    // Gives the new services two frames to start up before the log is searched for complaints.
    driver.Frames(2);
    EXPECT_EQ(shell::SoundNewManager::Instance()->GetNode().Name(), "(singleton) SoundNewManager");
    EXPECT_EQ(shell::LanguageManager::Instance()->GetNode().Name(), "(singleton) LanguageManager");
    EXPECT_EQ(shell::PopupManager::Instance()->GetNode().Name(), "(singleton) PopupManager");
    EXPECT_FALSE(log.Contains("no template")) << log.All();
    EXPECT_FALSE(log.Contains("No language table")) << log.All();
}

} // namespace
