// The end of a Phỏm match: the revealed hands with their points, the places and money of the results, the
// coin flights from the losers to the winners, and the clearing of the table for the next match.
#include "core/net/IncomingMessage.h"
#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"
#include "games/cards/phom/PhomController.h"
#include "games/cards/phom/PhomUIControl.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/overlay/LoadingControl.h"
#include "shell/sound/SoundNewManager.h"
#include "shell/ui/PrefabBuilders.h"
#include "shell/ui/UiSound.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace cards::phom {
namespace {

// A place's label and its font, an index into phomFontList. ShowGameOver checks the index against
// the list's length, so a shorter list gives an empty font name instead of a read past its end.
struct Place {
    std::string_view label;
    std::size_t font;
};
// GAMEOVER's place byte, 0 to 5; any other shows an empty label in the loser's font.
constexpr std::array<Place, 6> kPlaces = {{
    {"MÓM", 0},
    {"NHẤT", 1},
    {"NHÌ", 0},
    {"BA", 0},
    {"BÉT", 0},
    {"Ù", 1},
}};

// The place of a player who won with a whole hand of melds.
constexpr int kWinPlace = 5;

// "+1,500", "+0", "-1,500": the sign, then the amount with thousands separators.
std::string MoneyText(std::int64_t money) {
    // Negating in unsigned arithmetic keeps the lowest int64 value defined, whose positive
    // counterpart does not fit a signed one; -1500 gives 1500.
    const std::uint64_t amount = money < 0 ? 0 - static_cast<std::uint64_t>(money) : static_cast<std::uint64_t>(money);
    return (money < 0 ? "-" : "+") + core::NetworkHub::FormatThousands(std::to_string(amount));
}

// The target is 80 below where the label stands at the call, not a fixed spot, so a second call
// lowers it further.
void MoveDown(ui::Text& label) {
    tween::DOLocalMoveY(label.GetNode(), label.Rect().LocalPosition().y - 80, 1.0f);
}

} // namespace

// Each card counts id % 13 + 1: ids 0, 14 and 25 give 1 + 2 + 13, "16 điểm". Exactly nine cards
// give an empty text, while an empty list gives "0 điểm".
std::string PointsText(const std::vector<int>& cards) {
    if (cards.size() == 9) {
        return {};
    }
    int points = 0;
    for (int id : cards) {
        points += id % 13 + 1;
    }
    return std::to_string(points) + " điểm";
}

void PhomController::OnShowPlayerCard(core::IncomingMessage& message) {
    const cards::frames::ShownCards shown = cards::frames::ReadShownCards(message);
    const std::vector<int> cards = cards::frames::CardIdsOnly(shown.cards, "A shown hand");
    // A seat no player holds shows nothing (and is not taken for the own seat).
    const int seat = RecordSeatOf(shown.svSlot);
    if (!IsSeat(seat)) {
        return;
    }
    ShowDeck(false);
    if (ui::Text* point = Seats().PointLabel(seat)) {
        point->SetFont(phomFontList.size() > 1 ? phomFontList[1] : std::string());
        point->SetText(PointsText(cards));
        point->GetNode().SetActive(true);
        MoveDown(*point);
    }
    PhomCardView& view = CardView();
    if (seat != 0) {
        if (PhomUIControl* screen = ui.Get()) {
            if (engine::Node* hand = screen->FaceDownHand(seat)) {
                hand->SetActive(false);
            }
        }
        // Equal seats with target zone -9 are what PhomTableCards::moveCard takes for a reveal;
        // server seats go in, since it turns them into view seats itself.
        view.moveCard(cards, shown.svSlot, shown.svSlot, 0, -9);
        return;
    }
    // The own hand stays as it is; a drag on now ends.
    view.RunWhenHandSettled([] {});
}

void PhomController::OnGameOver(core::IncomingMessage& message) {
    const cards::frames::GameOver over = cards::frames::ReadGameOver(message);
    ShowGameOver(over);
}

// Starts two waits that run side by side: CrFlyCoins shows the results, and the clearing begins
// once the hand has settled. SetDrawSettled comes first because HandReady needs drawSettled as
// well as handSettled; a drawn card that has not shown its face would otherwise hold the clearing
// back.
void PhomController::ShowGameOver(const cards::frames::GameOver& over) {
    CardView().SetDrawSettled();
    StopTurn();
    std::vector<int> winners;
    std::vector<int> losers;
    for (const cards::frames::GameOver::Entry& entry : over.entries) {
        // A watching player has no own seat, so mySvSlot is negative and no sound is played. An
        // own result of 0 plays the lose sound, is listed among the winners below and reads "+0".
        if (mySvSlot >= 0 && entry.svSlot == mySvSlot) {
            if (engine::Ref<shell::SoundNewManager> sound = shell::SoundNewManager::Instance()) {
                sound->PlayEffectSoundSE(entry.money < 1 ? shell::EffectSoundType::CardLose
                                                         : shell::EffectSoundType::Phom_Win);
            }
        }
        const int seat = RecordSeatOf(entry.svSlot);
        if (!IsSeat(seat)) {
            continue;
        }
        const bool known = entry.place >= 0 && entry.place < static_cast<int>(kPlaces.size());
        const Place place = known ? kPlaces[static_cast<std::size_t>(entry.place)] : Place{"", 0};
        if (ui::Text* earn = Seats().EarnLabel(seat)) {
            earn->SetFont(place.font < phomFontList.size() ? phomFontList[place.font] : std::string());
            earn->SetText(std::string(place.label));
        }
        if (entry.place == kWinPlace) {
            if (ui::Text* earn = Seats().EarnLabel(seat)) {
                ShowWinFlourish(*earn);
            }
        }
        (entry.money < 0 ? losers : winners).push_back(seat);
        // A filled text marks the seat as having a result; ShowResults passes over seats whose
        // text is empty.
        resultTexts[seat] = MoneyText(entry.money);
    }
    StartRoutine(CrFlyCoins(std::move(winners), std::move(losers)));
    CardView().RunWhenHandSettled([this] { StartAfterGameOver(); });
}

