/*
 * Turns test calls into queued input and engine ticks. A path is resolved afresh from the live
 * roots on each call; a press is first checked with a raycast at the node's centre, then its
 * pointer events go into the engine's InputQueue, and the frames run afterwards let the engine
 * take them up. Pointer positions are kept in screen pixels, and the last one is remembered so
 * that a later release can happen there. A bad path or a blocked press throws before its input is
 * queued.
 */
#include "platform/testing/TestDriver.h"

#include "platform/engine/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetServices.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace engine {

TestDriver::TestDriver(double frameSeconds) : engine_(std::make_unique<Engine>()), frameSeconds_(frameSeconds) {
    ui::StartWidgetServices(*engine_);
}

TestDriver::~TestDriver() = default;

void TestDriver::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        engine_->Tick(frameSeconds_);
    }
}

void TestDriver::Advance(double seconds) {
    // Rounded to whole frames; the tolerance keeps 0.5 s at 1/60 s from becoming 31 frames.
    int frames = static_cast<int>(std::ceil(seconds / frameSeconds_ - 1e-6));
    // Time shorter than the tolerance, such as 1e-9 s, rounds to 0 frames and is raised to one;
    // zero or negative time runs none. 0.51 s at 1/60 s is 30.6 frames and runs 31.
    Frames(std::max(frames, seconds > 0 ? 1 : 0));
}

void TestDriver::LoadScene(const std::string& name) {
    if (!engine_->Scenes().LoadSceneNow(name)) {
        throw std::runtime_error("scene not registered: " + name);
    }
}

Node* TestDriver::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Several roots may share a name: when the rest of the path is missing under one, the search
    // goes on to the next.
    for (const auto& root : engine_->Roots()) {
        if (root->Name() == rootName && root->IsAlive()) {
            if (Node* found = root->Find(rest)) {
                return found;
            }
        }
    }
    return nullptr;
}

Node& TestDriver::Get(std::string_view path) const {
    if (Node* node = Find(path)) {
        return *node;
    }
    std::string roots = "no root is named so (roots:";
    for (const auto& root : engine_->Roots()) {
        roots += " " + root->Name();
    }
    throw MissingReference(MissingNodeMessage(
        path, [this](std::string_view part) { return Find(part); }, {}, roots + ")"));
}

bool TestDriver::IsActive(std::string_view path) const {
    return Get(path).ActiveInHierarchy();
}

namespace {

std::string Where(Vec2 screen) {
    std::ostringstream out;
    out << "(" << screen.x << ", " << screen.y << ")";
    return out.str();
}

template <class T> T* FirstInTree(const Node& node) {
    return node.GetComponentInChildren<T>(true);
}

} // namespace

Vec2 TestDriver::ScreenCenterOf(std::string_view path) const {
    return engine_->CanvasToScreen(Get(path).Rect().WorldRect().Center());
}

// The callers take this point before they queue anything, so a failed check leaves no half-made
// press behind. Inactivity is tested before the raycast to give the plainer reason first.
Vec2 TestDriver::PressPointOf(std::string_view path, const char* action) const {
    Node& node = Get(path);
    Vec2 screen = ScreenCenterOf(path);
    std::string what = std::string("cannot ") + action + " '" + std::string(path) + "' at " + Where(screen) + ": ";
    if (!node.ActiveInHierarchy()) {
        throw std::runtime_error(what + "it is not active");
    }
    ui::Graphic* hit = engine_->Service<ui::EventSystem>().RaycastAtScreen(screen);
    if (!hit) {
        throw std::runtime_error(what + "nothing there catches the ray");
    }
    // A hit on a node below the target counts as well, so a label lying over its own button does
    // not block the press.
    if (!hit->GetNode().IsChildOf(node)) {
        throw std::runtime_error(what + "'" + hit->GetNode().Path() + "' would catch the ray");
    }
    return screen;
}

// Only queues the event; the caller has to run a frame afterwards.
void TestDriver::Pointer(PointerAction action, Vec2 screen) {
    lastPointer_ = screen;
    engine_->Service<InputQueue>().PushPointer({action, screen});
}

