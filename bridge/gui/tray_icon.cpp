// The tray icon with its menu and its animation while receiving, closing to the tray, the application
// icon, and the autostart check box.
#include "bridge_window.h"

#include "autostart.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPlainTextEdit>
#include <QSystemTrayIcon>

std::function<bool()> BridgeWindow::systemTrayAvailable = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };

QIcon BridgeWindow::appIcon()
{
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

QPixmap BridgeWindow::renderTrayFrame(int angle, int size)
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
    painter.scale(size / 32.0, size / 32.0);
    painter.rotate(angle);
    QPen pen(QColor(252, 211, 77, 255));
    pen.setWidthF(1.5);
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern({2, 3});
    painter.setPen(pen);
    QPainterPath arc;
    arc.moveTo(-6, 0);
    arc.arcTo(QRectF(-6, -6, 12, 12), 180, -180);
    painter.drawPath(arc);
    painter.end();
    return frame;
}

void BridgeWindow::showNormalRaised()
{
    showNormal();
    raise();
    activateWindow();
}

void BridgeWindow::setupTray()
{
    setWindowIcon(appIcon());
    if (trayIcon || !useTrayCheck->isChecked() || !systemTrayAvailable())
        return;

    trayIcon = new QSystemTrayIcon(appIcon(), this);
    trayIcon->setToolTip(tr("QARN 输出桥（输出机）"));

    auto* menu = new QMenu(this);
    connect(menu->addAction(tr("显示窗口")), &QAction::triggered, this, &BridgeWindow::showNormalRaised);
    trayReceivingAction = menu->addAction(tr("接收中"));
    trayReceivingAction->setCheckable(true);
    trayReceivingAction->setChecked(receive.receiving());
    connect(trayReceivingAction, &QAction::toggled, this, [this](bool on) {
        if (on && !receive.receiving())
            startRx();
        else if (!on && receive.receiving())
            stopRx();
    });
    connect(menu->addAction(tr("停止接收")), &QAction::triggered, this, &BridgeWindow::stopRx);
    trayAutoRxAction = menu->addAction(tr("启动后自动开始接收"));
    trayAutoRxAction->setCheckable(true);
    trayAutoRxAction->setChecked(autoRxCheck->isChecked());
    connect(trayAutoRxAction, &QAction::toggled, this, [this](bool on) {
        {
            const QSignalBlocker block(autoRxCheck);
            autoRxCheck->setChecked(on);
        }
        saveSettings();
        appendLog(on ? tr("[界面] 已开启：启动后自动开始接收") : tr("[界面] 已关闭：启动后自动开始接收"));
    });
    menu->addSeparator();
    connect(menu->addAction(tr("退出")), &QAction::triggered, this, &BridgeWindow::quitApp);
    trayIcon->setContextMenu(menu);

    connect(trayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            showNormalRaised();
    });

    if (!trayAnimTimer) {
        trayAnimTimer = new QTimer(this);
        trayAnimTimer->setInterval(80);
        connect(trayAnimTimer, &QTimer::timeout, this, [this] {
            trayAngle = (trayAngle + 22) % 360;
            if (trayIcon)
                trayIcon->setIcon(QIcon(renderTrayFrame(trayAngle, 64)));
        });
    }
    if (receive.receiving())
        trayAnimTimer->start();
    trayIcon->show();
}

void BridgeWindow::onUseTrayToggled(bool on)
{
    if (on) {
        setupTray();
    } else if (trayIcon) {
        trayAnimTimer->stop();
        trayIcon->hide();
        QMenu* menu = trayIcon->contextMenu();
        trayIcon->setContextMenu(nullptr);
        if (menu)
            menu->deleteLater();
        trayIcon->deleteLater();
        trayIcon = nullptr;
        trayReceivingAction = nullptr;
        trayAutoRxAction = nullptr;
    }
    appendLog(on ? tr("[界面] 已启用系统托盘（关窗口=收起）")
                 : tr("[界面] 已关闭系统托盘（关窗口=退出程序，设备随之释放）"));
    saveSettings();
}

void BridgeWindow::onAutostartToggled(bool on)
{
    const QString error = setAutostart(on);
    if (!error.isEmpty()) {
        appendLog(tr("[界面] 开机自启动设置失败: %1").arg(error));
        const QSignalBlocker block(autostartCheck);
        autostartCheck->setChecked(!on);
        return;
    }
    appendLog(on ? tr("[界面] 已设置为开机自启动") : tr("[界面] 已取消开机自启动"));
}

void BridgeWindow::closeEvent(QCloseEvent* event)
{
    if (quitting) {
        event->accept();
        return;
    }
    // Without a tray icon to hide into, closing the window is the orderly quit (the device is released).
    if (!useTrayCheck->isChecked() || !trayIcon) {
        event->accept();
        quitApp();
        return;
    }
    event->ignore();
    hide();
    trayIcon->showMessage(tr("QARN 输出桥"), tr("已收起到托盘，仍在接收（右键托盘可退出）"),
                          QSystemTrayIcon::Information, 2000);
}

void BridgeWindow::setTrayReceiving(bool on, const QString& deviceString)
{
    if (on && trayAnimTimer && trayIcon)
        trayAnimTimer->start();
    if (trayIcon)
        trayIcon->setToolTip(on ? tr("QARN 输出桥（接收端）· 接收中 %1").arg(deviceString)
                                : tr("QARN 输出桥（接收端）· 未接收"));
    if (trayReceivingAction) {
        const QSignalBlocker block(trayReceivingAction);
        trayReceivingAction->setChecked(on);
    }
}
