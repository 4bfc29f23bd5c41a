// Hand-off between a session's callbacks (any thread) and the window's poll (GUI thread).
//
// Producers only append under the lock; the consumer moves everything out under the lock
// and handles it afterwards, so no widget is touched and nothing waits while it is held.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <mutex>

template <typename Text>
struct SessionEvent {
    Text text;
    bool isStderr = false;
};

template <typename Text>
struct SessionEventBox {
    struct Taken {
        QList<SessionEvent<Text>> events;
        bool finished = false;
        int exitCode = 0;
        bool crashed = false;
    };

    std::mutex mutex;
    QList<SessionEvent<Text>> pending;
    bool finished = false;
    int exitCode = 0;
    bool crashed = false;

    void postText(Text text, bool isStderr)
    {
        std::lock_guard<std::mutex> lock(mutex);
        pending.append(SessionEvent<Text>{std::move(text), isStderr});
    }

    // A second end before the drain overwrites the first.
    void postEnd(int code, bool didCrash)
    {
        std::lock_guard<std::mutex> lock(mutex);
        finished = true;
        exitCode = code;
        crashed = didCrash;
    }

    Taken takeAll()
    {
        Taken taken;
        std::lock_guard<std::mutex> lock(mutex);
        taken.events.swap(pending);
        taken.finished = finished;
        taken.exitCode = exitCode;
        taken.crashed = crashed;
        finished = false;
        return taken;
    }
};

// The conversion box keeps the text as the session delivered it; the player and recorder boxes
// keep its UTF-8 bytes.
using ConversionEventBox = SessionEventBox<QString>;
using ByteEventBox = SessionEventBox<QByteArray>;
