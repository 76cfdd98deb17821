#include "shell/overlay/BalanceManager.h"

#include "platform/testing/TestDriver.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(BalanceManagerTests, OnPotChangeCountsOverOneSecondAndEndsOnTheNewValue) {
    engine::TestDriver driver;
    ui::Text& text = driver.GetEngine().CreateRoot("Balance").AddComponent<ui::Text>();

    shell::BalanceManager::OnPotChange(text, 1000, 3000);
    EXPECT_EQ(text.GetText(), "1,000");
    driver.Advance(0.5);
    EXPECT_EQ(text.GetText(), "2,000");
    // A second count starts where the first one stands and ends on its own value.
    shell::BalanceManager::OnPotChange(text, 2000, 1500);
    driver.Advance(1.1);
    EXPECT_EQ(text.GetText(), "1,500");
}

} // namespace
