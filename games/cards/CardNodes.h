#pragma once

#include <functional>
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

// Gives `node` the anchors and pivot of `model` (a row's template), keeping its place on screen, so that its
// anchored position is read as the row's.
void AdoptFrame(engine::Node& node, const engine::Node& model);

// Turns the card face up: about its vertical axis to 90 degrees in `first` seconds, then it shows the face of
// `id` and `atHalf` runs, and back to 0 degrees in `second` seconds, after which `atEnd` runs. Linear; nothing runs
// once the card is gone.
void TurnFaceUp(engine::Node& card, int id, float first, float second, std::function<void()> atHalf = {},
                std::function<void()> atEnd = {});

} // namespace cards
