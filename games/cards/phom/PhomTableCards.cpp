/*
 * Lays, flies and turns the cards of the table's rows and of the other seats. A move enters
 * through moveCard with server seats, which become view seats, 0 being the own one, and goes on to
 * one helper per kind of move. A row is the parent of an inactive template card, so its number of
 * cards is the child count less one, and cards that join a row by a move find their place by that
 * count. Cards laid here are tracked until DestroyMatchCards, and lastDiscard links a discard to
 * the eat that may follow.
 */
#include "games/cards/phom/PhomTableCards.h"

#include "games/cards/CardNodes.h"
#include "games/cards/CardSprites.h"
#include "games/cards/phom/PhomController.h"
#include "games/cards/phom/PhomUIControl.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ui/UiSound.h"

#include <string>

namespace cards::phom {
namespace {

using engine::Node;
using engine::Ref;
using engine::Vec2;

bool SideSeat(int viewSeat) {
    return viewSeat == 1 || viewSeat == 3;
}

Node* Entry(const std::vector<Ref<Node>>& list, int viewSeat) {
    return viewSeat >= 0 && viewSeat < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(viewSeat)].Get()
                                                                     : nullptr;
}

int Children(const Node* container) {
    return container ? static_cast<int>(container->ChildCount()) : 0;
}

tween::Tween Slide(Node& card, Vec2 to) {
    return tween::DOAnchorPos(card, to, PhomTableCards::kFlightSeconds).SetEase(tween::Ease::Linear);
}

} // namespace

PhomUIControl* PhomTableCards::Ui() const {
    return GetNode().GetComponentInParent<PhomUIControl>();
}

PhomController* PhomTableCards::Controller() const {
    return GetNode().GetComponentInParent<PhomController>();
}

void PhomTableCards::Track(Node& card) {
    matchCardObjects.emplace_back(card);
}

// The rows must be empty before the next match, because flying cards are placed by counting
// children and leftovers would push them along. lastDiscard goes too, so that an eat does not look
// to a card of the ended match.
void PhomTableCards::DestroyMatchCards() {
    for (const Ref<Node>& card : matchCardObjects) {
        // A card already gone (an eaten discard) is skipped.
        if (Node* live = card.Get()) {
            engine::Log::Info("Destroys " + live->Name());
            engine::DestroyImmediate(*live);
        }
    }
    matchCardObjects.clear();
    lastDiscard = {};
}

Node* PhomTableCards::DiscardTemplate(int viewSeat) const {
    PhomUIControl* ui = Ui();
    return ui ? Entry(ui->fireCardArr, viewSeat) : nullptr;
}

Node* PhomTableCards::MeldTemplate(int viewSeat) const {
    PhomUIControl* ui = Ui();
    return ui ? Entry(ui->eatenCardArr, viewSeat) : nullptr;
}

Node* PhomTableCards::HandObject(int viewSeat) const {
    PhomUIControl* ui = Ui();
    return ui ? Entry(ui->playerHandCardArr, viewSeat) : nullptr;
}

Node* PhomTableCards::ContainerOf(Node* templateCard) {
    return templateCard ? templateCard->Parent() : nullptr;
}

// The sibling order tells the age: seats 0 and 1 put each new discard first, seats 2 and 3 last.
// Fewer than two children means only the template is there, which must not be taken for a card.
Node* PhomTableCards::NewestDiscard(int viewSeat) const {
    Node* row = ContainerOf(DiscardTemplate(viewSeat));
    if (Children(row) < 2) {
        return nullptr;
    }
    return viewSeat < 2 ? row->Child(0) : row->Child(row->ChildCount() - 1);
}

// Prefers the remembered discard. The rows are searched only when none is remembered, as after
// LayDiscards, which does not set lastDiscard; a card found is remembered in turn.
Node* PhomTableCards::FindLastDiscard(const std::vector<int>& order) {
    if (lastDiscard) {
        return lastDiscard.Get();
    }
    PhomController* controller = Controller();
    for (int seat : order) {
        const bool taken = controller && seat >= 0 && seat < static_cast<int>(controller->seatTaken.size()) &&
                           controller->seatTaken[static_cast<std::size_t>(seat)];
        if (!taken) {
            continue;
        }
        if (Node* newest = NewestDiscard(seat)) {
            lastDiscard = *newest;
            return newest;
        }
        // The first seat that holds a player decides, even without a discard.
        return nullptr;
    }
    return nullptr;
}

