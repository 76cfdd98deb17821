#include "core/net/CommandCodes.h"

#include "casino/BuildSettings.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <mutex>
#include <optional>

namespace core {
namespace {

// clang-format off
constexpr std::array<CommandCode, 190> kTable = {{
    // Connection, notices and general
    {"PONG", 300}, {"PING", 301}, {"LOGIN", 302}, {"ALERT", 303}, {"RIBBON_MESSAGE", 304}, {"FEEDBACK", 305},
    {"RELOAD", 306}, {"RELOAD_APP", 307}, {"NAVIGATE", 308}, {"ACHM_ACHIEVED", 309}, {"PM.UNREAD", 310},
    {"BROADCAST", 311}, {"INVITE", 312}, {"GET_CLIENT_MODE", 313}, {"SET_CLIENT_MODE", 314}, {"CONFIG", 315},
    {"TRANSFER", 317},
    // Account, reports and chat
    {"CHANGE_PASSWORD", 324}, {"UPDATE_PROFILE", 325}, {"REPORT_ABUSE", 329}, {"CHAT.SEND", 331}, {"CHAT.SUBS", 332},
    {"CHAT.LOAD", 333}, {"CHAT.MSG", 335}, {"HONOUR", 337}, {"CHAT.SEND_EX", 338}, {"CHAT.LOAD_EX", 339},
    {"RC_BY_GC", 360}, {"GET_SC_RC_DATA", 361},
    // Places, rooms and tables
    {"ENTER_PLACE", 401}, {"ENTER_CHILD_PLACE", 402}, {"ENTER_PARENT_PLACE", 403}, {"ENTER_SIBLING_PLACE", 404},
    {"CREATE_RULE", 405}, {"KICK_PLAYER", 410}, {"LIST_ZONE_TABLE", 411}, {"LIST_ZONE_ROOM", 412},
    {"LIST_BET_AMT", 413}, {"GET_TABLE_DATA", 414}, {"TABLE_IN_ROOM_CHANGED", 415}, {"SLOT_IN_TABLE_CHANGED", 416},
    {"START_MATCH", 417}, {"GAMEOVER", 418}, {"ENTER_STATE", 419}, {"SET_TURN", 420}, {"SET_PLAYER_STATUS", 421},
    {"SET_PLAYER_POINT", 422}, {"SET_PLAYER_ATTR", 423}, {"BUY_ITEM", 429}, {"GET_CURRENT_PATH", 430},
    {"BALANCE_CHANGED", 431}, {"OWNER_CHANGED", 432}, {"GET_TABLE_DATA_EX", 433},
    // Moves at card and dice tables
    {"BET", 501}, {"PLAY", 502}, {"HIGHLIGHT", 518}, {"TAKE_CARD", 521}, {"SHOW_PLAYER_CARD", 522},
    {"CLEAR_CARDS", 523}, {"SET_CARDS", 524}, {"SELECT_CARDS", 525}, {"SEND_CARD", 528}, {"MOVE", 529},
    {"SET_REMAIN_TURN", 531}, {"HIT", 537}, {"STAY", 538}, {"FIRE_CARD", 539}, {"PASS_TURN", 540}, {"SORT_CARD", 541},
    {"TAKE", 542}, {"EAT", 543}, {"REMOVE", 544}, {"DROP_BAND", 545}, {"DROP_AVAILABLE_BAND", 547}, {"HINT", 548},
    {"SUBMIT", 549}, {"IGNORE", 553}, {"GRAB", 554}, {"DROP", 555}, {"RAISE", 556}, {"CHECK", 557}, {"DEAL", 558},
    {"CALL", 559}, {"FOLD", 560}, {"OPEN", 561}, {"DIVIDE_CHIP", 562}, {"SPREAD", 563}, {"UNBET", 571},
    {"SIDE_BET", 572}, {"SELL_GATE", 573}, {"BUY_GATE", 574},
    // Sign-in variants and players
    {"LOGIN_EX", 601}, {"PLAYER_PROFILE", 604}, {"LIST_ZONE_PLAYER", 605}, {"NOTIFY_ALL", 606}, {"LOGIN_NEW", 607},
    {"PHONE.ACTIVE", 608}, {"LOGIN_APPLE", 609}, {"REGISTER_ACCOUNT_EX", 812}, {"LOGIN_NOW", 1020},
    // Private messages, player and friend lists
    {"PM.LIST", 701}, {"PM.CREATE", 702}, {"PM.DELETE", 703}, {"PLAYER.LIST", 711}, {"FRIEND.LIST", 721},
    {"FRIEND.CREATE", 722}, {"FRIEND.DELETE", 723}, {"PM.SUBS", 744}, {"PM.UNSUBS", 745},
    // Payments and top-ups
    {"PAYMENT.LIST_EX", 844}, {"RC_BY_SC", 852}, {"RC_BY_IA_IOS", 931}, {"RC_BY_IA_ANDROID", 932},
    {"RC_BY_IA_IOS_LIST", 933}, {"RC_BY_IA_ANDROID_LIST", 934},
    // Game exit
    {"GAME.EXIT", 893},
    // Tài Xỉu
    {"TAIXIU.GET_INFO", 901}, {"TAIXIU.ENTER", 902}, {"TAIXIU.EXIT", 903}, {"TAIXIU.PREPARE", 904},
    {"TAIXIU.START", 905}, {"TAIXIU.SELL_GATE", 906}, {"TAIXIU.GAMEOVER", 907}, {"TAIXIU.BET", 908},
    {"TAIXIU.UPDATE_POT", 909}, {"TAIXIU.REFUND", 910}, {"TAIXIU.DIVIDE_CHIP", 911}, {"TAIXIU.SHOW_RESULT", 912},
    {"TAIXIU.TIME_CHANGED", 913}, {"TAIXIU.REPORT", 914}, {"TAIXIU.MATCH_INFO", 915},
    // History, events and mini poker
    {"MATCH.HISTORY", 960}, {"EVENT.LIST", 961}, {"EVENT.DETAIL", 962}, {"EVENT_ATTENDANCE.SHOW", 963},
    {"EVENT_SPECIAL_DAY.GET_INFO", 964}, {"EVENT_SPECIAL_DAY.GET_INFO_DETAIL", 965}, {"EVENT_SPECIAL_DAY.START", 966},
    {"MINIPOKER.GET_INFO", 970}, {"MINIPOKER.START", 971}, {"MINIPOKER.GLORY_BOARD", 972},
    // Mini-game pots and bonus button
    {"MINIGAME.GET_POT_ALL", 990}, {"MINIGAME.POT_CHANGED", 991}, {"BONUS_BUTTON.SHOW", 992},
    // Supernova and 3x3 slot
    {"SUPERNOVA.GET_INFO", 1030}, {"SUPERNOVA.START", 1031}, {"SUPERNOVA.GLORY_BOARD", 1033},
    {"SLOT3X3.GET_INFO", 1050}, {"SLOT3X3.START", 1051}, {"SLOT3X3.GLORY_BOARD", 1053},
    // Bầu Cua
    {"BAUCUA.GET_INFO", 1060}, {"BAUCUA.ENTER", 1061}, {"BAUCUA.EXIT", 1062}, {"BAUCUA.BET", 1063},
    {"BAUCUA.REPORT", 1064}, {"BAUCUA.PREPARE", 1065}, {"BAUCUA.START", 1066}, {"BAUCUA.COMPLETED", 1067},
    {"BAUCUA.SHOW_RESULT", 1068}, {"BAUCUA.DIVIDE_CHIP", 1069}, {"BAUCUA.GAMEOVER", 1070}, {"BAUCUA.UPDATE_POT", 1071},
    // Line slots
    {"SLOT_ONE.GET_INFO", 1080}, {"SLOT_ONE.START", 1081}, {"SLOT_ONE.GET_INFO_DETAIL", 1083},
    {"SLOT_ONE.GLORY_BOARD", 1084}, {"SLOT_ONE_MINI.GET_INFO", 1101}, {"SLOT_ONE_MINI.START", 1102},
    {"SLOT_TWO_MINI.GET_INFO", 1103}, {"SLOT_TWO_MINI.START", 1104}, {"SLOT_THREE_MINI.GET_INFO", 1105},
    {"SLOT_THREE_MINI.START", 1106}, {"SLOT_THREE_MINI.SHOWUP", 1107}, {"SLOT_TWO_MINI.SHOWUP", 1108},
    {"SLOT_ONE_MINI.SHOWUP", 1109}, {"SLOT_TWO.GET_INFO", 1111}, {"SLOT_TWO.START", 1112},
    {"SLOT_TWO.GET_INFO_DETAIL", 1114}, {"SLOT_TWO.GLORY_BOARD", 1115}, {"SLOT_THREE.GET_INFO", 1116},
    {"SLOT_THREE.START", 1117}, {"SLOT_THREE.GET_INFO_DETAIL", 1119}, {"SLOT_THREE.GLORY_BOARD", 1120},
    // Prize exchange
    {"DT.GET_DATA", 1121}, {"DT.EXCHANGE_ITEM", 1122}, {"DT.GET_POLICY", 1123}, {"DT.GET_PLAYER_VIP_POINT", 1124},
    {"DT.GET_HISTORY", 1125}, {"DT.GET_HISTORY_ALL", 1126}, {"DT.CANCEL", 1127},
}};
// clang-format on

using Table = std::array<CommandCode, kTable.size()>;

template <typename Field> constexpr Table SortedBy(Field CommandCode::*field) {
    Table sorted = kTable;
    std::ranges::sort(sorted, {}, field);
    return sorted;
}

constexpr Table kTableByName = SortedBy(&CommandCode::name);
constexpr Table kTableByCode = SortedBy(&CommandCode::code);

template <typename Field, typename Value>
const CommandCode* FindIn(const Table& sorted, Field CommandCode::*field, const Value& value) {
    const auto it = std::ranges::lower_bound(sorted, value, {}, field);
    return it != sorted.end() && (*it).*field == value ? &*it : nullptr;
}

const CommandCode* FindInTable(std::string_view name) {
    return FindIn(kTableByName, &CommandCode::name, name);
}
const CommandCode* FindInTable(std::uint16_t code) {
    return FindIn(kTableByCode, &CommandCode::code, code);
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Command names are made of letters, digits, "." and "_".
bool IsCommandName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
    });
}

