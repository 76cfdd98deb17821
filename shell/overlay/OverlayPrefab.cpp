/*
 * Builds the overlay's node tree in code and registers it as a prefab, together with a loading
 * scene that holds its own copy. BuildOverlay makes the root and its LoadingControl first, then
 * hands both to one builder per part. Each builder adds its nodes under the root and stores
 * references to them in the component's fields and lists. Position in those lists is what
 * identifies an entry, so the order of the entries matters as much as the nodes themselves.
 * Panels, dialogs and templates are left inactive until something shows them.
 */
#include "shell/overlay/OverlayPrefab.h"

#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "shell/overlay/LoadingControl.h"
#include "shell/overlay/OverlayAlerts.h"
#include "shell/overlay/OverlayLook.h"
#include "shell/overlay/Purchaser.h"
#include "shell/ui/PrefabBuilders.h"

#include <string>
#include <utility>

namespace shell {
namespace {

namespace prefab = shell::prefab;
using engine::Color;
using engine::Node;
using engine::Vec2;

// Gives the names avatar_0 to avatar_9; the length of the filled list is also what
// OverlayAvatars::BuiltInCount reports.
constexpr int kBuiltInAvatars = 10;

// The jackpot notice: a strip at the top edge, hidden above it until a notice slides it in.
void BuildNoticeBanner(Node& root, LoadingControl& overlay) {
    Node& banner = overlay::Framed(root, "NotifyAll", overlay::kBannerFill, overlay::kGold);
    // Anchor and pivot both sit on the top edge, so y = 300 puts the banner's top 300 above the
    // screen. With a height of 130 its bottom is still 170 above the edge.
    banner.Rect()
        .SetAnchors({0.5f, 1}, {0.5f, 1})
        .SetPivot({0.5f, 1})
        .SetSizeDelta({1280, 130})
        .SetAnchoredPosition({0, 300});
    banner.SetActive(false);

    Node& textRect = banner.CreateChild("TextRect");
    textRect.Rect().Stretch().SetOffsetMin({40, 10}).SetOffsetMax({-40, -10});
    auto& text = prefab::Stretch(prefab::Text(textRect, "Text", "", 36, overlay::kCream)).GetNode().Get<ui::Text>();
    text.SetLineSpacing(1.1f);

    // The text's rect must be entry 2 and the banner entry 3; the null entries only hold the first
    // two positions. The assignment replaces the whole list.
    overlay.ldRtfs = {nullptr, nullptr, textRect, banner};
    // Makes index 13 valid. BuildConfirmDialog resizes the same list to the same 14, which keeps
    // entries already set, so the two builders can run in either order; a smaller size there would
    // drop this text.
    overlay.ldTextList.resize(14);
    overlay.ldTextList[13] = text;
}

// The layer the coins fly in, over the scenes; the template stays hidden.
void BuildCoinLayer(Node& root, LoadingControl& overlay) {
    Node& layer = root.CreateChild("CoinLayer");
    prefab::Stretch(layer);
    // The template is built by CoinFlights itself and lives inside the layer, so the layer stays
    // active while only the coin is switched off.
    Node& coin = layer.AddChild(CoinFlights::BuildCoin());
    coin.SetActive(false);
    overlay.coinFlights.coin = coin;
}

// The question the lucky wheel's extra-spin purchase asks; the button's grandparent is the dialog.
void BuildConfirmDialog(Node& root, LoadingControl& overlay) {
    Node& dialog = root.CreateChild("ConfirmDialog");
    prefab::Stretch(dialog);
    prefab::Stretch(prefab::Image(dialog, "Dimmer", overlay::kDimmer));
    Node& board = overlay::Framed(dialog, "Board", overlay::kPanelFill, overlay::kGold);
    prefab::Place(board, {0, 0}, {900, 480});
    auto& question = prefab::Text(board, "Question", "", 40, overlay::kCream);
    prefab::Place(question, {0, 70}, {800, 220});
    // Parented to the frame, not to its "Fill" child: button, board, dialog is the nesting that
    // makes the dialog the grandparent. A node put in between would break that.
    auto& confirm = prefab::Button(board, "ButtonConfirm", "Đồng ý", 40, overlay::kButtonRed);
    prefab::Place(confirm, {0, -150}, {360, 110});
    dialog.SetActive(false);

    overlay.ldTextList.resize(14);
    overlay.ldTextList[11] = question;
    // The confirm button is entry 1; entry 0 is a placeholder.
    overlay.ldBtns = {nullptr, confirm};
}

// A scrolling list whose content stacks its lines from the top.
ui::ScrollRect& BuildList(Node& panel) {
    Node& scroll = panel.CreateChild("Scroll");
    prefab::Stretch(scroll).SetOffsetMin({20, 20}).SetOffsetMax({-20, -20});
    auto& rect = scroll.AddComponent<ui::ScrollRect>();
    rect.SetHorizontal(false);
    scroll.AddComponent<ui::RectMask2D>();
    // Created before the content, so that it lies behind the lines.
    prefab::Stretch(prefab::Image(scroll, "Back", overlay::kDimmer)); // catches the drags of the list
    Node& content = scroll.CreateChild("Content");
    // Anchored across the full width of the top edge with its pivot there, so the content grows
    // downwards as lines are added. The height of 0 is only a start: the size fitter below sets it
    // from the stacked lines.
    content.Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 0});
    auto& stack = content.AddComponent<ui::VerticalLayoutGroup>();
    // The layout takes each line's height from its layout element, which is how the minimum height
    // set in OnPmMessages takes effect. Without forced expansion, a few lines keep their own
    // heights instead of spreading out.
    stack.SetChildControlHeight(true);
    stack.SetChildForceExpandHeight(false);
    stack.SetSpacing(6);
    content.AddComponent<ui::ContentSizeFitter>().SetVerticalFit(ui::FitMode::PreferredSize);
    rect.SetContent(&content);
    return rect;
}

