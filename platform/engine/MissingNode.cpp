/*
 * Builds the text for lookups that failed. The node message runs the caller's own lookup again on
 * ever shorter leading parts of the path, so the nearest node it names follows the same rules as
 * the lookup that failed.
 */
#include "platform/engine/MissingNode.h"

#include "platform/engine/Node.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {
namespace {

std::string Children(const Node& node) {
    if (node.ChildCount() == 0) {
        return " (no children)";
    }
    std::string names = " (children:";
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        names += (i == 0 ? " " : ", ") + node.Child(i)->Name();
    }
    return names + ")";
}

// `__cxa_demangle` returns a buffer from malloc, hence `std::free` as the deleter. When demangling
// fails, the raw type name is used.
std::string Demangled(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

} // namespace

std::string MissingNodeMessage(std::string_view path, const std::function<const Node*(std::string_view)>& find,
                               std::string_view below, std::string_view whenNothing) {
    std::string message = "no node at '" + std::string(path) + "'";
    if (!below.empty()) {
        message += " below '" + std::string(below) + "'";
    }
    // Shorter and shorter leading parts, down to the empty one.
    std::string_view part = path;
    // For 'A/B/C' this tries 'A/B', 'A' and then the empty part; the full path is not tried again.
    // `Node::Get` passes a finder that returns the start node for the empty part, so its search
    // ends there at the latest.
    while (true) {
        size_t slash = part.rfind('/');
        part = slash == std::string_view::npos ? std::string_view{} : part.substr(0, slash);
        if (const Node* nearest = find(part)) {
            return message + "; nearest existing: " + nearest->Path() + Children(*nearest);
        }
        if (part.empty()) {
            return message + "; " + std::string(whenNothing);
        }
    }
}

std::string MissingComponentMessage(const Node& node, const std::type_info& type) {
    return "no " + Demangled(type) + " on '" + node.Path() + "'";
}

} // namespace engine
