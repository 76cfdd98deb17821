#pragma once

#include "core/net/CommandMessage.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace core {
class IncomingMessage;
}

namespace lobby {

// The sign-in and registration commands, each written in one place with its fields in order. Every login command
// begins with the client tag and the language "vi-VN" and ends with byte 1; the user name goes lower-cased, the
// password as typed, and the device id always lower-cased.
class SignInCommands {
public:
    SignInCommands() = delete;

    static constexpr std::string_view kLanguage = "vi-VN";

    // "LOGIN_EX": the account road. The password goes as unicode.
    static core::CommandMessage LoginEx(std::string_view user, std::string_view pass);
    // "LOGIN_NEW": the social road, with the access token in an ASCII string of 32-bit length.
    static core::CommandMessage LoginNew(std::string_view accessToken);
    // "LOGIN_APPLE": the Sign in with Apple road.
    static core::CommandMessage LoginApple(std::string_view userId, std::string_view fullName, std::string_view email,
                                           std::string_view authCode);
    // "LOGIN_NOW": quick play on this device. Here the channel code goes as unicode.
    static core::CommandMessage LoginNow();
    // "REGISTER_ACCOUNT_EX": begins with the channel code; the password goes as ASCII.
    static core::CommandMessage RegisterAccountEx(std::string_view user, std::string_view pass);

    // The device identifier as every command sends it.
    static std::string DeviceId();
};

// What a login reply carries after its status byte: the user id, then an ASCII and two unicode texts that the
// client does not use. Throws core::MessageError for a reply too short to hold them.
struct LoginReply {
    std::int64_t userId = 0;

    static LoginReply Read(core::IncomingMessage& reply);
};

} // namespace lobby
