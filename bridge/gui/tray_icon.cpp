/*
 * Puts an icon with a menu into the system tray and turns an arc on it while receiving. create()
 * builds the icon and menu and, the first time, the timer; remove() takes icon and menu down but
 * keeps the timer for the next create(). Menu choices leave through the action callbacks, and
 * state comes back through setReceiving() and setAutoRx(), which block the items' signals so that
 * a mirrored state is not taken for a user's choice.
 */
#include "tray_icon.h"

#include "rx_rules.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

std::function<bool()> FarlinkTray::systemTrayAvailable = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };

FarlinkTray::FarlinkTray(QWidget* window, TrayActions actions) : window_(window), actions_(std::move(actions)) {}

QIcon FarlinkTray::appIcon()
{
    // Made on the first call and shared afterwards, since a QPixmap needs the application object
    // to exist. If the resource does not load, a plain 64 by 64 square stands in.
    static const QIcon icon = [] {
        QPixmap image(QStringLiteral(":/bridge/icon.png"));
        if (image.isNull()) {
            image = QPixmap(64, 64);
            image.fill(QColor(139, 92, 246));
        }
        return QIcon(image);
    }();
    return icon;
}

QPixmap FarlinkTray::renderFrame(int angle, int size)
{
    QPixmap frame(size, size);
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QPixmap base(QStringLiteral(":/bridge/icon_base.png"));
    if (!base.isNull())
        painter.drawPixmap(0, 0, base.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Drawn in a 32-unit frame around the centre.
    painter.translate(size / 2.0, size / 2.0);
    // The base picture is already painted, so only the arc is scaled and turned. At size 64 the
    // factor is 2: the arc's radius of 6 units becomes 12 pixels and the 1.5 pen 3 pixels.
    painter.scale(size / 32.0, size / 32.0);
    painter.rotate(angle);
    QPen pen(QColor(252, 211, 77, 255));
    pen.setWidthF(1.5);
    pen.setCapStyle(Qt::FlatCap);
    // Counted in pen widths: dashes of 2 x 1.5 = 3 units and gaps of 4.5. Flat caps keep the
    // dashes from growing into the gaps.
    pen.setDashPattern({2, 3});
    painter.setPen(pen);
    QPainterPath arc;
    arc.moveTo(-6, 0);
    // From the left end clockwise over the top to the right end; a negative sweep is clockwise in
    // Qt.
    arc.arcTo(QRectF(-6, -6, 12, 12), 180, -180);
    painter.drawPath(arc);
    painter.end();
    return frame;
}

void FarlinkTray::create(bool autoRx)
{
    if (icon || !systemTrayAvailable())
        return;

    icon = new QSystemTrayIcon(appIcon(), window_);
    icon->setToolTip(QCoreApplication::translate("BridgeWindow", "QARN 输出桥（输出机）"));

    auto* menu = new QMenu(window_);
    connect(menu->addAction(QCoreApplication::translate("BridgeWindow", "显示窗口")), &QAction::triggered, this,
            [this] { actions_.showWindow(); });
    receivingAction = menu->addAction(QCoreApplication::translate("BridgeWindow", "接收中"));
    receivingAction->setCheckable(true);
    // Set before the connection below, so that building the menu neither starts nor stops
    // anything.
    receivingAction->setChecked(actions_.receiving());
    // Acts only when the tick and the receiver disagree, so a tick that matches the current state
    // causes no second start or stop.
    connect(receivingAction, &QAction::toggled, this, [this](bool on) {
        if (on && !actions_.receiving())
            actions_.start();
        else if (!on && actions_.receiving())
            actions_.stop();
    });
    connect(menu->addAction(QCoreApplication::translate("BridgeWindow", "停止接收")), &QAction::triggered, this,
            [this] { actions_.stop(); });
    autoRxAction = menu->addAction(QCoreApplication::translate("BridgeWindow", "启动后自动开始接收"));
    autoRxAction->setCheckable(true);
    autoRxAction->setChecked(autoRx);
    connect(autoRxAction, &QAction::toggled, this, [this](bool on) { actions_.autoRxChosen(on); });
    menu->addSeparator();
    connect(menu->addAction(QCoreApplication::translate("BridgeWindow", "退出")), &QAction::triggered, this,
            [this] { actions_.quit(); });
    icon->setContextMenu(menu);

    connect(icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            actions_.showWindow();
    });

    // The timer outlives remove(), so it is made and connected only once; a second connection
    // would advance the angle twice per tick.
    if (!animTimer) {
        animTimer = new QTimer(this);
        animTimer->setInterval(80);
        connect(animTimer, &QTimer::timeout, this, [this] {
            // 22 degrees every 80 ms is a turn in about 1.3 s; the remainder keeps the angle below
            // 360, as in 352 + 22 = 374, which becomes 14.
            angle = (angle + 22) % 360;
            if (icon)
                icon->setIcon(QIcon(renderFrame(angle, 64)));
        });
    }
    if (actions_.receiving())
        animTimer->start();
    icon->show();
}

void FarlinkTray::remove()
{
    if (!icon)
        return;
    animTimer->stop();
    icon->hide();
    // The icon does not own its menu, which is a child of the window and would otherwise stay
    // until the window goes. Deletion is deferred because the call may come from a signal of these
    // very objects.
    QMenu* menu = icon->contextMenu();
    icon->setContextMenu(nullptr);
    if (menu)
        menu->deleteLater();
    icon->deleteLater();
    icon = nullptr;
    // The actions go with the menu; null makes the setters skip them until create() runs again.
    receivingAction = nullptr;
    autoRxAction = nullptr;
}

void FarlinkTray::stopAnimation()
{
    if (animTimer)
        animTimer->stop();
    if (icon)
        icon->setIcon(appIcon());
}

void FarlinkTray::setAutoRx(bool on)
{
    if (autoRxAction) {
        const QSignalBlocker block(autoRxAction);
        autoRxAction->setChecked(on);
    }
}

// Unlike remove(), this deletes nothing and leaves the pointers set.
void FarlinkTray::release()
{
    if (icon) {
        icon->hide();
        icon->setContextMenu(nullptr);
    }
}

bool FarlinkTray::sayHidden()
{
    if (!icon)
        return false;
    icon->showMessage(QCoreApplication::translate("BridgeWindow", "QARN 输出桥"),
                      QCoreApplication::translate("BridgeWindow", "已收起到托盘，仍在接收（右键托盘可退出）"),
                      QSystemTrayIcon::Information, 2000);
    return true;
}

// With `on` false only the tool tip and the tick change; the timer is halted by stopAnimation() or
// remove().
void FarlinkTray::setReceiving(bool on, const QString& deviceString)
{
    if (on && animTimer && icon)
        animTimer->start();
    if (icon)
        icon->setToolTip(on ? QCoreApplication::translate("BridgeWindow", "QARN 输出桥（接收端）· 接收中 %1")
                                  .arg(ltrIsolated(deviceString))
                            : QCoreApplication::translate("BridgeWindow", "QARN 输出桥（接收端）· 未接收"));
    if (receivingAction) {
        const QSignalBlocker block(receivingAction);
        receivingAction->setChecked(on);
    }
}
