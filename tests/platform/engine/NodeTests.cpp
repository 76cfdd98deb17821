/*
 * Checks how nodes are found, ordered and moved in a tree, and how the engine turns a screen size
 * into canvas units. The fixture gives each test its own engine with one root named Board, and the
 * tests grow small trees below it. Lookups come as Find, which answers null for a missing path,
 * and Get, which throws a message telling how far the path could be followed. The later tests
 * change sibling order and parents and then read the tree back.
 */
#include "platform/engine/Engine.h"
#include "platform/testing/TestDriver.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using engine::Node;
using engine::Vec2;
using engine::Vec3;

namespace {

class NodeTests : public testing::Test {
protected:
    // The driver must stay declared above root: members are built in this order, and root refers
    // to a node in the driver's engine.
    engine::TestDriver driver;
    Node& root = driver.GetEngine().CreateRoot("Board");
};

TEST_F(NodeTests, FindsByPathIncludingInactiveNodes) {
    Node& panel = root.CreateChild("BetPanel");
    Node& button = panel.CreateChild("ButtonTai");
    panel.SetActive(false);
    EXPECT_EQ(root.Find("BetPanel/ButtonTai"), &button);
    // An empty path names the node the search starts from. Find on a node leaves out that node's
    // own name, while the driver's paths begin with the name of a root.
    EXPECT_EQ(root.Find(""), &root);
    EXPECT_EQ(root.Find("BetPanel/Missing"), nullptr);
    EXPECT_EQ(&driver.Get("Board/BetPanel/ButtonTai"), &button);
    EXPECT_EQ(button.Path(), "Board/BetPanel/ButtonTai");
}

TEST_F(NodeTests, MissingPathErrorNamesTheNearestExistingPath) {
    root.CreateChild("BetPanel").CreateChild("ButtonTai");
    try {
        driver.Get("Board/BetPanel/ButtonXiu");
        // Reached only if Get returns; without it a lookup that wrongly succeeds would pass the
        // test in silence.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Board/BetPanel (children: ButtonTai)"), std::string::npos) << e.what();
    }
}

// What a reader of the message needs: the path asked for, where it starts, and how far it did reach.
std::string MissingMessage(const std::function<void()>& lookup) {
    try {
        lookup();
    } catch (const engine::MissingReference& e) {
        return e.what();
    }
    // Returned as ordinary text, so a lookup that does not throw fails the comparison with a
    // readable difference. Exceptions of another type are not caught here and fail the test
    // themselves.
    return "nothing thrown";
}

TEST_F(NodeTests, GetFindsWhatMustExistAndNamesTheNearestPathWhenItDoesNot) {
    Node& panel = root.CreateChild("BetPanel");
    Node& button = panel.CreateChild("ButtonTai");
    panel.CreateChild("3 5");
    auto& text = button.AddComponent<ui::Text>("Tài");
    EXPECT_EQ(&root.Get("BetPanel/ButtonTai"), &button);
    EXPECT_EQ(&root.Get<ui::Text>("BetPanel/ButtonTai"), &text);
    EXPECT_EQ(&button.Get<ui::Text>(), &text);

    // The walk stops at ButtonXiu, so the message names BetPanel as the last node reached, though
    // the path asked for goes one step deeper.
    EXPECT_EQ(MissingMessage([&] { root.Get("BetPanel/ButtonXiu/Label"); }),
              "no node at 'BetPanel/ButtonXiu/Label' below 'Board'; nearest existing: Board/BetPanel (children: "
              "ButtonTai, 3 5)");
    EXPECT_EQ(MissingMessage([&] { panel.Get("Chips"); }),
              "no node at 'Chips' below 'Board/BetPanel'; nearest existing: Board/BetPanel (children: ButtonTai, 3 5)");
    EXPECT_EQ(MissingMessage([&] { root.Get<ui::Image>("BetPanel/ButtonTai"); }),
              "no ui::Image on 'Board/BetPanel/ButtonTai'");
    EXPECT_EQ(MissingMessage([&] { driver.Get("Lobby/TopBar"); }),
              "no node at 'Lobby/TopBar'; no root is named so (roots: Board)");
}

TEST_F(NodeTests, SiblingOrderCanBeChanged) {
    Node& a = root.CreateChild("0");
    Node& b = root.CreateChild("1");
    Node& c = root.CreateChild("2");
    c.SetAsFirstSibling();
    EXPECT_EQ(root.FirstChild(), &c);
    // The order is now 2, 0, 1, which puts a at index 1.
    EXPECT_EQ(a.SiblingIndex(), 1);
    a.SetAsLastSibling();
    EXPECT_EQ(root.LastChild(), &a);
    // An index past the end is brought back to the last place: the order goes from 2, 1, 0 to 2,
    // 0, 1, and b ends at index 2.
    b.SetSiblingIndex(99);
    EXPECT_EQ(b.SiblingIndex(), 2);
    EXPECT_EQ(root.ChildCount(), 3u);
}

TEST_F(NodeTests, ReparentKeepsScreenPlaceOrLocalValues) {
    Node& left = root.CreateChild("Left");
    left.Rect().SetAnchoredPosition({-300, 0});
    left.Rect().SetLocalScale({2, 2, 1});
    Node& right = root.CreateChild("Right");
    right.Rect().SetAnchoredPosition({300, 100});
    Node& card = left.CreateChild("Card");
    card.Rect().SetAnchoredPosition({10, 20});

    Vec3 before = card.Rect().WorldPosition();
    // Keeping the place means new local values. The card sits at -300 + 2 * 10 = -280 across and 2
    // * 20 = 40 up from the root's centre, so below Right it needs the offset (-580, -60), and its
    // own scale becomes 2 because Right does not scale.
    card.SetParent(&right, true);
    EXPECT_NEAR(card.Rect().WorldPosition().x, before.x, 1e-3);
    EXPECT_NEAR(card.Rect().WorldPosition().y, before.y, 1e-3);
    EXPECT_NEAR(card.Rect().LocalScale().x, 2, 1e-5);

    card.SetParent(&left, false);
    EXPECT_NEAR(card.Rect().LocalPosition().x, card.Rect().AnchoredPosition().x, 1e-3);
    EXPECT_EQ(card.Parent(), &left);
}

TEST_F(NodeTests, CannotMoveUnderOwnDescendant) {
    Node& child = root.CreateChild("Child");
    // This would close a loop in the tree, so the call leaves both parents as they were.
    root.SetParent(&child);
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_EQ(child.Parent(), &root);
}

TEST_F(NodeTests, CanvasScalerMatchesWidthOrHeight) {
    auto& engine = driver.GetEngine();
    engine.SetScreenSize({1080, 2400}); // a tall phone held sideways would be 2400 × 1080
    engine.SetMatchWidthOrHeight(0);
    // Matching 0 looks at the width alone, 1080 / 1920 = 0.5625; matching 1 looks at the height
    // alone, 2400 / 1080 = 2.22, which makes the canvas 1080 units high again.
    EXPECT_NEAR(engine.CanvasScale(), 1080.0f / 1920.0f, 1e-5);
    engine.SetMatchWidthOrHeight(1);
    EXPECT_NEAR(engine.CanvasScale(), 2400.0f / 1080.0f, 1e-5);
    EXPECT_NEAR(engine.CanvasSize().y, 1080, 1e-2);
}

} // namespace