// The copy is switched on here, as its template is inactive. Cards are named id + 1, so id 0 is
// "1". Sibling order and position are left to the caller.
Node& PhomTableCards::CopyInRow(Node& templateCard, int id) {
    Node& card = MakeCardLike(templateCard, *templateCard.Parent(), std::to_string(id + 1));
    if (ui::Image* image = card.GetComponent<ui::Image>()) {
        SetCardFace(*image, id);
    }
    card.SetActive(true);
    Track(card);
    return card;
}

// Builds a row without flights, the newest discard last in ids. For seats 0 and 1 three ids stand
// at home, home - kStep and home - 2 * kStep, and the last becomes the first child, where
// NewestDiscard looks. Cards already in the row are not counted.
void PhomTableCards::LayDiscards(int viewSeat, const std::vector<int>& ids) {
    Node* model = DiscardTemplate(viewSeat);
    if (!model) {
        return;
    }
    const Vec2 home = model->Rect().AnchoredPosition();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        Node& card = CopyInRow(*model, ids[i]);
        const float dx = kStep * static_cast<float>(i);
        if (viewSeat >= 2) {
            card.SetAsLastSibling();
            card.Rect().SetAnchoredPosition(home + Vec2{dx, 0});
        } else {
            card.SetAsFirstSibling();
            card.Rect().SetAnchoredPosition(home - Vec2{dx, 0});
        }
    }
}

// Side seats' columns are centred by whole steps: five cards take offsets -2 to 2, four take -2 to
// 1. The other rows run rightwards from the template.
void PhomTableCards::LayMelds(int viewSeat, const std::vector<int>& ids) {
    Node* model = MeldTemplate(viewSeat);
    if (!model) {
        return;
    }
    const Vec2 home = model->Rect().AnchoredPosition();
    const int count = static_cast<int>(ids.size());
    for (int i = 0; i < count; ++i) {
        Node& card = CopyInRow(*model, ids[static_cast<std::size_t>(i)]);
        if (SideSeat(viewSeat)) {
            card.SetAsFirstSibling();
            card.Rect().SetAnchoredPosition(home + Vec2{0, kStep * static_cast<float>(i - count / 2)});
        } else {
            card.SetAsLastSibling();
            card.Rect().SetAnchoredPosition(home + Vec2{kStep * static_cast<float>(i), 0});
        }
    }
}

// The newest discard of one row passes to another's: it lands after the cards already there.
void PhomTableCards::TransferDiscard(int fromViewSeat, int toViewSeat) {
    Node* card = NewestDiscard(fromViewSeat);
    Node* row = ContainerOf(DiscardTemplate(toViewSeat));
    if (!card || !row) {
        return;
    }
    // Counted before the card joins, with the template taken off: two cards already there give x =
    // 2 * kStep for seats 2 and 3, or 260 - 2 * kStep for seats 0 and 1, 260 being where the scene
    // puts their template.
    const int held = Children(row) - 1;
    MoveKeepingPlace(*card, *row);
    AdoptFrame(*card, *DiscardTemplate(toViewSeat));
    const float x = toViewSeat >= 2 ? kStep * static_cast<float>(held) : 260 - kStep * static_cast<float>(held);
    Ref<Node> ref(*card);
    Slide(*card, {x, 0}).OnComplete([ref, toViewSeat] {
        if (Node* live = ref.Get()) {
            toViewSeat < 2 ? live->SetAsFirstSibling() : live->SetAsLastSibling();
        }
    });
    lastDiscard = *card;
}

// The first matching branch decides, so the reveal stands before the general case of equal seats.
// With another player at seat 2, a move from 2 to 2 into zone 3 is a discard, from -1 to 2 a draw,
// and from 1 to 2 into zone 1 an eat out of zone 3 or a send out of zone 0. The player's own
// discards and lay-downs match nothing here.
void PhomTableCards::moveCard(const std::vector<int>& ids, int fromSeat, int toSeat, int fromZone, int toZone) {
    PhomController* controller = Controller();
    if (!controller) {
        return;
    }
    const int me = controller->mySvSlot;
    if (fromSeat == toSeat && toZone == -9) {
        Reveal(controller->ToViewSlot(fromSeat), ids);
    } else if (fromSeat == toSeat && fromSeat != me) {
        LaySeatsOwn(controller->ToViewSlot(fromSeat), ids, toZone);
    } else if (fromSeat == -1 && toSeat != me) {
        shell::PlayUiSound(shell::SoundType::Card_Drop);
        FlyDeckCard(controller->ToViewSlot(toSeat));
    } else if (fromZone == 3 && fromSeat != toSeat && toZone == 1) {
        OtherEat(controller->ToViewSlot(toSeat));
    } else if (fromZone == 0 && fromSeat != toSeat && toZone == 1) {
        OtherSend(controller->ToViewSlot(fromSeat), controller->ToViewSlot(toSeat), ids);
    }
}