// The chat box: a public list and the private-message list under two tabs. Nothing opens it.
void BuildChatBox(Node& root, LoadingControl& overlay) {
    OverlayChatBox& chat = overlay.chat;
    Node& box = overlay::Framed(root, "ChatBox", overlay::kPanelFill, overlay::kGold);
    prefab::Place(box, {480, 0}, {860, 900});
    box.SetActive(false);
    chat.chatBox = box;
    chat.colorList = {overlay::kGold, overlay::kCream, engine::Color::Rgba8(120, 230, 150)};

    Node& tabs = box.CreateChild("Tabs");
    prefab::Place(tabs, {-60, 390}, {700, 80});
    auto& group = tabs.AddComponent<ui::ToggleGroup>();
    const char* labels[] = {"Trò chuyện", "Tin nhắn"};
    // Each pass appends one entry to chatTogList, chatBotPanelList and chatScrollView, so one
    // index means the same tab in all three. _changeChatTog relies on this.
    for (int i = 0; i < 2; ++i) {
        auto& face = prefab::Image(tabs, i == 0 ? "TabChat" : "TabPm", overlay::kButtonGreen);
        // The centres are -175 and 175. With a width of 330 the tabs span -340 to -10 and 10 to
        // 340, leaving a gap of 20 inside the 700 wide strip.
        prefab::Place(face, {-175.0f + 350.0f * static_cast<float>(i), 0}, {330, 70});
        prefab::Stretch(prefab::Text(face.GetNode(), "Label", labels[i], 32, chat.colorList[i == 0 ? 0 : 1]));
        auto& toggle = face.GetNode().AddComponent<ui::Toggle>();
        // The first tab starts on, matching chatTabIndex 0, the gold label and the one active
        // panel. It is set silently and before the handler is connected, so building the box
        // triggers no tab change.
        toggle.SetIsOnWithoutNotify(i == 0);
        toggle.SetGroup(&group);
        // The new value is ignored because _changeChatTog reads the toggle's state itself and
        // returns for one that is off. Only the tab being switched on therefore changes the
        // panels.
        toggle.onValueChanged.Connect(overlay, [&chat, i](bool) { chat._changeChatTog(i); });
        chat.chatTogList.push_back(toggle);

        Node& panel = box.CreateChild(i == 0 ? "PanelChat" : "PanelPm");
        // The top inset of 110 leaves room for the tabs: in a box 900 high they span 350 to 430
        // above the centre, and the panel ends at 340.
        prefab::Stretch(panel).SetOffsetMin({10, 10}).SetOffsetMax({-10, -110});
        panel.SetActive(i == 0);
        chat.chatBotPanelList.push_back(panel);
        chat.chatScrollView.push_back(BuildList(panel));
    }
    // The template must be the first child of the private list. RequestPmMessages subtracts it
    // from the child count to get the loaded lines, and OnPmMessages inserts new lines at index 1,
    // right after it.
    Node& pmContent = *chat.chatScrollView[1]->Content();
    Node& templ = pmContent.AddChild(OverlayChatBox::BuildPmLine());
    templ.SetActive(false);
    chat.pmElementText = templ.Get<ui::Text>();

    auto& close = prefab::Button(box, "ButtonClose", "X", 40, overlay::kButtonRed);
    prefab::Place(close, {385, 405}, {70, 70});
    close.onClick.Connect(overlay, [&chat] { chat.closeChatPanel(); });
}

