#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>

namespace services {

// The platform services of the process by interface: `Platform::Get<StorePurchases>()`. Each interface has a
// desktop form, made on first use by the interface's own `MakeDesktop()`; a test (or the app) installs another
// form in its place with `Install`, and `Reset` drops every installed and made service. A reference from Get is
// not kept across a later Install or Reset. Main thread only, like every call of every service: results reach
// the caller on the main thread, from inside the call or from a later call of the same service.
class Platform {
public:
    template <class Interface> static Interface& Get() {
        std::shared_ptr<void>& slot = Slot(typeid(Interface));
        if (!slot) {
            slot = std::shared_ptr<Interface>(Interface::MakeDesktop());
        }
        return *static_cast<Interface*>(slot.get());
    }

    // Installs `service` as the form of `Interface` and returns it as its own type.
    template <class Interface, class Service> static Service& Install(std::unique_ptr<Service> service) {
        static_assert(std::is_base_of_v<Interface, Service>);
        Service& installed = *service;
        Slot(typeid(Interface)) = std::shared_ptr<Interface>(std::move(service));
        return installed;
    }

    static void Reset();

private:
    static std::shared_ptr<void>& Slot(std::type_index interface);
};

} // namespace services
