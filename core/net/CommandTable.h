#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace core {

struct CommandCode {
    std::string_view name;
    std::uint16_t code;
};

// The command names of the client and their 16-bit codes on the wire, in the protocol's order. The server uses
// the same numbers, so this table is part of the protocol. It stands in a header so that a name written in the
// code is found while compiling (CommandName); CommandCodes looks names and codes up at run time.
// clang-format off
inline constexpr std::array<CommandCode, 190> kCommandTable = {{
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

} // namespace core
