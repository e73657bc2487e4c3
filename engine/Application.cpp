/*
 * Keeps track of the current application object and turns the result of its launch callback into
 * an exit code.
 */
#include "engine/Application.h"

#include "engine/Log.h"

namespace eng {

namespace {
Application*& current() {
    static Application* application = nullptr;
    return application;
}
} // namespace

Application::Application() {
    if (current()) logWarning("Application", "a second application object replaces the first");
    current() = this;
}

Application::~Application() {
    // An older object destroyed after being replaced must not clear the newer one's registration.
    if (current() == this) current() = nullptr;
}

Application* Application::getInstance() {
    return current();
}

int Application::run() {
    _launched = applicationDidFinishLaunching();
    if (!_launched) logError("Application", "the application did not launch");
    return _launched ? 0 : 1;
}

} // namespace eng
