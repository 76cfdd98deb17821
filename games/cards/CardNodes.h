#pragma once

#include <string>

namespace engine {
class Node;
}
namespace ui {
class Image;
}

namespace cards {

// A new card picture under `parent`, placed, shaped and looking as `model` (the scene's template of that card:
// its anchors, pivot, size, scale, turn, colour and sprite). It is made active; the caller moves it.
engine::Node& MakeCardLike(const engine::Node& model, engine::Node& parent, std::string name);

// Turns the card's picture to the face of card `id`, untinted.
void SetCardFace(ui::Image& image, int id);

// Moves `node` under `parent` keeping its place on screen, as the last child.
void MoveKeepingPlace(engine::Node& node, engine::Node& parent);

} // namespace cards
