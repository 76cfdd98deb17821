#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Engine;
class Node;
} // namespace engine
namespace render {
class SpriteCanvas;
}

namespace lobby {

// The top-player chart panel, built into the overlay's chart slot: the header with its close button, the chart
// tabs, the column of game labels and the list. Each part stands where it slides in from until the panel shows.
std::unique_ptr<engine::Node> BuildChartPanel();
void RegisterChartPanel();

// The pictures of the chart's tabs, drawn by our own code: "Chart/tab_on" and "Chart/tab_off".
void RegisterChartPictures(engine::Engine& engine);
bool PaintChartPicture(std::string_view spriteName, render::SpriteCanvas& canvas);

} // namespace lobby
