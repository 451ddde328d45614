#pragma once

namespace setup {

// Setup's pause: waits a number of milliseconds while windows stay alive (repaints, timers and other events
// are dispatched meanwhile) without spinning the processor. One object serves every pause of an installation.
// Wait is virtual so a test can make the pauses instant; the real one sleeps in the event loop.
class clsWaitableTimer {
public:
    virtual ~clsWaitableTimer();

    // Returns after MilliSeconds have passed; 0 or less returns at once.
    virtual void Wait(int MilliSeconds);

    // True while a wait of this object is in progress.
    bool isWaiting() const { return m_waiting; }

private:
    bool m_waiting = false;
};

} // namespace setup
