// Kept apart from the test code: the X headers define macros (None, Bool,
// Status) that clash with C++ names.
#include <chrono>
#include <thread>

#include <X11/Xlib.h>

// An X server resets itself when its last client disconnects, and refuses
// connections while it does. Window tests run one process each, so the next
// test often knocks while the previous one's exit resets the server: retry
// for a while, then hold this connection until the toolkit has its own, so
// no reset can fall in between.
void* HoldDisplay()
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (Display* display = XOpenDisplay(nullptr))
            return display;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return nullptr;
}

void ReleaseDisplay(void* display)
{
    if (display != nullptr)
        XCloseDisplay(static_cast<Display*>(display));
}