// A decimal code from 1 to 65535; 0 stays the code of every name without one.
std::optional<std::uint16_t> ParseCode(std::string_view text) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value == 0 || value > 0xFFFF) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

} // namespace

CommandCodes& CommandCodes::Instance() {
    static CommandCodes* instance = [] {
        auto* codes = new CommandCodes; // lives for the whole process, also during static destruction
        codes->AddExtraCodes(casino::build::kExtraCommandCodes);
        return codes;
    }();
    return *instance;
}

std::span<const CommandCode> CommandCodes::Table() {
    return kTable;
}

std::string CommandCodes::KeyOf(std::uint16_t code) {
    return std::to_string(code >> 8) + std::to_string(code & 0xFF);
}

std::uint16_t CommandCodes::CodeNumberOf(std::string_view name) const {
    if (const CommandCode* entry = FindInTable(name)) {
        return entry->code;
    }
    std::shared_lock lock(extrasMutex_);
    const auto it = extraCodeOfName_.find(name);
    return it != extraCodeOfName_.end() ? it->second : 0;
}

std::string CommandCodes::CodeOf(std::string_view name) const {
    return std::to_string(CodeNumberOf(name));
}

std::string CommandCodes::NameOf(std::uint16_t code) const {
    if (const CommandCode* entry = FindInTable(code)) {
        return std::string(entry->name);
    }
    std::shared_lock lock(extrasMutex_);
    const auto it = extraNameOfCode_.find(code);
    return it != extraNameOfCode_.end() ? it->second : std::string();
}

