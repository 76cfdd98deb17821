/*
 * Runs a mailbox of three views, of which ShowView shows one at a time: the message lists, a new
 * message with its player search, and a conversation. An action clears the rows it replaces and
 * sends a request, and the reply handler spawns and fills the new rows. All rows come from one
 * pool and are told apart by the parent they share with their template node. numLs[0] holds the
 * tab on show; setting it to kNoTab makes the next ChangeType ask for its list again. OnEnable
 * makes the pool that SpawnRow needs, and OnDisable and Close give every row back.
 */
#include "lobby/social/InboxControl.h"

#include "core/net/GameClient.h"
#include "core/net/IncomingMessage.h"
#include "core/session/NetworkHub.h"
#include "core/session/SessionState.h"
#include "core/util/MarkupEscape.h"
#include "lobby/social/MailMessages.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/engine/Pools.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/overlay/LoadingControl.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

namespace lobby {
namespace {

// Each number is an index into both gojs, for the template's node, and templates, for what is
// spawned. gojs also holds the views that ShowView switches.
constexpr int kListRow = 0;
constexpr int kSearchRow = 3;
constexpr int kOtherBubble = 5;
constexpr int kOwnBubble = 6;
constexpr int kSystemRow = 7;
// Around a bubble's text: its face, and the room of its row.
constexpr float kBubblePadding = 24;
constexpr float kBubbleRowMargin = 16;

std::string Pool() {
    return std::string(InboxControl::kPoolName);
}

// Another player's text as a row shows it: cut to its length first, then made safe for the rich text.
std::string Shown(std::string_view text, int length) {
    // Cutting after the escaping could split an escape in two and would count its characters as
    // part of the text.
    return core::EscapeMarkup(core::NetworkHub::Ellipsize(text, length));
}

// The index follows the order in which the search finds the texts in the row, so rearranging a
// template's children changes which field lands where. The search includes inactive nodes, because
// rows are filled before they are switched on.
ui::Text* TextAt(engine::Node& row, std::size_t index) {
    std::vector<ui::Text*> texts = row.GetComponentsInChildren<ui::Text>(true);
    return index < texts.size() ? texts[index] : nullptr;
}

ui::Image* ImageAt(engine::Node& row, std::size_t index) {
    std::vector<ui::Image*> images = row.GetComponentsInChildren<ui::Image>(true);
    return index < images.size() ? images[index] : nullptr;
}

void SetText(engine::Node& row, std::size_t index, std::string text) {
    if (ui::Text* label = TextAt(row, index)) {
        label->SetText(std::move(text));
    }
}

bool StartsWithAdmin(std::string_view name) {
    // std::equal reads as many characters from the name as kAdminName has, so a shorter name has
    // to be refused first.
    if (name.size() < InboxControl::kAdminName.size()) {
        return false;
    }
    // Only the name is lowered, so letters match where kAdminName has them in lower case. The cast
    // is needed because tolower is undefined for negative char values.
    return std::equal(InboxControl::kAdminName.begin(), InboxControl::kAdminName.end(), name.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

void ReplaceClick(engine::Node& row, const engine::Object& owner, std::function<void()> click) {
    if (auto* button = row.GetComponent<ui::Button>()) {
        // A pooled row still has the click of its last use; left in place, one press would run the
        // old action as well as the new one.
        button->onClick.RemoveAllListeners();
        button->onClick.Connect(owner, std::move(click));
    }
}

// A text measured on one line: below the widest a bubble may be, the shown text takes exactly that size;
// otherwise it keeps its template width and grows downwards as its lines need. The face and the row follow.
void FitBubble(engine::Node& bubble, ui::Text& measured, ui::Text& shown) {
    const float width = measured.PreferredWidth();
    const float height = measured.PreferredHeight();
    if (width < InboxControl::kBubbleMaxWidth) {
        shown.GetNode().Rect().SetSizeDelta({width, height});
    } else {
        engine::RectTransform& rect = shown.GetNode().Rect();
        // The height comes from the shown text at its own width, since the one measured on a
        // single line does not count wrapped lines.
        rect.SetSizeDelta({rect.SizeDelta().x, shown.PreferredHeight()});
    }
    // Read back after either case. A text of 200 by 40 gets a face of 200 + 48 = 248 by 40 + 24 =
    // 64, and a row 64 + 16 = 80 high; the row keeps its width.
    const engine::Vec2 text = shown.GetNode().Rect().SizeDelta();
    if (engine::Node* face = bubble.Find("Face")) {
        face->Rect().SetSizeDelta({text.x + kBubblePadding * 2, text.y + kBubblePadding});
    }
    engine::RectTransform& row = bubble.Rect();
    row.SetSizeDelta({row.SizeDelta().x, text.y + kBubblePadding + kBubbleRowMargin});
}

} // namespace

void InboxControl::OnEnable() {
    // Kept across scenes as the mailbox is: rows on show while a scene changes still go back to it.
    if (!engine::Pools::Exists(Pool())) {
        engine::Pools::Create(Pool(), true);
    }
}

void InboxControl::OnDisable() {
    DespawnAll();
}

void InboxControl::ShowMailBox() {
    ShowView(ListView);
    tween::DOScale(GetNode(), 1, kOpenSeconds).SetEase(tween::Ease::OutBack);
    // Forgetting the last tab makes ChangeType ask for the list even when tab 1 was on show
    // before.
    numLs[0] = kNoTab;
    ChangeType(1);
    if (ui::Toggle* toggle = togs[1].Get()) {
        // ChangeType has already recorded tab 1, so a toggle event that leads back to
        // ChangeType(1) sends no second request.
        toggle->SetIsOn(true);
    }
    if (core::GameClient* client = core::NetworkHub::Client()) {
        client->Send(mail::SubscribeRequest(true), core::Loading::Shown);
        // Kept with the connection while the mailbox lives, also once it has closed.
        client->AddHandler("PM.CREATE", *this, [this](core::IncomingMessage& push) { OnNewPrivateMessage(push); });
    }
}

void InboxControl::ChangeType(int tab) {
    // Choosing the tab already on show sends nothing. Callers that want a fresh list set numLs[0]
    // to kNoTab first, so this test has to come before the new tab is stored.
    if (tab != numLs[0]) {
        RequestMessageList(tab);
    }
    numLs[0] = tab;
    for (int i = 0; i < kTabCount; ++i) {
        if (ui::Toggle* toggle = togs[static_cast<std::size_t>(i)].Get()) {
            // The tab on show cannot be pressed again; the others can.
            toggle->SetInteractable(i != tab);
            // A tab chosen by a pushed message, not by its toggle, is lit all the same.
            if (i == tab) {
                toggle->SetIsOnWithoutNotify(true);
            }
        }
    }
    if (engine::Node* paging = pager.Get()) {
        // Only tab 1, the system messages, comes in pages.
        paging->SetActive(tab == 1);
    }
}

void InboxControl::RequestMessageList(int tab) {
    // Keeps the tab within kListTypes, which SendListRequest indexes without a check of its own.
    if (tab < 0 || tab >= kTabCount) {
        return;
    }
    // A list asked for again replaces the one on show, so a tab never shows another's rows nor its own twice.
    DespawnRowsOf(kListRow);
    DespawnRowsOf(kSystemRow);
    SendListRequest(tab);
}

void InboxControl::SendListRequest(int tab) {
    static constexpr std::array<int, kTabCount> kListTypes = {2, mail::kListSystem, 5, mail::kListInbox};
    core::GameClient* client = core::NetworkHub::Client();
    if (!client) {
        return;
    }
    // Tab 1 asks for its first page; the other tabs ask for a whole list by its type.
    core::CommandMessage request =
        tab == 1 ? mail::SystemPageRequest(1) : mail::ListRequest(kListTypes[static_cast<std::size_t>(tab)]);
    // The tab is captured with the request, so the reply is read in the format that was asked for
    // even if another tab has been chosen since.
    client->Send(
        std::move(request), *this, [this, tab](core::IncomingMessage& reply) { OnMessageList(tab, reply); },
        core::Reply::Awaited, core::Loading::Shown);
}

void InboxControl::OnMessageList(int tab, core::IncomingMessage& reply) {
    if (tab == 1) {
        ShowSystemPage(reply);
        // Whatever the first page says, there is no page before it.
        if (ui::Button* previous = buttons[1].Get()) {
            previous->SetInteractable(false);
        }
        return;
    }
    std::optional<std::vector<mail::ListRow>> rows = mail::ReadList(reply);
    if (!rows) {
        return;
    }
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const mail::ListRow& row = (*rows)[i];
        engine::Node* node = SpawnRow(kListRow, std::to_string(i));
        if (!node) {
            return;
        }
        SetText(*node, 0, core::EscapeMarkup(row.senderName));
        SetText(*node, 1, Shown(row.text, kListTextLength));
        SetText(*node, 2, mail::FormatRowTime(row.timeMs));
        if (ui::Image* avatar = ImageAt(*node, 1)) {
            // A pooled row may have shown the admin's avatar before.
            avatar->SetOverrideSprite(tab == 0 && StartsWithAdmin(row.senderName) ? sprts[2] : std::string());
            // The numbered avatar is loaded only when the admin's picture was not set just above.
            if (avatar->OverrideSpriteName().empty()) {
                LoadBuiltInAvatar(*avatar, row.avatarNumber);
            }
        }
        // The click may come when the row is gone, so it holds a reference it can test; the
        // conversation then opens without an avatar. The name and id are copied, because the rows
        // end with this handler.
        engine::Ref<engine::Node> shown(*node);
        ReplaceClick(*node, *this, [this, shown, name = row.senderName, id = row.senderId] {
            ui::Image* avatar = shown ? ImageAt(*shown, 1) : nullptr;
            ShowConversationWith(name, id, avatar ? avatar->ActiveSpriteName() : std::string());
        });
        node->SetActive(true);
    }
}

// Spawns the rows of one page and stores the page numbers that LoadMessSysFromPage asks for next.
// False means the reply could not be read, and then the rows and page numbers stay as they were.
bool InboxControl::ShowSystemPage(core::IncomingMessage& reply) {
    std::optional<mail::SystemPage> page = mail::ReadSystemPage(reply);
    if (!page) {
        return false;
    }
    for (std::size_t i = 0; i < page->rows.size(); ++i) {
        const mail::SystemRow& row = page->rows[i];
        engine::Node* node = SpawnRow(kSystemRow, std::to_string(i));
        if (!node) {
            // Leaves only the loop, so the page numbers below are stored even when no more rows
            // can be spawned.
            break;
        }
        SetText(*node, 0, "Admin");
        if (ui::Text* text = TextAt(*node, 1)) {
            text->SetFontSize(static_cast<int>(kSystemFontSize));
            // A pooled row may have shown an unread message before.
            if (colors.size() > 1) {
                // Colour 0 marks an unread message and colour 1 a read one, which is why two
                // entries must exist.
                text->SetColor(colors[row.read ? 1 : 0]);
            }
            text->SetText(core::EscapeMarkup(row.text));
            // Measured after the font size and text are set, since the preferred height depends on
            // both. The width is kept, and the row becomes taller than its text by
            // kSystemRowExtraHeight.
            engine::RectTransform& rect = text->GetNode().Rect();
            rect.SetSizeDelta({rect.SizeDelta().x, text->PreferredHeight()});
            engine::RectTransform& rowRect = node->Rect();
            rowRect.SetSizeDelta({rowRect.SizeDelta().x, text->PreferredHeight() + kSystemRowExtraHeight});
        }
        SetText(*node, 2, mail::FormatRowTime(row.timeMs));
        node->SetActive(true);
    }
    PreviousPage = page->previousPage;
    NextPage = page->nextPage;
    return true;
}

void InboxControl::LoadMessSysFromPage(int direction) {
    // The rows go before the client is looked for, so without a connection the list is left empty.
    DespawnAll();
    core::GameClient* client = core::NetworkHub::Client();
    if (!client) {
        return;
    }
    client->Send(
        mail::SystemPageRequest(direction == 1 ? NextPage : PreviousPage), *this,
        [this](core::IncomingMessage& reply) { OnSystemPage(reply); }, core::Reply::Awaited, core::Loading::Shown);
}

void InboxControl::OnSystemPage(core::IncomingMessage& reply) {
    ScrollTo(scrollRects.empty() ? nullptr : scrollRects[0].Get(), 1);
    if (!ShowSystemPage(reply)) {
        return;
    }
    if (ui::Button* next = buttons[0].Get()) {
        // A negative number means there is no page that way, so its button is switched off; page
        // number 0 would still count as a page.
        next->SetInteractable(NextPage >= 0);
    }
    if (ui::Button* previous = buttons[1].Get()) {
        previous->SetInteractable(PreviousPage >= 0);
    }
}

void InboxControl::ShowConversationWith(const std::string& name, std::int64_t playerId,
                                        const std::string& avatarSprite) {
    // Kept as it came, because "Send" addresses the message by this name; only the label gets the
    // escaped form.
    ConversationPartner = name;
    if (!txts.empty() && txts[0]) {
        txts[0]->SetText(core::EscapeMarkup(name));
    }
    ShowView(ConversationView);
    OpenConversation(playerId, avatarSprite);
}

void InboxControl::OpenConversation(std::int64_t playerId, const std::string& avatarSprite) {
    // This gives back the list and search rows too, not just old bubbles, which is why BackToList
    // has to ask for its list again.
    DespawnAll();
    if (!imgs.empty() && imgs[0]) {
        imgs[0]->SetOverrideSprite(avatarSprite);
    }
    if (core::GameClient* client = core::NetworkHub::Client()) {
        client->Send(
            mail::ConversationRequest(playerId), *this, [this](core::IncomingMessage& reply) { OnConversation(reply); },
            core::Reply::Awaited, core::Loading::Shown);
    }
}

void InboxControl::OnConversation(core::IncomingMessage& reply) {
    std::optional<std::vector<mail::ConversationRow>> rows = mail::ReadConversation(reply);
    if (!rows) {
        return;
    }
    // Each message goes above the ones before it: the reply comes newest first.
    for (const mail::ConversationRow& row : *rows) {
        // A message counts as the player's own when its sender's name equals UserName exactly;
        // that picks the bubble's template.
        AddBubble(row.senderName == core::SessionState::UserName, row.text, true);
    }
    ScrollTo(scr.Get(), 0);
}

void InboxControl::AddBubble(bool own, const std::string& text, bool first) {
    engine::Node* bubble = SpawnRow(own ? kOwnBubble : kOtherBubble);
    if (!bubble) {
        return;
    }
    const std::string shown = core::EscapeMarkup(text);
    ui::Text* measured = TextAt(*bubble, 0);
    // An own bubble has two texts, the first for measuring and the second to show. Another
    // player's bubble has one that does both. Both must hold the message before FitBubble reads
    // their sizes.
    ui::Text* face = own ? TextAt(*bubble, 1) : measured;
    if (measured && face) {
        measured->SetText(shown);
        face->SetText(shown);
        FitBubble(*bubble, *measured, *face);
    }
    if (first) {
        // SpawnRow has put the bubble last, which suits a message just sent; one from the history
        // moves to the top instead.
        bubble->SetAsFirstSibling();
    }
    bubble->SetActive(true);
}

// Matches the action name exactly, and any other name does nothing. Input 0 holds the name to
// search for, input 1 the message to send.
void InboxControl::DoAction(std::string_view action) {
    if (action == "NewMess") {
        ClearInput(0);
        ShowView(NewMessageView);
    } else if (action == "SearchPlayer") {
        const std::string name = InputText(0);
        core::GameClient* client = core::NetworkHub::Client();
        // Tested before the old rows are cleared, so an empty name or a lost client leaves the
        // last results on show.
        if (name.empty() || !client) {
            return;
        }
        // A new search replaces the players of the last one.
        DespawnRowsOf(kSearchRow);
        client->Send(
            mail::PlayerSearchRequest(name), *this,
            [this](core::IncomingMessage& reply) { OnPlayerSearchResult(reply); }, core::Reply::Awaited,
            core::Loading::Shown);
    } else if (action == "Send") {
        const std::string text = InputText(1);
        core::GameClient* client = core::NetworkHub::Client();
        if (text.empty() || !client) {
            return;
        }
        // The text is captured with the request, since the field may change before the reply and
        // the new bubble must show what was sent.
        client->Send(
            mail::CreateRequest(ConversationPartner, text), *this,
            [this, text](core::IncomingMessage&) { OnMessageSent(text); }, core::Reply::Awaited, core::Loading::Shown);
    }
}

void InboxControl::OnPlayerSearchResult(core::IncomingMessage& reply) {
    std::optional<std::vector<mail::PlayerRow>> players = mail::ReadPlayers(reply);
    if (!players) {
        return;
    }
    const std::size_t shown = std::min<std::size_t>(players->size(), kSearchRowsShown);
    for (std::size_t i = 0; i < shown; ++i) {
        const mail::PlayerRow& player = (*players)[i];
        engine::Node* node = SpawnRow(kSearchRow, std::to_string(i));
        if (!node) {
            break;
        }
        if (ui::Image* status = ImageAt(*node, 3)) {
            // Sprite 0 stands for online and 1 for offline; the list rows take the admin's avatar
            // from slot 2.
            status->SetOverrideSprite(sprts[player.online ? 0 : 1]);
        }
        if (ui::Image* avatar = ImageAt(*node, 1)) {
            LoadBuiltInAvatar(*avatar, player.avatarNumber);
        }
        SetText(*node, 0, Shown(player.name, kSearchNameLength));
        SetText(*node, 1, std::string(player.online ? kOnline : kOffline));
        engine::Ref<engine::Node> row(*node);
        // The click carries the full name, while the label may show it cut to kSearchNameLength.
        ReplaceClick(*node, *this, [this, row, name = player.name, id = player.playerId] {
            ui::Image* avatar = row ? ImageAt(*row, 1) : nullptr;
            ShowConversationWith(name, id, avatar ? avatar->ActiveSpriteName() : std::string());
        });
    }
    // Two values follow the rows; nothing here needs them, and a reply without them is no fault.
    if (reply.Remaining() >= 4) {
        reply.ReadShort();
        reply.ReadShort();
    }
}

void InboxControl::OnMessageSent(const std::string& text) {
    // Cleared only now that the reply is in, so the text stays in the field if none comes.
    ClearInput(1);
    AddBubble(true, text, false);
    ScrollTo(scr.Get(), 0);
}

void InboxControl::OnNewPrivateMessage(core::IncomingMessage& push) {
    if (!shell::LoadingControl::instance) {
        return;
    }
    std::optional<std::string> sender = mail::ReadNewMessageSender(push);
    if (!sender) {
        return;
    }
    // Without this, a message for the tab already on show would not bring its list up to date.
    numLs[0] = kNoTab;
    // A sender named exactly kAdminName opens the system messages; any other opens tab 3, the
    // inbox list.
    ChangeType(*sender == kAdminName ? 1 : 3);
}

void InboxControl::BackToList() {
    // When no tab is recorded, the list falls back to tab 1.
    const int tab = numLs[0] == kNoTab ? 1 : numLs[0];
    ShowView(ListView);
    // The tab's rows went back to the pool when the conversation opened. With the old number still
    // stored, ChangeType would send nothing and the list would stay empty.
    numLs[0] = kNoTab;
    ChangeType(tab);
}

void InboxControl::Close() {
    DespawnAll();
}

void InboxControl::ShowView(View view) {
    for (View each : {ListView, NewMessageView, ConversationView}) {
        if (engine::Node* node = gojs[each].Get()) {
            node->SetActive(each == view);
        }
    }
}

// Gives a row placed last beside its template, or null when the template or the pool is missing.
// It may still hold what it showed before, so callers fill it first and switch it on afterwards.
engine::Node* InboxControl::SpawnRow(int templateIndex, const std::string& name) {
    const auto index = static_cast<std::size_t>(templateIndex);
    engine::Node* templ = gojs[index].Get();
    if (!templ || !templates[index] || !engine::Pools::Exists(Pool())) {
        return nullptr;
    }
    // The template's node only tells where the row belongs; the copy itself is made from
    // templates.
    engine::Node* row = engine::Pools::Spawn(Pool(), templates[index], templ->Parent());
    if (!row) {
        return nullptr;
    }
    if (!name.empty()) {
        row->SetName(name);
    }
    // A reused row may stand anywhere among its siblings; moving it last keeps the rows in the
    // order they are spawned.
    row->SetAsLastSibling();
    row->Rect().SetLocalScale({1, 1, 1}).SetLocalPosition({0, 0, 0});
    return row;
}

void InboxControl::DespawnRowsOf(int templateIndex) {
    engine::Node* templ = gojs[static_cast<std::size_t>(templateIndex)].Get();
    if (!templ || !engine::Pools::Exists(Pool())) {
        return;
    }
    auto& pools = engine::Engine::Current().Service<engine::PoolManager>();
    for (engine::Node* row : pools.Spawned(Pool())) {
        // Rows carry no mark of their template, so the shared parent identifies them. Templates
        // under the same parent are therefore cleared together.
        if (row->Parent() == templ->Parent()) {
            pools.Despawn(Pool(), *row);
        }
    }
}

void InboxControl::DespawnAll() {
    if (engine::Pools::Exists(Pool())) {
        engine::Pools::DespawnAll(Pool());
    }
}

void InboxControl::LoadBuiltInAvatar(ui::Image& image, int avatarNumber) {
    // Loading runs as a routine, so the row can be switched on without waiting for its picture.
    StartRoutine(core::NetworkHub::LoadImage(image, core::NetworkHub::FakeAvatarUrl("", avatarNumber), false));
}

void InboxControl::ScrollTo(ui::ScrollRect* scroll, float position) {
    if (scroll) {
        // Position 0 is the bottom and 1 the top: conversations go to 0, where the newest message
        // stands, and a new system page goes to 1.
        tween::DOVerticalNormalizedPos(*scroll, position, kScrollSeconds);
    }
}

std::string InboxControl::InputText(int index) const {
    const ui::InputField* field = ipfs[static_cast<std::size_t>(index)].Get();
    // A missing field reads as empty text, for which DoAction sends nothing.
    return field ? field->GetText() : std::string();
}

void InboxControl::ClearInput(int index) {
    if (ui::InputField* field = ipfs[static_cast<std::size_t>(index)].Get()) {
        field->SetText("");
    }
}

} // namespace lobby
