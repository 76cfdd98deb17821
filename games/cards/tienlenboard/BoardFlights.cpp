// Every card and coin animation of the board: the deal, a play's flight onto the table, the table cleared, the
// reveal of a seat's cards, and the two coin effects. Each is a tween or routine of the board's own nodes, so
// pausing the board's tweens holds them.
#include "games/cards/tienlenboard/BoardManager.h"
#include "games/cards/tienlenboard/BoardWidgets.h"

#include "core/net/IncomingMessage.h"
#include "games/cards/CardNodes.h"
#include "games/cards/CardTableFrames.h"
#include "games/cards/tienlen/TienLenFrames.h"
#include "games/cards/tienlenboard/CardControl.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Random.h"
#include "platform/tween/GenericTweens.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ui/UiSound.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>

namespace cards::tienlenboard {

using widgets::At;
using widgets::SetShown;
namespace {

// A null parent is accepted, so callers can hand in a widget lookup as it is. The walk goes
// forward by index, which relies on Destroy leaving the child list unchanged until the loop ends.
void DestroyChildren(engine::Node* parent) {
    if (!parent) {
        return;
    }
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        engine::Destroy(*parent->Child(i));
    }
}

// A coin that has landed shrinks away.
std::function<void()> CoinLanded(engine::Node& piece) {
    // The callback holds a Ref rather than the node, and tests it when the flight ends and again
    // when the 0.1 second shrink ends, because the coin may be destroyed before either moment.
    return [ref = engine::Ref<engine::Node>(piece)] {
        if (ref) {
            tween::DOScale(*ref, 0.25f, 0.1f).OnComplete([ref] {
                if (ref) {
                    engine::Destroy(*ref);
                }
            });
        }
    };
}

// Where a play leaves its seat, by view seat.
engine::Vec2 PlayStart(int viewSeat) {
    static constexpr std::array<engine::Vec2, 4> kStart = {{{-773, -435}, {676, -70}, {-125, 241}, {-787, -62}}};
    // MoveCard passes on whatever ToViewSlot returns, so a seat outside 0 to 3 must not index the
    // array: its play starts from {0, 0} instead.
    return viewSeat >= 0 && viewSeat < 4 ? kStart[static_cast<std::size_t>(viewSeat)] : engine::Vec2{0, 0};
}

// Where the deal's face-down cards fly to, by view seat 1 to 3.
engine::Vec2 DealTarget(int viewSeat) {
    static constexpr std::array<engine::Vec2, 3> kTarget = {{{1389, 511}, {874, 809}, {205, 513}}};
    // There is no range check here: the caller must pass 1 to 3, as flipCards does by starting its
    // loop at 1. Seat 3 reads entry 2, which is {205, 513}.
    return kTarget[static_cast<std::size_t>(viewSeat - 1)];
}

} // namespace

// Makes a card from cardToInstantiate with anchors and pivot at {0, 0}, so the positions callers
// set afterwards count from that corner of the parent. An id that is no card id, such as the -1
// the deal passes, keeps the model's own picture. The result is null when the model is gone, and
// each caller has to test it.
engine::Node* BoardManager::MakeTableCard(engine::Node& parent, int id) {
    engine::Node* model = cardToInstantiate.Get();
    if (!model) {
        return nullptr;
    }
    engine::Node& card = MakeCardLike(*model, parent, "Card");
    card.Rect().SetAnchors({0, 0}, {0, 0}).SetPivot({0, 0});
    if (auto* image = card.GetComponent<ui::Image>(); image && frames::IsCardId(id)) {
        SetCardFace(*image, id);
    }
    return &card;
}

// Starts the whole deal: one _divideCards routine for each taken seat from 1 up, and one
// _flipCards for the own hand, all running side by side. The dealing flag goes up first because
// _flipCards empties handIds, and PlayerInMatch needs one of the two to hold.
void BoardManager::flipCards(const std::vector<int>& ids) {
    dealing = true;
    for (int seat = 1; seat < kSeats; ++seat) {
        if (seatTaken[static_cast<std::size_t>(seat)]) {
            StartRoutine(_divideCards(seat));
        }
    }
    // Two flips at once would both write the same views and both add to handIds, so a running one
    // is stopped before the next starts.
    if (flip_) {
        StopRoutine(flip_);
    }
    flip_ = StartRoutine(_flipCards(ids));
}

