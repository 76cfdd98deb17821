#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace core {

// A service class names itself, as C++ has no reflection: `static constexpr std::string_view kSingletonName =
// "PopupManager";`. The name is the class's own simple name, without namespace: it makes the template path
// "Managers/" + name and the name of the scene object that holds the service.
template <class T>
concept NamedSingleton = requires {
    { std::string_view(T::kSingletonName) } -> std::convertible_to<std::string_view>;
};

template <NamedSingleton T> std::string SingletonName() {
    return std::string(std::string_view(T::kSingletonName));
}

} // namespace core
