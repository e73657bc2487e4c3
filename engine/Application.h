// The application base that the game derives from: one object per process, reachable through
// getInstance(). run() calls the launch callback; the platform (or the desktop host) then drives
// Director::mainLoop once per frame interval and calls the background and foreground callbacks when
// the activity pauses and resumes. Main thread only.
#pragma once

namespace eng {

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The live application object, or null before one is made.
    static Application* getInstance();

    // Returns false when the game could not start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Launches the game: 0 when the launch callback succeeded, 1 otherwise.
    int run();
    bool isLaunched() const { return _launched; }

private:
    bool _launched = false;
};

} // namespace eng
