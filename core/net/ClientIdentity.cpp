/*
 * Answers queries about the client: the version comes from the build settings, platform and editor
 * flag are constants, and store::Device is asked on each call.
 */
#include "core/net/ClientIdentity.h"

#include "casino/BuildSettings.h"
#include "platform/store/Device.h"

namespace core {

std::string ClientIdentity::AppVersion() {
    return casino::build::kAppVersion;
}

std::string ClientIdentity::PlatformName() {
    return "android";
}

bool ClientIdentity::IsEditor() {
    return false;
}

std::string ClientIdentity::DeviceModel() {
    return store::Device::Model();
}

std::string ClientIdentity::OperatingSystem() {
    return store::Device::OperatingSystem();
}

} // namespace core
