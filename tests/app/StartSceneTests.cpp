#include "app/StartScene.h"

#include "platform/testing/TestDriver.h"

#include <gtest/gtest.h>

namespace {

TEST(StartSceneTests, GreetsInVietnameseAndItsButtonSpringsWhenClicked) {
    app::RegisterStartScene();
    engine::TestDriver driver;
    driver.LoadScene(app::kStartScene);
    EXPECT_EQ(driver.Text("Canvas/Title"), "Xin chào! Đang tải…");

    driver.Click("Canvas/ButtonStart");
    driver.Frames(3);
    EXPECT_NE(driver.Get("Canvas/ButtonStart").Rect().LocalScale(), engine::Vec3(1, 1, 1));
    EXPECT_EQ(driver.Text("Canvas/Clicks"), "Đã bấm 1 lần");

    driver.Advance(0.1);
    driver.Click("Canvas/ButtonStart"); // again mid-spring: it starts over from rest
    driver.Advance(1.0);
    EXPECT_EQ(driver.Get("Canvas/ButtonStart").Rect().LocalScale(), engine::Vec3(1, 1, 1));
    EXPECT_EQ(driver.Text("Canvas/Clicks"), "Đã bấm 2 lần");
}

} // namespace
