/*
 * Builds the login and registration messages field by field and decodes the login reply. The order
 * and the string type of the writes are the wire format, so methods that look alike still differ:
 * the device id, channel code and password change position or encoding from one command to
 * another. The login commands share their opening fields through one helper, while registration
 * writes its own.
 */
#include "lobby/account/SignInCommands.h"

#include "core/net/IncomingMessage.h"
#include "core/net/ServerAddress.h"
#include "core/session/NetworkHub.h"
#include "core/util/CaseMapping.h"
#include "platform/store/Device.h"

namespace lobby {
namespace {

// The fields every login command opens with; `road` is the byte after the language.
core::CommandMessage LoginCommand(core::CommandName name, int road) {
    core::CommandMessage message(name);
    message.WriteHeader();
    message.WriteAsciiString(core::ServerAddress::ClientTag());
    message.WriteAsciiString(SignInCommands::kLanguage);
    message.WriteByte(road);
    return message;
}

} // namespace

std::string SignInCommands::DeviceId() {
    return core::CaseMapping::ToLower(store::Device::DeviceId());
}

core::CommandMessage SignInCommands::LoginEx(std::string_view user, std::string_view pass) {
    core::CommandMessage message = LoginCommand("LOGIN_EX", 0);
    // RegisterAccountEx maps the name the same way, so an account registered as "Player01" and
    // later typed as "PLAYER01" goes out as "player01" both times.
    message.WriteAsciiString(core::CaseMapping::ToLower(user));
    message.WriteUnicodeString(pass);
    message.WriteUnicodeString(DeviceId());
    message.WriteByte(1);
    return message;
}

core::CommandMessage SignInCommands::LoginNew(std::string_view accessToken) {
    core::CommandMessage message = LoginCommand("LOGIN_NEW", 12);
    message.WriteUnicodeString(DeviceId());
    message.WriteLongAsciiString(accessToken);
    message.WriteAsciiString(core::NetworkHub::ChannelCode());
    message.WriteByte(1);
    return message;
}

core::CommandMessage SignInCommands::LoginApple(std::string_view userId, std::string_view fullName,
                                                std::string_view email, std::string_view authCode) {
    core::CommandMessage message = LoginCommand("LOGIN_APPLE", 1);
    message.WriteUnicodeString(DeviceId());
    message.WriteUnicodeString(userId);
    message.WriteUnicodeString(fullName);
    message.WriteUnicodeString(email);
    message.WriteUnicodeString(authCode);
    message.WriteAsciiString(core::NetworkHub::ChannelCode());
    message.WriteByte(1);
    return message;
}

core::CommandMessage SignInCommands::LoginNow() {
    core::CommandMessage message = LoginCommand("LOGIN_NOW", 0);
    message.WriteUnicodeString(DeviceId());
    message.WriteUnicodeString(core::NetworkHub::ChannelCode());
    message.WriteByte(1);
    return message;
}

core::CommandMessage SignInCommands::RegisterAccountEx(std::string_view user, std::string_view pass) {
    // Does not go through LoginCommand: the channel code follows the header directly, with no
    // client tag, language or road byte between them.
    core::CommandMessage message("REGISTER_ACCOUNT_EX");
    message.WriteHeader();
    message.WriteAsciiString(core::NetworkHub::ChannelCode());
    message.WriteAsciiString(core::CaseMapping::ToLower(user));
    // ASCII here but unicode in LoginEx, which is why SignUpUIControl::Refusal turns down
    // passwords with other characters.
    message.WriteAsciiString(pass);
    message.WriteAsciiString("0");
    message.WriteUnicodeString(DeviceId());
    return message;
}

LoginReply LoginReply::Read(core::IncomingMessage& reply) {
    LoginReply read;
    read.userId = reply.ReadLong();
    // The three results are dropped, but the reads still matter: a reply cut short throws here
    // instead of yielding a user id.
    reply.ReadAsciiString();
    reply.ReadUnicodeString();
    reply.ReadUnicodeString();
    return read;
}

} // namespace lobby
