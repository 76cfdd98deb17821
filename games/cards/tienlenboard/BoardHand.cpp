// The own hand of the board: its thirteen views in one parent, as the table data, a sort, a drop or a play
// changes them. View i shows handIds[i].
#include "games/cards/tienlenboard/BoardManager.h"

#include "games/cards/CardSprites.h"
#include "games/cards/tienlenboard/CardControl.h"
#include "platform/engine/Node.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace cards::tienlenboard {
namespace {

void ShowFace(engine::Node& view, int id) {
    if (auto* face = view.GetComponent<ui::Image>()) {
        face->SetSprite(CardSpriteName(id));
    }
}

// A view a play shrank away comes back whole.
void Restore(engine::Node& view) {
    view.Rect().SetSizeDelta(BoardManager::kCardSize);
    view.Rect().SetLocalScale({1, 1, 1});
}

} // namespace

// An index past the views, a view that is gone and a view without a CardControl all give null, so
// callers need a single test.
CardControl* BoardManager::ControlOf(std::size_t index) const {
    engine::Node* view = index < myCardList.size() ? myCardList[index].Get() : nullptr;
    return view ? view->GetComponent<CardControl>() : nullptr;
}

void BoardManager::DeselectHand() {
    for (std::size_t i = 0; i < myCardList.size(); ++i) {
        if (CardControl* card = ControlOf(i)) {
            card->Deselect();
        }
    }
}

// Shows a hand at once, without animation. Views past the last id are hidden, so an empty list
// hides them all and leaves handIds empty, which PlayerInMatch reads.
void BoardManager::setMyCard(const std::vector<int>& ids) {
    handIds = ids;
    for (std::size_t i = 0; i < myCardList.size(); ++i) {
        engine::Node* view = myCardList[i].Get();
        if (!view) {
            continue;
        }
        if (i < ids.size()) {
            // A view that ShrinkPlayed has narrowed to width 0 would stay unseen even when active,
            // so its size comes back first.
            Restore(*view);
            ShowFace(*view, ids[i]);
            view->SetActive(true);
        } else {
            view->SetActive(false);
        }
    }
}

// The ids come in hand order, not in the order of selection. Inactive views are passed over
// because ShrinkPlayed hides a played card but leaves its id in handIds.
std::vector<int> BoardManager::SelectedIds() const {
    std::vector<int> ids;
    for (std::size_t i = 0; i < myCardList.size() && i < handIds.size(); ++i) {
        const CardControl* card = ControlOf(i);
        if (card && card->realSelected && myCardList[i]->ActiveSelf()) {
            ids.push_back(handIds[i]);
        }
    }
    return ids;
}

// A child's index decides its slot, so the sibling order must be right before this runs. The
// height is kept, so a raised card stays raised.
void BoardManager::LayOutHand(engine::Node& parent) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        engine::RectTransform& rect = parent.Child(i)->Rect();
        rect.SetAnchoredPosition({SlotX(static_cast<int>(i)), rect.AnchoredPosition().y});
    }
}

// Hidden views stand after the last id (a sort to fewer cards), so a drop there means the last id.
void BoardManager::changeCardInMyCardList(int from, int to) {
    const int count = static_cast<int>(handIds.size());
    if (from < 0 || from >= count) {
        return;
    }
    to = std::clamp(to, 0, count - 1);
    const int id = handIds[static_cast<std::size_t>(from)];
    // The target index counts after the removal: moving 1 to 3 in 5, 8, 12, 20, 31 gives 5, 12,
    // 20, 8, 31.
    handIds.erase(handIds.begin() + from);
    handIds.insert(handIds.begin() + to, id);
    // The views make the same move as the ids, which keeps view i on handIds[i].
    changeSelectedCard(from, to);
    for (std::size_t i = 0; i < myCardList.size(); ++i) {
        if (CardControl* card = ControlOf(i); card && card->realSelected) {
            card->pushCardUp();
        }
    }
}