// Sends thirteen cards to one seat, one every 0.125 seconds, so the last leaves about 1.5 seconds
// after the first. A card flies for 0.25 seconds, rests for another 0.25 and is then destroyed.
engine::Routine BoardManager::_divideCards(int viewSeat) {
    // The Ref outlives the waits and is tested on each round, so the dealing loop ends if the
    // model disappears between two cards.
    engine::Ref<engine::Node> model = cardToInstantiate;
    for (int i = 0; i < 13 && model; ++i) {
        engine::Node* parent = model->Parent();
        engine::Node* made = parent ? MakeTableCard(*parent, -1) : nullptr;
        if (made) {
            engine::Node& card = *made;
            card.Rect().SetAnchoredPosition({853, 480});
            tween::DOScale(card, {0.8125f, 0.835f, 1}, 0.25f);
            tween::DOAnchorPos(card, DealTarget(viewSeat), 0.25f)
                .OnComplete([this, ref = engine::Ref<engine::Node>(card)] {
                    if (ref) {
                        tween::DelayedCall(*this, 0.25f, [ref] {
                            if (ref) {
                                engine::Destroy(*ref);
                            }
                        });
                    }
                });
        }
        co_await engine::Seconds{0.125f};
    }
    co_await engine::Seconds{0.125f};
    // The lists hold no entry for the own seat, hence seat - 1: view seat 1 is entry 0. The
    // routines start together and wait alike, so each writes the same state for all taken seats
    // and repeating it changes nothing.
    for (int seat = 1; seat < kSeats; ++seat) {
        if (seatTaken[static_cast<std::size_t>(seat)]) {
            SetShown(At(backCards, seat - 1), true);
            if (ui::Text* count = At(cardCountList, seat - 1)) {
                count->SetText("13");
            }
        }
    }
}

// The own cards come face down from the middle to their places, then turn up one by one.
engine::Routine BoardManager::_flipCards(std::vector<int> ids) {
    // From here until the cards turn, handIds holds just the ids whose faces are already showing.
    handIds.clear();
    std::vector<engine::Vec2> home(myCardList.size());
    DeselectHand();
    for (std::size_t i = 0; i < myCardList.size(); ++i) {
        engine::Node* view = myCardList[i].Get();
        if (!view) {
            continue;
        }
        engine::RectTransform& rect = view->Rect();
        // The x of the view's present place is kept, but the height is forced to kRestY, so a view
        // standing off its resting height is still dealt to it.
        home[i] = {rect.AnchoredPosition().x, CardControl::kRestY};
        rect.SetAnchoredPosition(home[i]);
        rect.SetSizeDelta(kCardSize);
        // A width scale of 0 keeps the card unseen until its own flight begins and sets the scale
        // back to 1.
        rect.SetLocalScale({0, 1, 1});
        view->SetActive(i < ids.size());
        if (auto* face = view->GetComponent<ui::Image>()) {
            face->SetSprite(back);
        }
    }
    co_await engine::Seconds{0.1f};
    for (std::size_t i = 0; i < myCardList.size() && i < ids.size(); ++i) {
        if (engine::Node* view = myCardList[i].Get()) {
            view->Rect().SetAnchoredPosition({624, 363});
            view->Rect().SetLocalScale({1, 1, 1});
        }
        co_await engine::Seconds{0.1f};
        // The view is fetched again after the wait, since a pointer taken before it could be stale
        // by now.
        if (engine::Node* view = myCardList[i].Get()) {
            tween::DOAnchorPos(*view, home[i], 0.125f);
        }
    }
    for (std::size_t i = 0; i < myCardList.size() && i < ids.size(); ++i) {
        if (engine::Node* view = myCardList[i].Get()) {
            const int id = ids[i];
            // The card turns to 90 degrees, where it is edge-on, changes its picture there and
            // turns back, so the swap is not seen. Turns start 0.125 seconds apart and last
            // equally long, so the ids join handIds in the order of the views.
            tween::DORotateY(*view, 90, 0.125f)
                .OnComplete([self = engine::Ref<BoardManager>(this), id, ref = engine::Ref<engine::Node>(view)] {
                    if (self) {
                        self->handIds.push_back(id);
                    }
                    if (ref) {
                        if (auto* face = ref->GetComponent<ui::Image>()) {
                            SetCardFace(*face, id);
                        }
                        tween::DORotateY(*ref, 0, 0.125f);
                    }
                });
        }
        if (i + 1 < ids.size() && i + 1 < myCardList.size()) {
            co_await engine::Seconds{0.125f};
        }
    }
    // This wait covers the last card's turn, which the loop leaves out. The 1.5 seconds after it
    // keep dealing true until handIds is filled. With thirteen cards the whole routine takes about
    // 4.5 seconds.
    co_await engine::Seconds{0.125f};
    co_await engine::Seconds{1.5f};
    dealing = false;
    // The handle is emptied at the end so that the next flipCards does not try to stop a routine
    // that has finished.
    flip_ = {};
}

