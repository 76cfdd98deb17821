/*
 * Keeps one table from path to prefab and one assets folder, both in function-local statics.
 * Register fills the table, Load copies a handle out of it, and Instantiate builds that handle's
 * tree and passes its ownership to a parent node or to the current engine. LoadText reads from
 * disk on every call and caches nothing.
 */
#include "platform/engine/Resources.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace engine {
namespace {
// Built on first call, so a registration that runs during static initialisation finds a
// constructed map.
std::map<std::string, Prefab>& Prefabs() {
    static std::map<std::string, Prefab> prefabs;
    return prefabs;
}

std::string& AssetsFolder() {
    static std::string folder = "assets";
    return folder;
}

// True when `path` stays inside `root` once both are made absolute and normalised.
bool Inside(const std::filesystem::path& root, const std::filesystem::path& path) {
    auto normalRoot = std::filesystem::weakly_canonical(root);
    auto normalPath = std::filesystem::weakly_canonical(path);
    // Compares whole path components: with the root /a/assets, the path /a/assets2/x differs at
    // assets2 and is refused, although its text begins the same.
    auto [rootEnd, unused] = std::mismatch(normalRoot.begin(), normalRoot.end(), normalPath.begin(), normalPath.end());
    return rootEnd == normalRoot.end();
}
} // namespace

std::unique_ptr<Node> Prefab::Build() const {
    if (!*this) {
        return nullptr;
    }
    return (*build_)();
}

void Resources::Register(const std::string& path, Prefab::BuildFunction build) {
    // Handles loaded earlier keep the old function; only later loads see a replacement.
    Prefabs()[path] = Prefab(path, std::move(build));
}

void Resources::Unregister(const std::string& path) {
    Prefabs().erase(path);
}

Prefab Resources::Load(const std::string& path) {
    auto it = Prefabs().find(path);
    return it == Prefabs().end() ? Prefab{} : it->second;
}

void Resources::SetAssetsRoot(std::string folder) {
    AssetsFolder() = std::move(folder);
}
const std::string& Resources::AssetsRoot() {
    return AssetsFolder();
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    std::filesystem::path root(AssetsFolder());
    std::filesystem::path base = root / path;
    // An absolute `path` replaces the root in the join above, so this check must catch that as
    // well as "..".
    if (!Inside(root, base)) {
        Log::Error("Text asset path leaves the assets folder: " + path);
        return std::nullopt;
    }
    for (const char* extension : {"", ".txt", ".json", ".csv", ".xml"}) {
        std::filesystem::path candidate = base;
        candidate += extension;
        std::error_code error;
        // A directory does not count, so "levels" naming a folder goes on to levels.txt.
        if (std::filesystem::is_regular_file(candidate, error)) {
            std::ifstream in(candidate, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            return text.str();
        }
    }
    return std::nullopt;
}

Node* Instantiate(const Prefab& prefab, Node* parent) {
    std::unique_ptr<Node> tree = prefab.Build();
    if (!tree) {
        Log::Error("Instantiate: the prefab '" + prefab.Path() + "' is empty");
        return nullptr;
    }
    if (parent) {
        return &parent->AddChild(std::move(tree));
    }
    return &Engine::Current().AddRoot(std::move(tree));
}

} // namespace engine
