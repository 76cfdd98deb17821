#pragma once

namespace engine {
class Node;
}

namespace shell {
class MainMenuCanvas;
}

namespace lobby {

class LobbyControl;

// The parts of the lobby scene on the 1920 × 1080 canvas, top to bottom. Each fills a full-screen container of
// its own under `parent`, which the chart moves as one (LobbyControl::OpenChart), and hands the controller and
// the menu the widgets they fill and the buttons they serve.
void BuildGameMenu(engine::Node& parent, LobbyControl& lobby, shell::MainMenuCanvas& menu);
void BuildTicker(engine::Node& parent, LobbyControl& lobby);
void BuildBottomBar(engine::Node& parent, LobbyControl& lobby, shell::MainMenuCanvas& menu);
void BuildTopBar(engine::Node& parent, LobbyControl& lobby, shell::MainMenuCanvas& menu);
// The tip banner that plays when the lobby shows.
void BuildTipBanner(engine::Node& parent);

} // namespace lobby