// A play passes through three stacks. New cards are made on cardLine[0] and fly with its parent,
// they join cardLine0 on landing, and the play that lay there moves back to cardLine[1]. Without
// the carrier, its parent or cardLine0 nothing is shown; without cardLine[1] the older cards shift
// but keep their parent.
void BoardManager::MoveCard(const std::vector<int>& cards, int svSlot) {
    engine::Node* carrier = At(cardLine, 0);
    engine::Node* last = cardLine0.Get();
    engine::Node* older = At(cardLine, 1);
    if (!carrier || !carrier->Parent() || !last) {
        return;
    }
    std::vector<engine::Ref<engine::Node>> made;
    for (std::size_t k = 0; k < cards.size(); ++k) {
        if (engine::Node* card = MakeTableCard(*carrier, cards[k])) {
            // Cards stand 100 apart, so a play of three lies at x 0, 100 and 200. Each is enlarged
            // to 1.2 for the flight and tilted at random.
            card->Rect().SetAnchoredPosition({100 * static_cast<float>(k), 0});
            card->Rect().SetLocalScale({1.2f, 1.2f, 1});
            card->Rect().SetRotationZ(static_cast<float>(engine::Random::Range(-10, 10)));
            made.emplace_back(card);
        }
    }
    // This loop meets the older cards alone, because the new ones join cardLine0 when they land.
    // The change of parent waits for the tween's end, so the child list stays whole while it is
    // walked.
    for (std::size_t i = 0; i < last->ChildCount(); ++i) {
        engine::Node& card = *last->Child(i);
        const engine::Vec2 at = card.Rect().AnchoredPosition();
        tween::DOAnchorPos(card, at + playedStackShift, 0.75f)
            .OnComplete([ref = engine::Ref<engine::Node>(card), to = engine::Ref<engine::Node>(older)] {
                if (ref && to) {
                    MoveKeepingPlace(*ref, *to);
                }
            });
        tween::DOScale(card, 0.8f, 1);
    }
    // The carrier's parent is what moves, so the play travels as one piece and its cards keep
    // their spacing and tilt.
    engine::Node& flight = *carrier->Parent();
    flight.Rect().SetAnchoredPosition(PlayStart(ToViewSlot(svSlot)));
    carrier->SetAsLastSibling();
    // Shifting left by 50 for each card, half the spacing, keeps plays of different sizes roughly
    // centred. Three cards end between -150 and -110, one card between -50 and -10.
    const float x = static_cast<float>(engine::Random::Range(0, 40) - 50 * static_cast<int>(cards.size()));
    const float y = static_cast<float>(engine::Random::Range(-100, -50));
    tween::DOAnchorPos(flight, {x, y}, 0.4f)
        .SetEase(tween::Ease::OutCirc)
        .OnComplete([self = engine::Ref<BoardManager>(this), made] {
            if (!self) {
                return;
            }
            for (const engine::Ref<engine::Node>& card : made) {
                if (!card) {
                    continue;
                }
                // The first card to get here switches the flash on, and the ActiveSelf test then
                // turns the others away, so a play gives one sound and one flash. The fade leaves
                // the image transparent, so its colour goes back to white once it is hidden, ready
                // for the next play.
                if (ui::Image* flash = self->cardFx.Get(); flash && !flash->GetNode().ActiveSelf()) {
                    shell::PlayUiSound(shell::SoundType::Card_Drop);
                    flash->GetNode().SetActive(true);
                    tween::DOFade(*flash, 0, 0.5f)
                        .SetEase(tween::Ease::InQuint)
                        .OnComplete([ref = engine::Ref<ui::Image>(flash)] {
                            if (ref) {
                                ref->GetNode().SetActive(false);
                                ref->SetColor(engine::Color::White());
                            }
                        });
                }
                if (engine::Node* to = self->cardLine0.Get()) {
                    MoveKeepingPlace(*card, *to);
                }
                tween::DOScale(*card, 1, 0.1f);
            }
        });
}

void BoardManager::ClearTableCards(bool reveals) {
    // The plays go a moment later, once the last one has landed.
    tween::DelayedCall(*this, 0.2f, [this] {
        DestroyChildren(cardLine0.Get());
        DestroyChildren(At(cardLine, 1));
        DestroyChildren(At(cardLine, 2));
    });
    // Revealed hands go at once, without the delay above. CLEAR_CARDS passes false, which leaves
    // them standing.
    if (reveals) {
        for (const auto& place : showPlayerCardList) {
            DestroyChildren(place.Get());
        }
    }
}

