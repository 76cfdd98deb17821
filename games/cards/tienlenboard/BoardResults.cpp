// The match on the board: its start and deal, the plays of the seats, the special hands and the results.
#include "games/cards/tienlenboard/BoardManager.h"
#include "games/cards/tienlenboard/BoardWidgets.h"

#include "core/net/IncomingMessage.h"
#include "core/session/SessionState.h"
#include "games/cards/CardTableFrames.h"
#include "games/cards/tienlen/TienLenFrames.h"
#include "games/cards/tienlenboard/BoardTexts.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenSpace.h"
#include "platform/ui/Text.h"
#include "shell/overlay/LoadingControl.h"
#include "shell/sound/SoundNewManager.h"
#include "shell/ui/UiSound.h"

#include <charconv>
#include <string>

namespace cards::tienlenboard {

using widgets::At;
using widgets::SetShown;
namespace {

void PlayEffect(shell::EffectSoundType type) {
    if (engine::Ref<shell::SoundNewManager> sound = shell::SoundNewManager::Instance()) {
        sound->PlayEffectSoundSE(type);
    }
}

// The avatar's place on a 1706 x 960 screen, as the overlay's coin flights take it.
engine::Vec2 CoinPoint(const engine::Node& avatar) {
    // On an 853 x 480 screen the point (400, 240) becomes (800, 480), since both axes double.
    const engine::Vec2 screen = ui::ScreenSpace::WorldToScreenPoint(avatar.Rect().WorldPosition());
    const engine::Vec2 size = engine::Engine::Current().ScreenSize();
    // A screen without a size would mean a division by zero, so the point goes back unscaled.
    if (size.x <= 0 || size.y <= 0) {
        return screen;
    }
    return {screen.x * 1706 / size.x, screen.y * 960 / size.y};
}

} // namespace

// The message is read to its end first, but what it shows waits in showBoard until the last match
// has been cleared away. Run earlier, the new board would be wiped by ClearTableCards and
// DeselectHand below.
void BoardManager::OnStartMatch(core::IncomingMessage& message) {
    frames::SkipMatchPoints(message);
    std::function<void()> showBoard = ReadBoardSection(message, true);
    matchRunning = true;
    if (shell::LoadingControl* overlay = shell::LoadingControl::instance.Get()) {
        overlay->delCoins(nullptr);
    }
    shell::PlayUiSound(shell::SoundType::Card_Start);
    // A negative own server seat means the player is watching: the face-down cards that OnMove hid
    // during the last match come back.
    if (mySvSlot < 0) {
        for (const auto& card : player0CardList) {
            SetShown(card.Get(), true);
        }
    }
    ClearTableCards(true);
    DeselectHand();
    // The entries are emptied but the vector keeps its size, because OnSetPlayerAttr and
    // OnGameOver index it by view seat. A leftover label would otherwise appear on the next
    // result.
    for (std::string& prefix : resultPrefix) {
        prefix.clear();
    }
    for (const auto& text : moneyEarnedText) {
        if (ui::Text* label = text.Get()) {
            // The first place's label may still be pulsing in an endless loop from OnGameOver.
            // Killing the tween can leave it anywhere between 1 and 1.2, hence the scale reset.
            tween::Tweens::Kill(label->GetNode());
            label->GetNode().Rect().SetLocalScale({1, 1, 1});
            label->GetNode().SetActive(false);
        }
    }
    // Calling an empty std::function throws, so a section with nothing to show is skipped.
    if (showBoard) {
        showBoard();
    }
}

// The cards go onto the table first, then the player's remaining hand is reduced in one of three
// ways: the own hand loses its views, another seat's counter drops, or a watched seat 0 hides
// face-down cards. A play from outside the table changes nothing but the log.
void BoardManager::OnMove(core::IncomingMessage& message) {
    const tienlen::frames::Move move = tienlen::frames::ReadMove(message);
    const std::vector<int> cards = frames::CardIdsOnly(move.cards, "A play on the board");
    const int view = ToViewSlot(move.svSlot);
    if (!IsSeat(view)) {
        engine::Log::Warning("A play of a seat outside the table: " + std::to_string(move.svSlot));
        return;
    }
    MoveCard(cards, move.svSlot);
    if (mySvSlot >= 0 && move.svSlot == mySvSlot) {
        ShrinkPlayed(cards);
    } else {
        if (view != 0) {
            // A count the board never showed cannot be lowered: it stays as it is.
            if (ui::Text* count = At(cardCountList, view - 1)) {
                const std::string& text = count->GetText();
                int left = 0;
                // The count is lowered only if the whole text parses as a number: an empty text or
                // "13x" is left alone. With three cards played, "13" becomes "10", and "2" stops
                // at "0" instead of going negative.
                auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), left);
                if (error == std::errc() && at == text.data() + text.size()) {
                    left -= static_cast<int>(cards.size());
                    count->SetText(std::to_string(left > 0 ? left : 0));
                }
            }
        } else {
            // The played cards vanish from the front of the row, passing over those already
            // hidden. With five visible and three played, the last two stay; if more are played
            // than are visible, the loop simply runs out.
            std::size_t hide = cards.size();
            for (const auto& card : player0CardList) {
                if (hide > 0 && card && card->ActiveSelf()) {
                    card->SetActive(false);
                    --hide;
                }
            }
        }
    }
    // A play ends the turn, so the timer stops and the ring of the seat that played disappears.
    turnTimerRunning = false;
    if (ui::Image* ring = At(timeLeapList, view)) {
        ring->GetNode().SetActive(false);
    }
}