// The small panel of another seated player, over a dimmer.
void BuildSmallInfoPanel(Node& root, LoadingControl& overlay) {
    PlayerInfoPanel& info = overlay.playerInfo;
    // Added to the root before the panel, as a sibling and not its parent, so each of the two is
    // shown and hidden on its own.
    auto& dimmer = prefab::Image(root, "BlackPanel", overlay::kDimmer);
    prefab::Stretch(dimmer);
    dimmer.GetNode().SetActive(false);
    info.blackPanel = dimmer.GetNode();

    Node& panel = overlay::Framed(root, "SmallInfoPanel", overlay::kPanelFill, overlay::kGold);
    prefab::Place(panel, {0, 0}, {900, 520});
    panel.SetActive(false);
    info.smallInfoPanel = panel;

    auto& avatar = prefab::Image(panel, "Avatar", overlay::kCream);
    prefab::Place(avatar, {-290, 60}, {220, 220});
    // Half of the 220 side, which turns the square picture into a circle.
    avatar.SetCornerRadius(110);
    info.smallInfo_imageList = {avatar};

    // The row order becomes the index in smallInfoPanel_textList: 0 is the name and 4 the friend
    // label. New rows belong at the end, or the indices shift.
    const struct {
        const char* name;
        engine::Vec2 at;
        int size;
        engine::Color color;
    } texts[] = {
        {"Name", {110, 150}, 44, overlay::kGold},     {"Status", {110, 80}, 28, overlay::kCream},
        {"Chip", {110, 10}, 34, overlay::kCream},     {"Man", {110, -50}, 34, overlay::kCream},
        {"FriendLabel", {0, 0}, 30, overlay::kCream},
    };
    for (const auto& t : texts) {
        auto& text = prefab::Text(panel, t.name, "", t.size, t.color);
        prefab::Place(text, t.at, {560, 60});
        info.smallInfoPanel_textList.push_back(text);
    }
    auto& close = prefab::Button(panel, "ButtonClose", "X", 40, overlay::kButtonRed);
    prefab::Place(close, {410, 220}, {70, 70});
    close.onClick.Connect(overlay, [&info] { info.closeSmallInfo(true); });
    auto& befriend = prefab::Button(panel, "ButtonFriend", "", 30, overlay::kButtonGreen);
    prefab::Place(befriend, {-180, -180}, {300, 90});
    // The label is made with the other texts to get index 4, then moved into the friend button.
    // Stretching it there replaces the place it was given on the panel.
    Node& label = info.smallInfoPanel_textList[4]->GetNode();
    label.SetParent(&befriend.GetNode(), false);
    prefab::Stretch(label);
    auto& other = prefab::Button(panel, "ButtonOther", "", 30, overlay::kButtonGreen);
    prefab::Place(other, {0, -180}, {10, 10});
    auto& kick = prefab::Button(panel, "ButtonKick", "Mời ra", 30, overlay::kButtonRed);
    prefab::Place(kick, {180, -180}, {300, 90});
    // Entries are found by position: 0 close, 1 friend, 2 other, 3 kick. Taking one out would
    // renumber those after it.
    info.smallInfo_btnList = {close, befriend, other, kick};
}

// The panels that other screens open by index; their content comes with those screens (kOverlayPanelPrefix).
void BuildPanelSlots(Node& root, LoadingControl& overlay) {
    Node& panels = root.CreateChild("Panels");
    prefab::Stretch(panels);
    // The list ends at kSlotGuidePanel, so that must be the highest index in the table below.
    // Indices the table does not name stay empty.
    overlay.loadingGojList.resize(LoadingControl::kSlotGuidePanel + 1);
    const std::pair<std::size_t, const char*> slots[] = {
        {LoadingControl::kRechargePanel, "RechargePanel"},   {LoadingControl::kSettingPanel, "SettingPanel"},
        {LoadingControl::kChatPanel, "ChatPanel"},           {LoadingControl::kTopPlayerPanel, "TopPlayerPanel"},
        {LoadingControl::kSlotGuidePanel, "SlotGuidePanel"},
    };
    for (const auto& [index, name] : slots) {
        std::unique_ptr<Node> panel;
        // The lookup happens while the overlay is being built, for example for
        // "UI/Overlay/ChatPanel", so content has to be registered before that. A slot without
        // content gets an empty stretched node, and its index still leads to a panel.
        if (engine::Prefab content = engine::Resources::Load(std::string(kOverlayPanelPrefix) + name)) {
            panel = content.Build();
        } else {
            panel = Node::Create(name);
            prefab::Stretch(*panel);
        }
        panel->SetName(name);
        panel->SetActive(false); // before it joins the overlay: a panel starts its work when it is shown
        // Ownership moves into the tree here; the list only refers to the node.
        overlay.loadingGojList[index] = panels.AddChild(std::move(panel));
    }
}