std::size_t CommandCodes::AddExtraCodes(std::string_view text) {
    std::size_t added = 0;
    while (!text.empty()) {
        const auto end = text.find(';');
        const std::string_view entry = Trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!entry.empty() && AddExtraCode(entry)) {
            ++added;
        }
    }
    return added;
}

bool CommandCodes::AddExtraCode(std::string_view entry) {
    const auto equals = entry.find('=');
    const std::string_view name = Trimmed(entry.substr(0, equals));
    const std::optional<std::uint16_t> code =
        equals == std::string_view::npos ? std::nullopt : ParseCode(Trimmed(entry.substr(equals + 1)));
    std::string refusal;
    if (!IsCommandName(name) || !code) {
        refusal = "not of the form NAME=CODE with a code from 1 to 65535";
    }
    std::unique_lock lock(extrasMutex_);
    if (refusal.empty()) {
        refusal = RefusalOf(name, *code);
    }
    if (!refusal.empty()) {
        lock.unlock();
        engine::Log::Error("CommandCodes: extra code \"" + std::string(entry) + "\" refused: " + refusal);
        return false;
    }
    extraCodeOfName_.emplace(std::string(name), *code);
    extraNameOfCode_.emplace(*code, std::string(name));
    return true;
}

// Why an extra code cannot be added, or empty when it can. Called with the extras locked.
std::string CommandCodes::RefusalOf(std::string_view name, std::uint16_t code) const {
    if (FindInTable(name) || extraCodeOfName_.contains(name)) {
        return std::string(name) + " already has a code";
    }
    const std::string key = KeyOf(code);
    const auto clash = [&](std::string_view otherName, std::uint16_t otherCode) -> std::string {
        const std::string other = std::string(otherName) + " (" + std::to_string(otherCode) + ")";
        if (otherCode == code) {
            return "the code is that of " + other;
        }
        return KeyOf(otherCode) == key ? "its key " + key + " is that of " + other : std::string();
    };
    for (const CommandCode& entry : kTable) {
        if (std::string refusal = clash(entry.name, entry.code); !refusal.empty()) {
            return refusal;
        }
    }
    for (const auto& [otherCode, otherName] : extraNameOfCode_) {
        if (std::string refusal = clash(otherName, otherCode); !refusal.empty()) {
            return refusal;
        }
    }
    return {};
}

} // namespace core
