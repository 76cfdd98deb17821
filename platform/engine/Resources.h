#pragma once

#include "platform/engine/Node.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// A prefab is code: a function that builds a fresh node tree. Copies are cheap handles to the same function.
class Prefab {
public:
    using BuildFunction = std::function<std::unique_ptr<Node>()>;

    Prefab() = default;
    Prefab(std::string path, BuildFunction build)
        : path_(std::move(path)), build_(std::make_shared<BuildFunction>(std::move(build))) {}

    explicit operator bool() const { return build_ && *build_; }
    const std::string& Path() const { return path_; }
    // A detached tree, not yet in the world.
    std::unique_ptr<Node> Build() const;
    // Two handles name the same template when they share the build function.
    bool SameAs(const Prefab& other) const { return build_ == other.build_; }

private:
    std::string path_;
    std::shared_ptr<BuildFunction> build_;
};

// Prefabs by resource path ("UI/ShopPopup", "Managers/PopupManager") and text assets under the assets folder.
class Resources {
public:
    static void Register(const std::string& path, Prefab::BuildFunction build);
    static void Unregister(const std::string& path);
    // An empty prefab when nothing is registered under the path.
    static Prefab Load(const std::string& path);

    // A text asset by path relative to the assets folder; the path may leave out the extension (.txt, .json,
    // .csv and .xml are tried). Paths that leave the assets folder are refused.
    static std::optional<std::string> LoadText(const std::string& path);
    static void SetAssetsRoot(std::string folder);
    static const std::string& AssetsRoot();
};

// Builds a copy of the prefab under `parent` (or as a root of the world when null), with the prefab's own
// local placement and its name as built. Returns null for an empty prefab.
Node* Instantiate(const Prefab& prefab, Node* parent = nullptr);

} // namespace engine
