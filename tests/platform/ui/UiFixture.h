#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/testing/TestDriver.h"
#include "platform/ui/Image.h"
#include "shell/ui/PrefabBuilders.h"

#include <gtest/gtest.h>

#include <string>

// A 1920×1080 canvas root named "Canvas" and helpers that place boxes on it by their centre in canvas units.
class UiFixture : public testing::Test {
protected:
    engine::TestDriver driver;
    engine::Node& canvas = MakeCanvas(driver);

    static engine::Node& MakeCanvas(engine::TestDriver& driver) {
        engine::Node& root = driver.GetEngine().CreateRoot("Canvas");
        root.Rect().Stretch();
        return root;
    }

    // A node with an image whose centre is at `center` (canvas units), `size` wide and tall.
    static engine::Node& Box(engine::Node& parent, const std::string& name, engine::Vec2 center, engine::Vec2 size) {
        return At(shell::prefab::Image(parent, name).GetNode(), center, size);
    }

    // A node without a graphic.
    static engine::Node& Area(engine::Node& parent, const std::string& name, engine::Vec2 center, engine::Vec2 size) {
        return At(parent.CreateChild(name), center, size);
    }

    static engine::Node& At(engine::Node& node, engine::Vec2 center, engine::Vec2 size) {
        node.Rect().SetSizeDelta(size).SetWorldPosition({center.x, center.y, 0});
        return node;
    }
};
