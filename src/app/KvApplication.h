// The application object: the platform's entry into the game. Created once by the renderer's native
// initialisation and alive for the whole process; it fixes the screen geometry (480 x 320 design
// points at content scale 2.0), caches the base sprite sheet, runs the town hub and answers the
// platform's pause and resume. Every call comes on the engine's main (GL) thread.
#pragma once

#include "engine/Application.h"
#include "engine/Geometry.h"

namespace Korvane {

class KvApplication : public eng::Application {
public:
    // The design-size table.
    static const eng::Size resourceSize;
    static const eng::Size mediumSize;
    static const eng::Size largeSize;
    static const eng::Size extraLargeSize;
    static const eng::Size designSize;

    // Null before the native initialisation.
    static KvApplication* sharedApplication();

    // The renderer's native initialisation: once per process; later calls (a recreated surface)
    // find the GL view in place and do nothing.
    static void nativeInit(int width, int height);

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    KvApplication() = default;
};

} // namespace Korvane
