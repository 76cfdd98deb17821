/*
 * Looks up card games by code in one process-wide table, copied from the constant defaults on
 * first use. A scene set at launch goes into that same table, so it also shows through pointers
 * handed out earlier.
 */
#include "lobby/tables/CardGames.h"

#include <array>

namespace lobby {
namespace {

using shell::SceneId;

constexpr std::array<CardGame, 8> kCardGames{{
    {"0", SceneId::Phom, 4},
    {"1", SceneId::TLMN, 4},
    {"maubinh", SceneId::MauBinh, 4},
    {"xito", SceneId::XiTo, 5},
    {"poker", SceneId::Poker, 9},
    {"blackjack", SceneId::XiDach, 6},
    {"xocdia", SceneId::XocDia, 7},
    {"chan", SceneId::Chan, 4},
}};

// The table as this run serves it: a launch option may have chosen another scene for a game.
std::array<CardGame, kCardGames.size()>& ServedGames() {
    // The array has a fixed size and lives until exit, so pointers from FindCardGame stay valid.
    static std::array<CardGame, kCardGames.size()> games = kCardGames;
    return games;
}

} // namespace

const CardGame* FindCardGame(std::string_view code) {
    for (const CardGame& game : ServedGames()) {
        if (game.code == code) {
            return &game;
        }
    }
    return nullptr;
}

int SeatsOf(std::string_view code) {
    const CardGame* game = FindCardGame(code);
    return game ? game->seats : 0;
}

void SetTableScene(std::string_view code, SceneId scene) {
    for (CardGame& game : ServedGames()) {
        if (game.code == code) {
            game.tableScene = scene;
        }
    }
}

} // namespace lobby