void TestDriver::PointerMoveTo(Vec2 point) {
    Pointer(PointerAction::Move, engine_->CanvasToScreen(point));
    Frames(1);
}

void TestDriver::PointerRelease() {
    Pointer(PointerAction::Up, lastPointer_);
    Frames(1);
}

void TestDriver::Click(std::string_view path) {
    Vec2 screen = PressPointOf(path, "click");
    // Down and up are queued together, so both are waiting when the single frame runs.
    Pointer(PointerAction::Down, screen);
    Pointer(PointerAction::Up, screen);
    Frames(1);
}

void TestDriver::PointerDown(std::string_view path) {
    Pointer(PointerAction::Down, PressPointOf(path, "press"));
    Frames(1);
}

// Unlike a press, a release is not checked by a raycast: the node may be covered or inactive, it
// only has to exist.
void TestDriver::PointerUp(std::string_view path) {
    Pointer(PointerAction::Up, ScreenCenterOf(path));
    Frames(1);
}

// Three points at 2 frames per step take 2 + 3 * 2 + 1 = 9 frames. With no points the release
// lands where the press did.
void TestDriver::Drag(std::string_view path, const std::vector<Vec2>& points, int framesPerStep) {
    framesPerStep = std::max(1, framesPerStep);
    Vec2 screen = PressPointOf(path, "drag");
    Pointer(PointerAction::Down, screen);
    Frames(framesPerStep);
    for (Vec2 point : points) {
        screen = engine_->CanvasToScreen(point);
        Pointer(PointerAction::Move, screen);
        Frames(framesPerStep);
    }
    Pointer(PointerAction::Up, screen);
    Frames(1);
}

// The field is checked before the click, so a wrong path presses nothing. The click runs its own
// frame, which puts the focus change ahead of the text.
void TestDriver::Type(std::string_view path, std::string_view text) {
    if (!Get(path).GetComponent<ui::InputField>()) {
        throw std::runtime_error("cannot type into '" + std::string(path) + "': it has no input field");
    }
    Click(path);
    engine_->Service<InputQueue>().PushText(std::string(text));
    Frames(1);
}

void TestDriver::PressKey(Key key) {
    InputQueue& input = engine_->Service<InputQueue>();
    input.PushKey(key, true);
    Frames(1);
    // Queued after the frame, so the key stays down throughout it; the release waits for the next
    // frame that anyone runs.
    input.PushKey(key, false);
}

std::string TestDriver::Text(std::string_view path) const {
    Node& node = Get(path);
    // The input field goes first, so that a text below the same node does not answer in its place.
    if (auto* field = node.GetComponent<ui::InputField>()) {
        return field->GetText();
    }
    if (auto* text = FirstInTree<ui::Text>(node)) {
        return text->GetText();
    }
    throw std::runtime_error("no text at or below '" + std::string(path) + "'");
}

// A selectable takes precedence over a canvas group on the same node. Having neither throws, so a
// wrong path cannot pass for "not interactable".
bool TestDriver::IsInteractable(std::string_view path) const {
    Node& node = Get(path);
    if (auto* selectable = node.GetComponent<ui::Selectable>()) {
        return selectable->IsInteractable();
    }
    if (node.GetComponent<ui::CanvasGroup>()) {
        return ui::CanvasGroup::InteractableAt(node);
    }
    throw std::runtime_error("no selectable or canvas group on '" + std::string(path) + "'");
}

std::string TestDriver::Sprite(std::string_view path) const {
    if (auto* image = Get(path).GetComponent<ui::Image>()) {
        return image->ActiveSpriteName();
    }
    throw std::runtime_error("no image on '" + std::string(path) + "'");
}

bool TestDriver::IsTweening(std::string_view path) const {
    Node& node = Get(path);
    if (tween::Tweens::IsTweening(node)) {
        return true;
    }
    // A tween may be bound to a component instead of the node, so each living component is asked
    // too.
    for (const auto& component : node.Components()) {
        if (component->IsAlive() && tween::Tweens::IsTweening(*component)) {
            return true;
        }
    }
    return false;
}

} // namespace engine
