/*
 * Takes the frame's queued pointer events in order and turns each into calls on handler
 * interfaces. Track moves the shared pointer_ record and casts the ray, Hover compares the old and
 * new ancestor chains, and Down, Move and Up run the press, drag and click states. HandlerFrom
 * picks the receiving node and Send delivers to its components. Down fixes the press, click and
 * drag targets, which Move and Up then use until the release clears them. Text and keys are routed
 * last, so they follow any selection change made by the frame's pointer events.
 */
#include "platform/ui/EventSystem.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicOrder.h"

#include <algorithm>
#include <array>

namespace ui {
namespace {

constexpr double kDoubleClickSeconds = 0.3;

template <class Handler> bool Handles(const engine::Node& node) {
    for (const auto& component : node.Components()) {
        // Handler interfaces do not derive from Component, so the dynamic_cast asks the
        // component's real type whether it also implements this one.
        if (component->IsAlive() && component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) {
            return true;
        }
    }
    return false;
}

// The nearest object from `from` up with an enabled component that handles the event.
template <class Handler> engine::Node* HandlerFrom(engine::Node* from) {
    for (engine::Node* node = from; node; node = node->Parent()) {
        if (node->IsAlive() && Handles<Handler>(*node)) {
            return node;
        }
    }
    return nullptr;
}

// Sends an event to every enabled handler on the node; each runs guarded.
template <class Handler, class F> void Send(engine::Node* node, const char* what, F&& call) {
    if (!node || !node->IsAlive()) {
        return;
    }
    // Targets are gathered as refs before any call, because a handler may add or destroy
    // components while the node's list is being walked. The enabled state is tested again just
    // before each call, so a handler can switch off a later one.
    std::vector<engine::Ref<engine::Component>> targets;
    for (const auto& component : node->Components()) {
        if (component->IsAlive() && dynamic_cast<Handler*>(component.get())) {
            targets.emplace_back(component.get());
        }
    }
    for (const auto& ref : targets) {
        engine::Component* component = ref.Get();
        if (component && component->IsActiveAndEnabled()) {
            engine::Engine::Guard(component, what, [&] { call(*dynamic_cast<Handler*>(component)); });
        }
    }
}

bool Contains(const std::vector<engine::Ref<engine::Node>>& list, const engine::Node* node) {
    // Callers pass a node that is not null, so refs that have gone empty do not match.
    return std::any_of(list.begin(), list.end(), [&](const auto& ref) { return ref.Get() == node; });
}

// Only the keys listed here are passed on, and several pressed in one frame arrive in this order
// rather than in the order of typing.
constexpr std::array kKeys{engine::Key::Escape, engine::Key::Return, engine::Key::Backspace,
                           engine::Key::Tab,    engine::Key::Left,   engine::Key::Right,
                           engine::Key::Up,     engine::Key::Down,   engine::Key::Space};

} // namespace

EventSystem::EventSystem(engine::Engine& engine) : engine_(engine) {
    // The queue's own step turns keys into this frame's states; it must run first.
    engine_.Service<engine::InputQueue>();
    hook_ = engine_.AddFrameHook(engine::FrameStep::Input, [this] { ProcessInput(); });
}

EventSystem::~EventSystem() = default;

EventSystem& EventSystem::Current() {
    return engine::Engine::Current().Service<EventSystem>();
}

Graphic* EventSystem::RaycastAtScreen(engine::Vec2 screen) const {
    return RaycastAt(engine_, engine_.ScreenToCanvas(screen));
}

void EventSystem::SetSelected(engine::Node* node) {
    engine::Node* old = selected_.Get();
    if (old == node) {
        return;
    }
    // The new selection is stored before either message goes out, so a handler that asks
    // Selected() gets the new node.
    selected_ = node;
    Send<IDeselectHandler>(old, "OnDeselect", [](IDeselectHandler& handler) { handler.OnDeselect(); });
    Send<ISelectHandler>(node, "OnSelect", [](ISelectHandler& handler) { handler.OnSelect(); });
}

void EventSystem::ProcessInput() {
    auto& input = engine_.Service<engine::InputQueue>();
    std::vector<engine::PointerInput> events = input.TakePointerEvents();
    for (size_t i = 0; i < events.size(); ++i) {
        const engine::PointerInput& event = events[i];
        // A mouse gliding over the window reports many moves a frame; with nothing pressed only the last one
        // matters to the hover.
        bool hoverOnly = event.action == engine::PointerAction::Move && !pressed_;
        // With nothing pressed, Move, Move, Down runs the second Move and then Down. While pressed
        // no move is skipped, so a drag receives the whole path.
        if (hoverOnly && i + 1 < events.size() && events[i + 1].action == engine::PointerAction::Move) {
            continue;
        }
        switch (event.action) {
        case engine::PointerAction::Down:
            Down(event.screenPosition);
            break;
        case engine::PointerAction::Move:
            Move(event.screenPosition);
            break;
        case engine::PointerAction::Up:
            Up(event.screenPosition);
            break;
        }
    }
    RouteTextAndKeys();
}

void EventSystem::RouteTextAndKeys() {
    auto& input = engine_.Service<engine::InputQueue>();
    std::string text = input.TakeText(); // taken every frame, so text typed with no focus is dropped
    engine::Node* selected = selected_.Get();
    if (!selected) {
        return;
    }
    if (!text.empty()) {
        Send<ITextInputHandler>(selected, "OnTextInput",
                                [&](ITextInputHandler& handler) { handler.OnTextInput(text); });
    }
    for (engine::Key key : kKeys) {
        if (input.GetKeyDown(key)) {
            // The selection is read again for each key, since a handler may change or clear it.
            // After a deselection the remaining keys go to nobody.
            Send<ITextInputHandler>(selected_.Get(), "OnKeyDown",
                                    [&](ITextInputHandler& handler) { handler.OnKeyDown(key); });
        }
    }
}

engine::Node* EventSystem::Track(engine::Vec2 screen) {
    engine::Vec2 position = engine_.ScreenToCanvas(screen);
    // The delta needs the old position, so it is taken before the position is overwritten.
    // Tracking the same point twice leaves a delta of zero.
    pointer_.delta = position - pointer_.position;
    pointer_.position = position;
    pointer_.screenPosition = screen;
    Graphic* hit = RaycastAt(engine_, position);
    engine::Node* node = hit ? &hit->GetNode() : nullptr;
    pointer_.pointerCurrentRaycast = node;
    return node;
}

// Moving from Root/Panel/Button to Root/Label sends exit to Button and then Panel, and enter to
// Label; Root is in both chains and is skipped. A null target gives an empty chain, so everything
// hovered gets an exit.
void EventSystem::Hover(engine::Node* target) {
    std::vector<engine::Ref<engine::Node>> chain;
    for (engine::Node* node = target; node; node = node->Parent()) {
        chain.emplace_back(node);
    }
    // Exits for what the pointer left, innermost first; enters for what it came into, innermost first. The
    // ancestors both share hear nothing.
    for (const auto& ref : std::vector(hovered_)) {
        if (engine::Node* node = ref.Get(); node && !Contains(chain, node)) {
            Send<IPointerExitHandler>(node, "OnPointerExit",
                                      [&](IPointerExitHandler& handler) { handler.OnPointerExit(pointer_); });
        }
    }
    std::vector<engine::Ref<engine::Node>> before = std::move(hovered_);
    hovered_ = chain;
    // This is set between the two loops: exit handlers still see the old pointerEnter, enter
    // handlers the new one.
    pointer_.pointerEnter = target;
    for (const auto& ref : chain) {
        if (engine::Node* node = ref.Get(); node && !Contains(before, node)) {
            Send<IPointerEnterHandler>(node, "OnPointerEnter",
                                       [&](IPointerEnterHandler& handler) { handler.OnPointerEnter(pointer_); });
        }
    }
}

void EventSystem::Down(engine::Vec2 screen) {
    if (pressed_) {
        return; // one pointer at a time
    }
    engine::Node* hit = Track(screen);
    pressed_ = true;
    // The jump from the last known position to the press is not a movement, so handlers of the
    // press see a zero delta.
    pointer_.delta = {};
    pointer_.pressPosition = pointer_.position;
    pointer_.pressScreenPosition = screen;
    pointer_.eligibleForClick = true;
    pointer_.dragging = false;
    // Restored at each press, because a handler may clear it, for example in
    // OnInitializePotentialDrag, to let the drag begin on the next move however short.
    pointer_.useDragThreshold = true;
    Hover(hit);

    // A press on anything but the selected object ends its selection (an input field's edit).
    if (HandlerFrom<ISelectHandler>(hit) != selected_.Get()) {
        SetSelected(nullptr);
    }

    // The three roles are looked up separately and may fall on different nodes: for a button
    // inside a draggable list, the button can take the press and the click while the list takes
    // the drag.
    engine::Node* press = HandlerFrom<IPointerDownHandler>(hit);
    engine::Node* click = HandlerFrom<IPointerClickHandler>(hit);
    double now = engine_.GetClock().realTime;
    // The time runs from the previous click's release to this press. After a release at 10.0, a
    // press on the same object at 10.2 raises the count to 2, while one at 10.4 starts again at 1.
    if (click && click == lastClick_.Get() && now - pointer_.clickTime < kDoubleClickSeconds) {
        pointer_.clickCount += 1;
    } else {
        pointer_.clickCount = 1;
    }
    pointer_.pointerPress = press;
    pointer_.pointerClick = click;
    pointer_.pointerDrag = HandlerFrom<IDragHandler>(hit);
    Send<IPointerDownHandler>(press, "OnPointerDown",
                              [&](IPointerDownHandler& handler) { handler.OnPointerDown(pointer_); });
    Send<IInitializePotentialDragHandler>(
        pointer_.pointerDrag.Get(), "OnInitializePotentialDrag",
        [&](IInitializePotentialDragHandler& handler) { handler.OnInitializePotentialDrag(pointer_); });
}

void EventSystem::Move(engine::Vec2 screen) {
    engine::Node* hit = Track(screen);
    Hover(hit);
    if (!pressed_) {
        return;
    }
    engine::Node* drag = pointer_.pointerDrag.Get();
    // Without a drag target the press stays eligible for a click however far the pointer wanders,
    // provided it is released over the same click handler.
    if (!drag) {
        return;
    }
    if (!pointer_.dragging) {
        // This is the straight distance from the press in screen pixels, not the last step: two
        // moves of 6 in one direction make 12 and pass a threshold of 10.
        float moved = engine::Vec2::Distance(pointer_.pressScreenPosition, screen);
        if (pointer_.useDragThreshold && moved < dragThreshold_) {
            return;
        }
        pointer_.dragging = true;
        pointer_.eligibleForClick = false;
        Send<IBeginDragHandler>(drag, "OnBeginDrag",
                                [&](IBeginDragHandler& handler) { handler.OnBeginDrag(pointer_); });
        // The press has become a drag: an object that took the press but not the drag is released now.
        if (engine::Node* press = pointer_.pointerPress.Get(); press && press != drag) {
            Send<IPointerUpHandler>(press, "OnPointerUp",
                                    [&](IPointerUpHandler& handler) { handler.OnPointerUp(pointer_); });
            // Cleared so that Up does not send this object a second OnPointerUp.
            pointer_.pointerPress = nullptr;
        }
    }
    // The move that begins the drag also falls through to here and delivers its own delta as the
    // first OnDrag. The target is read again because the begin handler may have destroyed it.
    if (pointer_.delta != engine::Vec2{}) {
        Send<IDragHandler>(pointer_.pointerDrag.Get(), "OnDrag",
                           [&](IDragHandler& handler) { handler.OnDrag(pointer_); });
    }
}

void EventSystem::Up(engine::Vec2 screen) {
    if (!pressed_) {
        return;
    }
    // A release away from the last known point is first played as a move, so hover and drag
    // receive the final stretch.
    if (screen != pointer_.screenPosition) {
        Move(screen);
    }
    engine::Node* hit = Track(screen);
    // Cleared before the handlers run, so IsPointerDown() is already false inside OnPointerUp and
    // OnPointerClick.
    pressed_ = false;
    Send<IPointerUpHandler>(pointer_.pointerPress.Get(), "OnPointerUp",
                            [&](IPointerUpHandler& handler) { handler.OnPointerUp(pointer_); });
    engine::Node* click = pointer_.pointerClick.Get();
    // Nodes are compared after climbing to the click handler, so pressing a button's label and
    // releasing on its background still clicks. The ref is read after OnPointerUp, so an object
    // destroyed there gets no click.
    if (click && pointer_.eligibleForClick && click == HandlerFrom<IPointerClickHandler>(hit)) {
        pointer_.clickTime = engine_.GetClock().realTime;
        lastClick_ = click;
        Send<IPointerClickHandler>(click, "OnPointerClick",
                                   [&](IPointerClickHandler& handler) { handler.OnPointerClick(pointer_); });
    } else if (pointer_.dragging) {
        // The drop goes out before the end of the drag, while pointerDrag is still set, so the
        // receiver can see what was dragged.
        Send<IDropHandler>(HandlerFrom<IDropHandler>(hit), "OnDrop",
                           [&](IDropHandler& handler) { handler.OnDrop(pointer_); });
    }
    if (pointer_.dragging) {
        Send<IEndDragHandler>(pointer_.pointerDrag.Get(), "OnEndDrag",
                              [&](IEndDragHandler& handler) { handler.OnEndDrag(pointer_); });
    }
    // The press state is cleared only after the messages above, whose handlers receive this same
    // record.
    pointer_.dragging = false;
    pointer_.eligibleForClick = false;
    pointer_.pointerPress = nullptr;
    pointer_.pointerClick = nullptr;
    pointer_.pointerDrag = nullptr;
    Hover(nullptr);
}

void EventSystem::Scroll(engine::Vec2 screen, engine::Vec2 delta) {
    // Tracking moves the pointer record but sends no enter or exit; those wait for the next
    // pointer event.
    engine::Node* hit = Track(screen);
    Send<IScrollHandler>(HandlerFrom<IScrollHandler>(hit), "OnScroll",
                         [&](IScrollHandler& handler) { handler.OnScroll(pointer_, delta); });
}

} // namespace ui
