#include "platform/testing/TestDriver.h"

#include "platform/engine/SceneManager.h"

#include <cmath>
#include <stdexcept>

namespace engine {

TestDriver::TestDriver(double frameSeconds) : engine_(std::make_unique<Engine>()), frameSeconds_(frameSeconds) {}

TestDriver::~TestDriver() = default;

void TestDriver::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        engine_->Tick(frameSeconds_);
    }
}

void TestDriver::Advance(double seconds) {
    // Rounded to whole frames; the tolerance keeps 0.5 s at 1/60 s from becoming 31 frames.
    int frames = static_cast<int>(std::ceil(seconds / frameSeconds_ - 1e-6));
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
    throw std::runtime_error("no node at '" + std::string(path) + "'; nearest existing: '" + NearestPath(path) + "'");
}

bool TestDriver::IsActive(std::string_view path) const {
    return Get(path).ActiveInHierarchy();
}

std::string TestDriver::NearestPath(std::string_view path) const {
    std::string best;
    size_t end = path.size();
    while (end != std::string_view::npos && end > 0) {
        std::string_view prefix = path.substr(0, end);
        if (Find(prefix)) {
            best = std::string(prefix);
            break;
        }
        end = prefix.rfind('/');
    }
    if (best.empty()) {
        best = "(none; roots:";
        for (const auto& root : engine_->Roots()) {
            best += " " + root->Name();
        }
        best += ")";
        return best;
    }
    Node* node = Find(best);
    if (node && node->ChildCount() > 0) {
        best += " (children:";
        for (size_t i = 0; i < node->ChildCount(); ++i) {
            best += " " + node->Child(i)->Name();
        }
        best += ")";
    }
    return best;
}

} // namespace engine
