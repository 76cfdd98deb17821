/*
 * Provides a component that tests attach to nodes to see which lifecycle hooks ran and in what
 * order. Recorders given the same journal append to one list, so the order across several nodes
 * can be compared too.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Node.h"

#include <memory>
#include <string>
#include <vector>

// A component that writes every lifecycle call into a shared journal as "<tag>.<hook>".
class LifecycleRecorder : public engine::Component {
public:
    using Journal = std::shared_ptr<std::vector<std::string>>;

    // The journal must not be null, since the hooks write to it unchecked.
    LifecycleRecorder(Journal journal, std::string tag) : journal_(std::move(journal)), tag_(std::move(tag)) {}

    int updates = 0;
    bool throwInUpdate = false;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    // Updates are counted instead of journaled, which keeps the list short over many frames. The
    // count rises before the throw, so failing updates are included.
    void Update(float) override {
        ++updates;
        if (throwInUpdate) {
            throw std::runtime_error("update failed");
        }
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { journal_->push_back(tag_ + "." + hook); }

    Journal journal_;
    std::string tag_;
};

inline LifecycleRecorder::Journal NewJournal() {
    return std::make_shared<std::vector<std::string>>();
}