// The copies are made from the hand object, which OnShowPlayerCard has hidden, so each is switched
// on. Nine cards of a side seat spread from 4 steps below y = 130 to 4 above; other seats' cards
// run rightwards from the hand.
void PhomTableCards::Reveal(int viewSeat, const std::vector<int>& ids) {
    Node* hand = HandObject(viewSeat);
    if (!hand || !hand->Parent()) {
        return;
    }
    const int n = static_cast<int>(ids.size());
    const Vec2 at = hand->Rect().AnchoredPosition();
    for (int i = 0; i < n; ++i) {
        const int id = ids[static_cast<std::size_t>(i)];
        Node& card = MakeCardLike(*hand, *hand->Parent(), std::to_string(id + 1));
        card.SetActive(true);
        Track(card);
        Vec2 to;
        if (SideSeat(viewSeat)) {
            card.SetAsFirstSibling();
            to = {at.x, kStep * static_cast<float>(i - n / 2) + 130};
        } else {
            card.SetAsLastSibling();
            to = {at.x + kStep * static_cast<float>(i), at.y};
        }
        Ref<Node> ref(card);
        Slide(card, to).OnComplete([ref, id] {
            if (Node* live = ref.Get()) {
                TurnFaceUp(*live, id, kTurnSeconds, kTurnSeconds);
            }
        });
    }
}

// Another seat lays down its melds (zone 1) or discards (zone 3): the cards fly from its hand face down and turn.
void PhomTableCards::LaySeatsOwn(int viewSeat, const std::vector<int>& ids, int toZone) {
    Node* model = toZone == 1 ? MeldTemplate(viewSeat) : toZone == 3 ? DiscardTemplate(viewSeat) : nullptr;
    Node* row = ContainerOf(model);
    Node* hand = HandObject(viewSeat);
    if (!row || !row->Parent() || !hand) {
        return;
    }
    if (toZone == 1) {
        // The cards that seat had eaten are laid down with the rest.
        for (std::size_t i = row->ChildCount(); i-- > 0;) {
            // Counting down keeps the remaining indexes valid as children vanish. The template
            // must stay, as the new cards are copied from it, and the others must be gone before
            // the places are counted below.
            if (Node* child = row->Child(i); child && child != model) {
                engine::DestroyImmediate(*child);
            }
        }
    }
    const bool vertical = toZone == 1 && SideSeat(viewSeat);
    const Vec2 step = vertical ? Vec2{0, kStep} : Vec2{kStep, 0};
    const int n = static_cast<int>(ids.size());
    for (int i = 0; i < n; ++i) {
        const int id = ids[static_cast<std::size_t>(i)];
        Node& card = MakeCardLike(*model, *row->Parent(), std::to_string(id + 1));
        card.Rect().SetPivot(hand->Rect().Pivot());
        card.Rect().SetWorldPosition(hand->Rect().WorldPosition());
        card.SetActive(true);
        Track(card);
        // Counts the cards already in the row; this one joins only further down, so each pass
        // finds one more. Three melded cards of a side seat get 0, 1 and 2 steps, less 3 / 2 = 1,
        // thus -1, 0 and 1. A third discard of seat 1 goes to 260 - 2 * kStep.
        Vec2 to = step * static_cast<float>(Children(row) - 1);
        if (vertical) {
            to = to - Vec2{0, kStep * static_cast<float>(n / 2)};
        } else if (viewSeat == 1) {
            to = Vec2{260, 0} - to;
        }
        if (toZone != 1) {
            // Remembered before the flight ends, so an eat that arrives meanwhile still finds the
            // card.
            lastDiscard = card;
        }
        MoveKeepingPlace(card, *row);
        tween::DOPivot(card, model->Rect().Pivot(), kFlightSeconds).SetEase(tween::Ease::Linear);
        Ref<Node> ref(card);
        Slide(card, to).OnComplete([ref, id, vertical, viewSeat] {
            Node* live = ref.Get();
            if (!live) {
                return;
            }
            if (!vertical && viewSeat >= 2) {
                live->SetAsLastSibling();
            } else {
                live->SetAsFirstSibling();
            }
            TurnFaceUp(*live, id, kTurnSeconds, kTurnSeconds);
        });
    }
}

