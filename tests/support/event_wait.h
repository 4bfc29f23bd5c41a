// The tests' one wait on the event loop: runs it until a condition holds or the time is up.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QThread>

namespace testsupport {

// Runs the event loop until `done()` holds (true) or `timeoutMs` has passed (false). Objects
// given to deleteLater() are deleted on the way, as a running event loop would: outside one they
// would wait for the test's end.
template <typename Done>
bool pumpUntil(Done&& done, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(2);
    }
    return true;
}

// Runs the event loop for `ms` milliseconds.
inline void pumpFor(int ms) {
    pumpUntil([] { return false; }, ms);
}

}  // namespace testsupport
