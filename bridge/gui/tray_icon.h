// The tray icon with its menu and its animation while receiving. It knows the window only through the
// actions it is given.
#pragma once

#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QString>

#include <functional>

class QAction;
class QSystemTrayIcon;
class QTimer;
class QWidget;

struct TrayActions {
    std::function<void()> showWindow;
    std::function<void()> start;
    std::function<void()> stop;
    std::function<void()> quit;
    std::function<bool()> receiving;
    // The menu's "start receiving on launch" item was switched.
    std::function<void(bool on)> autoRxChosen;
};

class FarlinkTray : public QObject {
    Q_OBJECT

public:
    FarlinkTray(QWidget* window, TrayActions actions);

    static QIcon appIcon();
    static QPixmap renderFrame(int angle, int size);
    // Whether the desktop offers a tray; tests replace it before building a window.
    static std::function<bool()> systemTrayAvailable;

    // Builds the icon and its menu when there is none and the desktop has a tray.
    void create(bool autoRx);
    void remove();
    // The menu's "receiving" item, the tool tip and the animation follow the receiver.
    void setReceiving(bool on, const QString& deviceString = QString());
    // The animation stops and the still icon comes back.
    void stopAnimation();
    void setAutoRx(bool on);
    // Hidden and without its menu, before the program ends.
    void release();
    // "Hidden to the tray" balloon; false when there is no icon to hide into.
    bool sayHidden();

    QSystemTrayIcon* icon = nullptr;
    QAction* receivingAction = nullptr;
    QAction* autoRxAction = nullptr;
    QTimer* animTimer = nullptr;
    int angle = 0;

private:
    QWidget* window_;
    TrayActions actions_;
};