void PhomController::ShowWinFlourish(ui::Text& placeLabel) {
    engine::Node* parent = placeLabel.GetNode().Parent();
    PhomUIControl* screen = ui.Get();
    if (!parent || !screen || !screen->backCard) {
        return;
    }
    const engine::RectTransform& home = placeLabel.GetNode().Rect();
    const engine::Vec2 pivot = home.Pivot();
    const engine::Vec2 at = home.AnchoredPosition();
    ui::Text& copy = shell::prefab::Text(*parent, "WinFlourish", "Ù", placeLabel.FontSize(), placeLabel.Color());
    copy.SetFont(placeLabel.Font());
    engine::Node& node = copy.GetNode();
    // The saved anchored position and pivot mean the same spot only with the label's own anchors
    // and size, so the copy takes those too.
    node.Rect().SetAnchors(home.AnchorMin(), home.AnchorMax()).SetSizeDelta(home.SizeDelta()).SetPivot(pivot);
    node.Rect().SetAnchoredPosition(at);
    tween::DOMove(node, screen->backCard->GetNode().Rect().WorldPosition(), 0.01f).SetEase(tween::Ease::Linear);
    node.Rect().SetLocalScale({10, 10, 1});
    node.Rect().SetPivot({0.5f, 0.5f});
    // The copy may be gone before a tween ends, so each callback asks the Ref again.
    engine::Ref<engine::Node> ref(node);
    tween::DOScale(node, 3, 1.5f).SetEase(tween::Ease::OutBounce).OnComplete([ref, pivot, at] {
        engine::Node* live = ref.Get();
        if (!live) {
            return;
        }
        tween::DOScale(*live, 1, 1.25f).SetEase(tween::Ease::Linear).OnComplete([ref] {
            if (engine::Node* done = ref.Get()) {
                engine::Destroy(*done);
            }
        });
        tween::DOPivot(*live, pivot, 1).SetEase(tween::Ease::Linear);
        tween::DOAnchorPos(*live, at, 1).SetEase(tween::Ease::Linear);
    });
}

// Times the end of the match. Normally the results come after 2.5 seconds and gameOverShown
// follows at 3.5; a player registered to leave sees them after 1 second and goes back to the table
// list 3 seconds later, without coins.
engine::Routine PhomController::CrFlyCoins(std::vector<int> winners, std::vector<int> losers) {
    if (registeredToLeave) {
        co_await engine::Seconds{1};
        ShowResults();
        co_await engine::Seconds{3};
        matchRunning = false;
        backToTableList();
        co_return;
    }
    co_await engine::Seconds{2.5f};
    shell::LoadingControl* overlay = shell::LoadingControl::instance.Get();
    // Coins fly only on a table entered from the table list.
    if (!registeredToLeave && !leaving && overlay &&
        core::SessionState::CurrentPlace.find("TableList") != std::string::npos) {
        shell::PlayUiSound(shell::SoundType::Card_Tai_Xiu_Bet);
        for (int winner : winners) {
            for (int loser : losers) {
                overlay->flyCoins("line", 10, kTablePoints[static_cast<std::size_t>(loser)],
                                  kTablePoints[static_cast<std::size_t>(winner)], 0.5f, 0, nullptr);
            }
        }
    }
    ShowResults();
    co_await engine::Seconds{1};
    gameOverShown = true;
    matchRunning = false;
}

void PhomController::ShowResults() {
    if (PhomUIControl* screen = ui.Get(); screen && screen->attText) {
        screen->attText->GetNode().SetActive(false);
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        const std::string& money = resultTexts[seat];
        if (money.empty()) {
            continue;
        }
        if (ui::Text* earn = Seats().EarnLabel(seat)) {
            earn->GetNode().SetActive(true);
        }
        if (ui::Text* point = Seats().PointLabel(seat)) {
            // MoneyText writes a minus only for negative money, so the sign alone tells a loss.
            // The money takes the place of the points in this label.
            const bool lost = money.find('-') != std::string::npos;
            const std::size_t font = lost ? 0 : 1;
            point->SetFont(font < phomFontList.size() ? phomFontList[font] : std::string());
            point->SetText(money);
            point->GetNode().SetActive(true);
            if (fullBand && lost) {
                MoveDown(*point);
            }
        }
    }
}

void PhomController::StartAfterGameOver() {
    StartRoutine(CrAfterGameOver());
}

// The 5 seconds waited here outlast the 3.5 of CrFlyCoins, so gameOverShown has been raised before
// it is reset, and the results stay in view for about 2.5 seconds or longer.
engine::Routine PhomController::CrAfterGameOver() {
    CardView().ClearPendingHandAction();
    if (matchRunning) {
        co_await engine::NextFrame{};
    }
    co_await engine::Seconds{5};
    fullBand = false;
    CardView().ClearAfterGameOver();
    ShowDeck(false);
    gameOverShown = false;
    if (shell::LoadingControl* overlay = shell::LoadingControl::instance.Get()) {
        overlay->delCoins(nullptr);
    }
    ClearResults();
}

} // namespace cards::phom
