/*
 * Runs PaintChatEmoji on a canvas that only records, once for names it must paint and once for
 * names it must refuse. The return value tells whether the name was taken, and the canvas counters
 * show whether that answer matches what was drawn.
 */
#include "lobby/social/ChatEmojiPainter.h"

#include "platform/render/SpritePainters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Counts what a painter draws and checks that it stays inside the picture's square.
class RecordingCanvas : public render::SpriteCanvas {
public:
    engine::Rect Area() const override { return {-50, -50, 100, 100}; }
    engine::Color ImageColor() const override { return engine::Color::White(); }
    void FillShape(engine::Color) override { ++fills; }
    void Line(const std::vector<engine::Vec2>& points, float thickness, engine::Color) override {
        ++lines;
        for (engine::Vec2 p : points) {
            // Measured from the centre, so the limit is the circle of radius 50 and not the
            // square: (30, 40) gives 2500 and passes, the corner (50, 50) gives 5000 and fails.
            // One bad point keeps the flag false.
            inside = inside && p.x * p.x + p.y * p.y <= 50.0f * 50.0f && thickness > 0;
        }
    }
    void Label(std::string_view, const ui::FontSpec&, engine::Color, engine::Vec2) override { ++labels; }

    int fills = 0;
    int lines = 0;
    int labels = 0;
    bool inside = true;
};

TEST(ChatEmojiPainterTests, TheOverlaysEmojiAreDrawnInsideTheirCircle) {
    std::vector<std::string> names;
    for (int i = 0; i < 24; ++i) {
        names.push_back("Emoji/emoji_" + std::to_string(i));
    }
    for (const std::string& name : names) {
        RecordingCanvas canvas;
        EXPECT_TRUE(lobby::PaintChatEmoji(name, canvas)) << name;
        EXPECT_GT(canvas.lines, 3) << name;
        EXPECT_TRUE(canvas.inside) << name;
    }
}

TEST(ChatEmojiPainterTests, OtherNamesAreLeftToOtherPainters) {
    // A missing number, a letter, a sign and a trailing letter each spoil the index; the other
    // names lack the prefix.
    for (const char* name : {"card_3", "Avatars/avatar_1", "Emoji/emoji_", "Emoji/emoji_x", "Emoji/emoji_-1",
                             "Emoji/emoji_2b", "Overlay/logo"}) {
        RecordingCanvas canvas;
        EXPECT_FALSE(lobby::PaintChatEmoji(name, canvas)) << name;
        EXPECT_EQ(canvas.lines + canvas.fills + canvas.labels, 0) << name;
    }
}

} // namespace
