#pragma once

#include "core/services/SingletonComponent.h"
#include "core/services/SingletonName.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"

#include <string>

namespace core {

// Base of the services that are set up at start and survive every scene change (popups, sound, language, the
// scene loader, the game settings object):
//
//     class PopupManager : public core::SingletonMonoDontDestroy<PopupManager> {
//     public:
//         static constexpr std::string_view kSingletonName = "PopupManager";
//     };
//
// Instance() hands out the one T: the first found in the loaded scenes, or a copy of the template registered at
// "Managers/" + the class name, named "(singleton) " + the class name and kept across scene loads. Once any T
// component has been destroyed, Instance() is empty for the rest of the run, even when another T is in a
// scene. A subclass that overrides OnDestroy calls this base's OnDestroy.
template <class T> class SingletonMonoDontDestroy : public detail::SingletonComponent<T> {
    using Base = detail::SingletonComponent<T>;

public:
    // Empty when the service is gone or cannot be found or made; going through an empty handle throws
    // engine::MissingReference, which the frame loop logs.
    static engine::Ref<T> Instance() { return Base::FindOrMake(Base::AfterDestroyed::Nothing, CopyTemplate); }

private:
    static T* CopyTemplate() {
        const std::string name = SingletonName<T>();
        engine::Prefab prefab = engine::Resources::Load("Managers/" + name);
        if (!prefab) {
            engine::Log::Error("No " + name + " in the loaded scenes and no template at Managers/" + name);
            return nullptr;
        }
        engine::Node* copy = engine::Instantiate(prefab);
        if (!copy) {
            return nullptr;
        }
        T* component = copy->GetComponentInChildren<T>(true);
        if (!component) {
            engine::Log::Error("The template at Managers/" + name + " holds no " + name);
            engine::DestroyImmediate(*copy);
            return nullptr;
        }
        copy->SetName("(singleton) " + name);
        engine::DontDestroyOnLoad(*copy);
        return component;
    }
};

} // namespace core
