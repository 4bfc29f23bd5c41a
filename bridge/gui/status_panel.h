// The status card: the stream's format, the device's container, the frame counters and the clock
// correction of the running receiver, refreshed by the window every 400 ms while receiving.
#pragma once

#include "receiver.h"

#include <QFrame>
#include <QString>

class QLabel;

class StatusCard : public QFrame {
public:
    StatusCard();
    // The receiver's figures into the labels; `exclusiveChecked`: the device line's note.
    void showFigures(const qarn_bridge_rx::Receiver& rx, bool exclusiveChecked);
    // The stream format last shown, as the core writes it; empty before the first Open.
    QString format() const { return format_; }

    QLabel* formatValue = nullptr;
    QLabel* containerValue = nullptr;
    QLabel* framesValue = nullptr;
    QLabel* lossValue = nullptr;
    QLabel* ppmValue = nullptr;
    QLabel* deviceLabel = nullptr;

private:
    QString format_;
};
