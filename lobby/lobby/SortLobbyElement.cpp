/*
 * Joins a tab or sort row to its group, either from Awake by sibling position or through
 * SetValueWhenCreate when code fills the group.
 */
#include "lobby/lobby/SortLobbyElement.h"

#include "platform/engine/Node.h"
#include "platform/ui/Text.h"
#include "shell/ui/DataIndex.h"

namespace lobby {

void SortLobbyElement::Awake() {
    engine::Node* parent = GetNode().Parent();
    shell::DataIndex* group = parent ? parent->GetComponent<shell::DataIndex>() : nullptr;
    // Keeps a row of a code-filled group from being initialised here and again by
    // SetValueWhenCreate.
    if (group && group->Index() != kFilledByCode) {
        InitEquip(group, static_cast<int>(GetNode().SiblingIndex()));
    }
}

void SortLobbyElement::SetValueWhenCreate(shell::DataIndex* dataIndex, const std::string& value, int index,
                                          const std::string& label) {
    valueDislay = value;
    if (ui::Text* text = GetNode().GetComponentInChildren<ui::Text>(true)) {
        text->SetText(label);
    }
    InitEquip(dataIndex, index);
}

} // namespace lobby