void BoardManager::changeSelectedCard(int from, int to) {
    const int size = static_cast<int>(myCardList.size());
    if (from == to || from < 0 || from >= size || to < 0 || to >= size) {
        return;
    }
    engine::Ref<engine::Node> view = myCardList[static_cast<std::size_t>(from)];
    myCardList.erase(myCardList.begin() + from);
    myCardList.insert(myCardList.begin() + to, view);
    engine::Node* parent = view ? view->Parent() : nullptr;
    if (!parent) {
        return;
    }
    // Sibling order follows myCardList before LayOutHand places the children by index. A view that
    // has another parent at the moment is left out.
    for (std::size_t i = 0; i < myCardList.size(); ++i) {
        if (engine::Node* card = myCardList[i].Get(); card && card->Parent() == parent) {
            card->SetSiblingIndex(static_cast<int>(i));
        }
    }
    LayOutHand(*parent);
}

// The ids stay where they are: a view and its id keep one index until the hand is dealt or sorted again.
void BoardManager::ShrinkPlayed(const std::vector<int>& cards) {
    for (int id : cards) {
        auto found = std::find(handIds.begin(), handIds.end(), id);
        if (found == handIds.end()) {
            continue;
        }
        const auto index = static_cast<std::size_t>(found - handIds.begin());
        engine::Node* view = index < myCardList.size() ? myCardList[index].Get() : nullptr;
        if (!view) {
            continue;
        }
        // The card narrows for 0.2 seconds before it is hidden and deselected. The Ref is tested
        // then, as the view may be gone.
        tween::DOSizeDelta(*view, {0, kCardSize.y}, 0.2f).OnComplete([view = engine::Ref<engine::Node>(view)] {
            if (view) {
                view->SetActive(false);
                if (auto* card = view->GetComponent<CardControl>()) {
                    card->Deselect();
                }
            }
        });
    }
}

void BoardManager::OnSetCards(core::IncomingMessage& message) {
    const std::vector<int> ids = ReadSortedHand(message);
    // The hand is read in either case, but it is used just when a sort is pending. Clearing the
    // flag lets one request reorder the hand once.
    if (!sortPending) {
        return;
    }
    sortPending = false;
    // Two re-sorts at once would move the same views, so the newer one replaces the older.
    if (resort_) {
        StopRoutine(resort_);
    }
    resort_ = StartRoutine(_resort(ids));
}

// The cards gather at the first slot, take their new faces and order, and are dealt out again from the right.
engine::Routine BoardManager::_resort(std::vector<int> ids) {
    // The new order counts from the start, though the old faces stay visible until the cards have
    // gathered.
    handIds = ids;
    DeselectHand();
    for (std::size_t i = 0; i < myCardList.size(); ++i) {
        engine::Node* view = myCardList[i].Get();
        if (!view) {
            continue;
        }
        tween::DOAnchorPos(*view, {SlotX(0), CardControl::kRestY}, 0.1f);
    }
    // The wait equals the gathering tween, so the faces change while the cards lie on one another.
    co_await engine::Seconds{0.1f};
    for (std::size_t i = 0; i < myCardList.size() && i < ids.size(); ++i) {
        if (engine::Node* view = myCardList[i].Get()) {
            view->SetSiblingIndex(static_cast<int>(i));
            ShowFace(*view, ids[i]);
        }
    }
    // Going from the last view down, each shown card waits 0.1 seconds before it leaves for its
    // slot, so thirteen take about 1.3 seconds. Views without an id are hidden with no wait.
    for (int i = static_cast<int>(myCardList.size()) - 1; i >= 0; --i) {
        engine::Ref<engine::Node> view = myCardList[static_cast<std::size_t>(i)];
        if (!view) {
            continue;
        }
        if (i >= static_cast<int>(ids.size())) {
            view->SetActive(false);
            continue;
        }
        Restore(*view);
        view->SetActive(true);
        co_await engine::Seconds{0.1f};
        // The Ref is tested again because the view may have been destroyed during the wait.
        if (view) {
            tween::DOAnchorPos(*view, {SlotX(i), CardControl::kRestY}, 0.1f);
        }
    }
    resort_ = {};
}

} // namespace cards::tienlenboard