void BoardManager::OnSetPlayerAttr(core::IncomingMessage& message) {
    const frames::PlayerAttr attr = frames::ReadPlayerAttr(message);
    // These attributes call for no display. Kind -2 is dropped only with "bet" or an empty name,
    // so "freeze" with kind -2 still reaches the branch below.
    if (attr.attribute == "pass_turn" || attr.kind == -1 ||
        (attr.kind == -2 && (attr.attribute == "bet" || attr.attribute.empty()))) {
        return;
    }
    // These two are only remembered for the seat, without sound or banner; OnGameOver puts the
    // label into that seat's result text.
    if (attr.attribute == "freeze" || attr.attribute == "white_win") {
        const int view = ToViewSlot(attr.svSlot);
        if (IsSeat(view)) {
            resultPrefix[static_cast<std::size_t>(view)] = std::string(SpecialHandText(attr.attribute));
        }
        return;
    }
    shell::PlayUiSound(shell::SoundType::Card_Start_Match);
    ui::Text* banner = playerAtt.Get();
    if (!banner) {
        return;
    }
    banner->SetText(std::string(SpecialHandText(attr.attribute)));
    banner->GetNode().SetActive(true);
    banner->GetNode().SetAsLastSibling();
    // A hide still pending from an earlier banner must be stopped. With banners at 0 and 2
    // seconds, the first routine would otherwise hide the second one at 3 seconds, after only one
    // second on screen.
    if (hidePlayerAtt_) {
        StopRoutine(hidePlayerAtt_);
    }
    hidePlayerAtt_ = StartRoutine(CrHidePlayerAtt());
}

engine::Routine BoardManager::CrHidePlayerAtt() {
    co_await engine::Seconds{3};
    if (ui::Text* banner = playerAtt.Get()) {
        banner->GetNode().SetActive(false);
    }
    // Clearing the handle tells OnSetPlayerAttr that no hide is pending.
    hidePlayerAtt_ = {};
}

// The results stay on the seats until the next match starts; the turn ring runs on.
void BoardManager::OnGameOver(core::IncomingMessage& message) {
    const frames::GameOver over = frames::ReadGameOver(message);
    matchRunning = false;
    handIds.clear();
    std::vector<int> winners;
    std::vector<int> losers;
    for (const frames::GameOver::Entry& entry : over.entries) {
        // A draw of 0 plays the losing sound, as only 1 or more counts as a win. The test for a
        // seat of 0 or above keeps a watching player from matching an entry.
        if (mySvSlot >= 0 && entry.svSlot == mySvSlot) {
            PlayEffect(entry.money >= 1 ? shell::EffectSoundType::CardWin : shell::EffectSoundType::CardLose);
        }
        const int view = ToViewSlot(entry.svSlot);
        if (!IsSeat(view)) {
            engine::Log::Warning("A result of a seat outside the table: " + std::to_string(entry.svSlot));
            continue;
        }
        // A result of 0 enters neither list, so that seat takes no part in the coin flights.
        if (entry.money > 0) {
            winners.push_back(view);
        } else if (entry.money < 0) {
            losers.push_back(view);
        }
        ui::Text* label = At(moneyEarnedText, view);
        if (!label) {
            continue;
        }
        label->SetText(ResultText(entry.money, resultPrefix[static_cast<std::size_t>(view)]));
        const std::size_t font = entry.money > 0 ? 1 : 0;
        if (font < fontList.size()) {
            label->SetFont(fontList[font]);
        }
        engine::Node& node = label->GetNode();
        node.SetActive(true);
        // An older tween is killed and the scale reset so that the pulse starts from 1. The first
        // place then swings between 1 and 1.2, one second each way, until OnStartMatch kills the
        // tween.
        tween::Tweens::Kill(node);
        node.Rect().SetLocalScale({1, 1, 1});
        if (entry.place == 1) {
            tween::DOScale(node, 1.2f, 1).SetLoops(-1, tween::LoopType::Yoyo);
        }
    }
    // Coins fly only while the player stays at the table: a registered leave, a kick, a leave in
    // progress or a current place without "TableList" suppresses them.
    if (!registeredToLeave && !wasKicked && !leaving &&
        core::SessionState::CurrentPlace.find("TableList") != std::string::npos) {
        FlyResultCoins(winners, losers);
    }
}

// Each loser sends coins to each winner: one winner and three losers make three flights, two and
// two make four. The sound comes before the overlay test, so it plays even when no coins can fly.
void BoardManager::FlyResultCoins(const std::vector<int>& winners, const std::vector<int>& losers) {
    shell::LoadingControl* overlay = shell::LoadingControl::instance.Get();
    shell::PlayUiSound(shell::SoundType::Card_Tai_Xiu_Bet);
    if (!overlay) {
        return;
    }
    for (int winner : winners) {
        for (int loser : losers) {
            ui::Image* from = At(playerAvatarList, loser);
            ui::Image* to = At(playerAvatarList, winner);
            if (from && to) {
                overlay->flyCoins("line", 10, CoinPoint(from->GetNode()), CoinPoint(to->GetNode()), 0.5f, 0, nullptr);
            }
        }
    }
}

} // namespace cards::tienlenboard
