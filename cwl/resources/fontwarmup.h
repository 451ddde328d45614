#pragma once

#include <thread>

namespace resources {

// Has fontconfig read its configuration and font caches (several milliseconds of a cold start) on a thread of its
// own, beside the application's connection to the display, instead of on the first text the first window measures.
// Fontconfig keeps what it read for the whole process and may be called from any thread; nothing of Qt is touched
// on the thread.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp(); // waits
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Returns once the thread is done. Called before the first font is used (a widget or a picture with text),
    // so that Qt finds the configuration loaded rather than loading a second one beside the thread's.
    void wait();

private:
    std::thread m_thread;
};

} // namespace resources
