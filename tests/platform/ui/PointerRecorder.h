/*
 * Test components that turn pointer callbacks into data a test can compare. The recorder's
 * handlers each pass a fixed word to one helper, which joins it to the node's name and appends it
 * to the journal. Recorders built on the same journal share one vector, so the order of events
 * across several nodes is kept. The click counter implements the click interface alone and keeps a
 * plain number.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/ui/EventHandlers.h"

#include <memory>
#include <string>
#include <vector>

// Records every pointer event it receives as "<name>.<event>" into a shared journal.
class PointerRecorder : public engine::Component,
                        public ui::IPointerEnterHandler,
                        public ui::IPointerExitHandler,
                        public ui::IPointerDownHandler,
                        public ui::IPointerUpHandler,
                        public ui::IPointerClickHandler,
                        public ui::IBeginDragHandler,
                        public ui::IDragHandler,
                        public ui::IEndDragHandler,
                        public ui::IDropHandler {
public:
    using Journal = std::shared_ptr<std::vector<std::string>>;

    explicit PointerRecorder(Journal journal) : journal_(std::move(journal)) {}

    void OnPointerEnter(ui::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(ui::PointerEventData&) override { Note("exit"); }
    void OnPointerDown(ui::PointerEventData&) override { Note("down"); }
    void OnPointerUp(ui::PointerEventData&) override { Note("up"); }
    void OnPointerClick(ui::PointerEventData& data) override {
        Note("click");
        lastClickCount = data.clickCount;
    }
    void OnBeginDrag(ui::PointerEventData&) override { Note("beginDrag"); }
    void OnDrag(ui::PointerEventData& data) override {
        Note("drag");
        lastDragPosition = data.position;
    }
    void OnEndDrag(ui::PointerEventData&) override { Note("endDrag"); }
    void OnDrop(ui::PointerEventData&) override { Note("drop"); }

    // Overwritten by each click, so it holds the latest count, and 0 until the first one.
    int lastClickCount = 0;
    engine::Vec2 lastDragPosition;

private:
    // Needs a non-null journal and a recorder already attached to a node, since both are used
    // unchecked. A press on a node named Card adds "Card.down".
    void Note(const char* event) { journal_->push_back(GetNode().Name() + "." + event); }
    Journal journal_;
};

// Only takes clicks: presses elsewhere bubble past it.
class ClickCounter : public engine::Component, public ui::IPointerClickHandler {
public:
    void OnPointerClick(ui::PointerEventData&) override { ++clicks; }
    int clicks = 0;
};