void BoardManager::OnShowPlayerCard(core::IncomingMessage& message) {
    const tienlen::frames::ShownCards shown = tienlen::frames::ReadShownCards(message);
    const std::vector<int> ids = frames::CardIdsOnly(shown.cards, "A revealed hand");
    const int view = ToViewSlot(shown.svSlot);
    // The seat is checked after the message is read but before any view is hidden, so a bad seat
    // leaves the table as it was.
    engine::Node* place = At(showPlayerCardList, view);
    if (!IsSeat(view) || !place) {
        engine::Log::Warning("A revealed hand of a seat outside the table: " + std::to_string(shown.svSlot));
        return;
    }
    // A reveal hides the own hand and the face-down stacks of all seats, not just those of the
    // seat shown. Later reveals repeat this without further effect.
    for (const auto& card : player0CardList) {
        SetShown(card.Get(), false);
    }
    for (const auto& card : myCardList) {
        SetShown(card.Get(), false);
    }
    for (const auto& stack : backCards) {
        SetShown(stack.Get(), false);
    }
    // View seats 1 and 3 spread their cards along y, seats 0 and 2 along x towards the negative
    // side.
    const engine::Vec2 step = view == 1 || view == 3 ? engine::Vec2{0, 60} : engine::Vec2{-60, 0};
    const int n = static_cast<int>(ids.size());
    // Division drops the fraction, so thirteen cards give h = -6 and the offsets i + h run from -6
    // to 6, centred on the place. Four cards give -2 to 1. In a row along x, the first of thirteen
    // ends at 360 and the last at -360.
    const int h = n / -2;
    for (int i = n - 1; i >= 0; --i) {
        engine::Node* card = MakeTableCard(*place, ids[static_cast<std::size_t>(i)]);
        if (!card) {
            // A null card means the model is missing, so the remaining ones could not be made
            // either.
            return;
        }
        // MakeTableCard ties a card to the corner, while a revealed hand spreads around the middle
        // of its place, so pivot and anchors are replaced before any position is set.
        card->Rect().SetPivot(place->Rect().Pivot());
        card->Rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        if (auto* image = card->GetComponent<ui::Image>(); image && winLoseColor.size() > 1) {
            image->SetColor(winLoseColor[1]);
        }
        const float scale = view == 0 ? 0.9f : 0.8f;
        card->Rect().SetLocalScale({scale, scale, 1});
        card->Rect().SetAnchoredPosition(step * static_cast<float>(h));
        tween::DOAnchorPos(*card, step * static_cast<float>(i + h), 0.5f);
    }
}

// Mode 1 throws twenty coins outwards at once, and any other mode leaves the work to _flyCoins,
// which sends them one after another. Coins are made beside the model, so a model without a parent
// gives none.
void BoardManager::flyCoins(int mode) {
    engine::Node* model = coin.Get();
    if (!model || !model->Parent()) {
        return;
    }
    if (mode != 1) {
        StartRoutine(_flyCoins());
        return;
    }
    for (int k = 0; k < 20; ++k) {
        engine::Node& piece = MakeCardLike(*model, *model->Parent(), "Coin");
        piece.Rect().SetAnchoredPosition({500, 500});
        const double a = engine::Random::Range(0, 360);
        const engine::Vec2 to{500 + 500 * static_cast<float>(std::cos(a)), 500 + 500 * static_cast<float>(std::sin(a))};
        // Each coin ends 500 away from its start. Coin k flies for 0.5 + 0.1 * k seconds, so the
        // first lands after 0.5 and the last after 2.4, and they vanish one by one.
        tween::DOAnchorPos(piece, to, 0.5f + 0.1f * static_cast<float>(k))
            .SetEase(tween::Ease::OutCubic)
            .OnComplete(CoinLanded(piece));
    }
}

engine::Routine BoardManager::_flyCoins() {
    for (int k = 0; k < 20; ++k) {
        // The model is looked up anew for each coin because it may go during a wait, which ends
        // the routine early. The twenty jumps last one second each and start 0.05 seconds apart.
        engine::Node* model = coin.Get();
        if (!model || !model->Parent()) {
            co_return;
        }
        engine::Node& piece = MakeCardLike(*model, *model->Parent(), "Coin");
        piece.Rect().SetAnchoredPosition({500, 500});
        const engine::Vec3 to{static_cast<float>(engine::Random::Range(100, 900)),
                              static_cast<float>(engine::Random::Range(100, 400)), 0};
        tween::DOJump(piece, to, 400, 1, 1).SetEase(tween::Ease::OutCubic).OnComplete(CoinLanded(piece));
        co_await engine::Seconds{0.05f};
    }
}

} // namespace cards::tienlenboard