// The dock: the registered dock prefab, or an empty stand-in so the scene loader can hide and show its button.
void BuildDock(Node& root, LoadingControl& overlay) {
    std::unique_ptr<Node> dock;
    if (engine::Prefab registered = engine::Resources::Load(kMiniGameDockPrefab)) {
        dock = registered.Build();
    }
    // Covers both a dock that is not registered and a builder that returned nothing.
    if (!dock) {
        dock = Node::Create("MiniContain");
        prefab::Stretch(*dock);
        dock->CreateChild(kMiniGameButtonName);
    }
    dock->SetName("MiniContain");
    dock->SetActive(false); // the overlay's first frame starts it
    Node& contain = root.AddChild(std::move(dock));
    // The dock has been moved into the tree, so the search goes through the returned node. If no
    // descendant has the name, the dock's root serves as the button, and miniGameButton is set
    // either way.
    Node* button = contain.Find(kMiniGameButtonName);
    overlay.miniContain = contain;
    overlay.miniGameButton = button ? button : &contain;
}

// Stores picture names, not images. The number in a name is its list position, so
// cardSpriteArr[12] is "card_12". The loops append, so this must run only once per overlay.
void FillPictures(LoadingControl& overlay) {
    for (int i = 0; i < kBuiltInAvatars; ++i) {
        overlay.avaSpriteLs.push_back("Avatars/avatar_" + std::to_string(i));
    }
    overlay.ldSpriteList = {"Overlay/logo", "Avatars/default"};
    for (int i = 0; i < 52; ++i) {
        overlay.cardSpriteArr.push_back("card_" + std::to_string(i));
    }
    overlay.hideCardImg = "Cards/back";
    for (int i = 0; i < 24; ++i) {
        overlay.emojiChatSprArr.push_back("Emoji/emoji_" + std::to_string(i));
    }
}

// The overlay is added as a second root beside the scene's canvas, not inside it, and so keeps its
// own canvas and sorting order.
void BuildLoadingScene(engine::SceneBuilder& scene) {
    Node& canvas = scene.CreateRoot("Canvas");
    canvas.Rect().Stretch();
    canvas.AddComponent<ui::Canvas>();
    prefab::Stretch(prefab::Image(canvas, "Background", overlay::kSceneBackground));
    auto& title = prefab::Text(canvas, "Title", "Đang vào sảnh…", 56, overlay::kCream);
    prefab::Place(title, {0, 0}, {1200, 120});
    scene.AddRoot(BuildOverlay());
}

} // namespace

// Each call builds a fresh, independent tree that the caller owns. The LoadingControl has to be
// attached before the part builders run, since they all write into it.
std::unique_ptr<Node> BuildOverlay() {
    std::unique_ptr<Node> root = Node::Create("LoadingControl");
    root->Rect().Stretch();
    root->AddComponent<ui::Canvas>().SetSortingOrder(kOverlaySortingOrder);
    root->AddComponent<Purchaser>();
    auto& overlay = root->AddComponent<LoadingControl>();

    BuildPanelSlots(*root, overlay);
    BuildCoinLayer(*root, overlay);
    BuildNoticeBanner(*root, overlay);
    BuildConfirmDialog(*root, overlay);
    BuildChatBox(*root, overlay);
    BuildSmallInfoPanel(*root, overlay);
    auto& rules = prefab::Text(*root, "TheleText", "", 30, overlay::kCream);
    rules.GetNode().SetActive(false);
    overlay.theleText = rules;
    BuildDock(*root, overlay);
    FillPictures(overlay);
    return root;
}

// Hands over the builder functions rather than finished trees, so dock and panel content can still
// be registered afterwards, as long as that happens before the first build.
void RegisterOverlay() {
    InstallOverlayAlertsAndAvatars();
    engine::Resources::Register(kOverlayPrefab, BuildOverlay);
    engine::SceneManager::Register(kLoadingScene, BuildLoadingScene);
}

} // namespace shell