// Deck and hand hang under different parents, so the flight goes by world position. That position
// is the pivot's, hence the pivot changes to the hand's on the way. The card is not tracked,
// because it is destroyed on landing.
void PhomTableCards::FlyDeckCard(int viewSeat) {
    PhomUIControl* ui = Ui();
    Node* deck = ui && ui->backCard ? &ui->backCard->GetNode() : nullptr;
    Node* hand = HandObject(viewSeat);
    if (!deck || !deck->Parent() || !hand) {
        return;
    }
    Node& card = MakeCardLike(*deck, *deck->Parent(), "DeckCard");
    tween::DOPivot(card, hand->Rect().Pivot(), kFlightSeconds).SetEase(tween::Ease::Linear);
    Ref<Node> ref(card);
    tween::DOMove(card, hand->Rect().WorldPosition(), kFlightSeconds).SetEase(tween::Ease::Linear).OnComplete([ref] {
        if (Node* live = ref.Get()) {
            engine::Destroy(*live);
        }
    });
}

engine::Routine PhomTableCards::CrDealOther(int viewSeat) {
    for (int i = 0; i < kOtherHandCards; ++i) {
        FlyDeckCard(viewSeat);
        co_await engine::Seconds{0.125f};
    }
}

void PhomTableCards::ShowEat(int viewSeat) {
    PhomController* controller = Controller();
    ui::Text* label = controller ? controller->PlaceLabel(viewSeat) : nullptr;
    if (!label) {
        return;
    }
    if (controller->phomFontList.size() > 1) {
        label->SetFont(controller->phomFontList[1]);
    }
    label->SetText("ĂN");
    label->GetNode().SetActive(true);
    Ref<Node> ref(label->GetNode());
    // The scale goes back to 1 once the label is hidden; left at 1.2, the next eat would have
    // nothing to grow.
    tween::DOScale(label->GetNode(), 1.2f, 2).SetEase(tween::Ease::OutBounce).OnComplete([ref] {
        if (Node* live = ref.Get()) {
            live->SetActive(false);
            live->Rect().SetLocalScale({1, 1, 1});
        }
    });
}

void PhomTableCards::OtherEat(int viewSeat) {
    ShowEat(viewSeat);
    Node* model = MeldTemplate(viewSeat);
    Node* row = ContainerOf(model);
    std::vector<int> order;
    for (int seat = viewSeat - 1; seat >= 0; --seat) {
        order.push_back(seat);
    }
    Node* card = FindLastDiscard(order);
    if (!row || !card) {
        return;
    }
    const bool vertical = SideSeat(viewSeat);
    const Vec2 step = vertical ? Vec2{0, kStep} : Vec2{kStep, 0};
    // Seats 0 and 1 count backwards: with two cards in its column, seat 1 gets -2 steps,
    // downwards, while seat 3 gets 2 steps up.
    const Vec2 to = step * (viewSeat < 2 ? -1.0f : 1.0f) * static_cast<float>(Children(row) - 1);
    MoveKeepingPlace(*card, *row);
    AdoptFrame(*card, *model);
    // The eaten card now lies in a meld row, so the next eat must not find it as a discard.
    lastDiscard = {};
    Ref<Node> ref(*card);
    Slide(*card, to).OnComplete([ref, vertical, viewSeat] {
        Node* live = ref.Get();
        if (!live) {
            return;
        }
        const bool first = vertical ? viewSeat == 3 : viewSeat < 2;
        first ? live->SetAsFirstSibling() : live->SetAsLastSibling();
    });
}

void PhomTableCards::OtherSend(int fromView, int toView, const std::vector<int>& ids) {
    Node* hand = HandObject(fromView);
    Node* model = MeldTemplate(toView);
    Node* row = ContainerOf(model);
    if (!hand || !hand->Parent() || !row) {
        return;
    }
    for (int id : ids) {
        Node& card = MakeCardLike(*hand, *hand->Parent(), std::to_string(id + 1));
        if (ui::Image* image = card.GetComponent<ui::Image>()) {
            SetCardFace(*image, id);
        }
        card.SetActive(true);
        Track(card);
        // Includes the template. Six laid cards give m = 7: a side column, filled from -3 to 2 by
        // the laying, takes the first sent card at 7 / 2 = 3, and a level row takes it at 6, next
        // after 0 to 5.
        const int m = Children(row);
        const Vec2 to =
            SideSeat(toView) ? Vec2{0, kStep * static_cast<float>(m / 2)} : Vec2{kStep * static_cast<float>(m - 1), 0};
        MoveKeepingPlace(card, *row);
        AdoptFrame(card, *model);
        card.Rect().SetSizeDelta(model->Rect().SizeDelta());
        Ref<Node> ref(card);
        Slide(card, to).OnComplete([ref, toView] {
            Node* live = ref.Get();
            if (!live) {
                return;
            }
            const bool first = SideSeat(toView) || toView <= 1;
            first ? live->SetAsFirstSibling() : live->SetAsLastSibling();
        });
    }
}

} // namespace cards::phom
