/*
 * Fills the labels of one match history row from the strings it is given.
 */
#include "lobby/social/HistoryGameRow.h"

#include "platform/ui/Text.h"

namespace lobby {

void HistoryGameRow::LoadData(std::string code, std::string when, std::string game, std::string description,
                              std::string money) {
    // The strings are this method's own copies, so moving them into the labels leaves the caller's
    // untouched. A label that is not set is skipped.
    const std::pair<const engine::Ref<ui::Text>*, std::string*> fields[] = {
        {&transactionCode, &code}, {&time, &when}, {&gameName, &game}, {&problem, &description}, {&amount, &money}};
    for (auto [text, value] : fields) {
        if (ui::Text* label = text->Get()) {
            label->SetText(std::move(*value));
        }
    }
}

} // namespace lobby
