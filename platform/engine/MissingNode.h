#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

class Node;

// The message of a lookup by path that found nothing: the path asked for, and the deepest node its leading names
// do reach, with that node's children, so the reader sees at once which name is wrong.
//
//     no node at 'Board/ButtonTai' below 'Canvas/TaiXiu'; nearest existing: Canvas/TaiXiu/Board (children: Bet, Xiu)
//
// `find` looks up a leading part of the path (the empty part included); `below` names where the path starts
// (empty for a path from the roots); `whenNothing` is said when not even the first name exists.
std::string MissingNodeMessage(std::string_view path, const std::function<const Node*(std::string_view)>& find,
                               std::string_view below, std::string_view whenNothing);

// The message of a node that lacks the component asked for: "no ui::Text on 'Canvas/Title'".
std::string MissingComponentMessage(const Node& node, const std::type_info& type);

} // namespace engine
