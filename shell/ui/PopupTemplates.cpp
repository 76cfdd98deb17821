/*
 * Keeps two process-wide lists of resource paths and fills them through one registration call,
 * which also hands the build function to the engine's resources.
 */
#include "shell/ui/PopupTemplates.h"

#include <algorithm>
#include <utility>

namespace shell {
namespace {

// Function-local statics are built on first use, so a registration made during another file's
// static initialization finds them ready.
std::vector<std::string>& List(PopupList list) {
    static std::vector<std::string> kept;
    static std::vector<std::string> destroyable;
    return list == PopupList::Kept ? kept : destroyable;
}

bool Holds(PopupList list, const std::string& path) {
    const std::vector<std::string>& paths = List(list);
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

} // namespace

void PopupTemplates::Add(PopupList list, const std::string& path) {
    // The first listing wins: a path in Kept that is added again as Destroyable stays in Kept
    // alone.
    if (!Holds(PopupList::Kept, path) && !Holds(PopupList::Destroyable, path)) {
        List(list).push_back(path);
    }
}

const std::vector<std::string>& PopupTemplates::Paths(PopupList list) {
    return List(list);
}

void PopupTemplates::Clear() {
    List(PopupList::Kept).clear();
    List(PopupList::Destroyable).clear();
}

void RegisterPopupTemplate(PopupList list, const std::string& path, engine::Prefab::BuildFunction build) {
    engine::Resources::Register(path, std::move(build));
    PopupTemplates::Add(list, path);
}

} // namespace shell
