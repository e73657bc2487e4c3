// The life cycle every feature scene reached from the hub shares: one instance built on first use
// (construct, the scene's own no-argument load step when it has one, init), released on request.
// A scene whose init fails is logged and released, so no half-built singleton is ever kept or
// handed out. A scene inherits it privately and lists with `using` the static names its callers use.
// Main thread only.
#pragma once

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/ResetHooks.h"

#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Korvane {

template <typename Scene> class KvSceneSingleton {
public:
    // Creates the singleton when none exists; null only when its init failed.
    static Scene* scene() {
        if (s_scene) return s_scene;
        Scene* built = new Scene();
        if constexpr (HasLoad<Scene>::value) built->load();
        if (!built->init()) {
            eng::logError("KvSceneSingleton", "%s did not initialise; no scene kept", typeid(Scene).name());
            built->release();
            return nullptr;
        }
        s_scene = built;
        if (!s_resetHooked) {
            // The test kit's reset between tests forgets the scene, as a new process would not have it.
            s_resetHooked = true;
            eng::ResetHooks::add([] {
                // A scene with more static state than the singleton puts it back in its own reset.
                if constexpr (HasReset<Scene>::value) {
                    Scene::reset();
                } else {
                    releasescene();
                }
            });
        }
        return s_scene;
    }
    // Destroys the singleton if there is one.
    static void releasescene() { eng::clearRef(s_scene); }
    // True while the singleton is the running scene.
    static bool IsMyRun() { return s_scene && eng::Director::instance()->getRunningScene() == s_scene; }
    // The singleton, or null; never creates it.
    static Scene* current() { return s_scene; }

private:
    template <typename T, typename = void> struct HasLoad : std::false_type {};
    template <typename T>
    struct HasLoad<T, std::void_t<decltype(std::declval<T&>().load())>> : std::true_type {};
    template <typename T, typename = void> struct HasReset : std::false_type {};
    template <typename T> struct HasReset<T, std::void_t<decltype(T::reset())>> : std::true_type {};

    inline static Scene* s_scene = nullptr;
    inline static bool s_resetHooked = false;
};

} // namespace Korvane
