// Starting, restarting in place and stopping the receiver, the announcer beside it, the orderly quit, and
// the error banners that the receiver's log lines raise.
#include "bridge_window.h"

#include "media_overlay.h"
#include "rx_rules.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSystemTrayIcon>

#include <cstdio>

void BridgeWindow::setRxWidgetsEnabled(bool enabled)
{
    startButton->setEnabled(enabled);
    stopButton->setEnabled(!enabled);
    for (QWidget* w :
         {static_cast<QWidget*>(portSpin), static_cast<QWidget*>(bufferSpin), static_cast<QWidget*>(deviceCombo),
          static_cast<QWidget*>(backendCombo), static_cast<QWidget*>(bitsCombo)})
        w->setEnabled(enabled);
}

void BridgeWindow::startRx()
{
    if (receiving)
        stopRx();
    const QString dev = deviceCombo->currentData().toString();
    const bool exclusive = exclusiveCheck->isChecked();
    const int backend = receiverBackendCode(backendCombo->currentData().toString());
    const QString deviceString = receiverDeviceString(dev);
    const int port = portSpin->value();
    const int bufferMs = bufferSpin->value();
    const int bits = bitsCombo->currentData().toInt();
    const QString key = rxOptionsKey(port, deviceString, bufferMs, exclusive, bits);

    if (receiver && key == lastRxKey) {
        if (receiver->start()) {
            onRxStarted(deviceString);
            appendLog(tr("[界面] 重新开始接收(设备沿用上一次打开的, 不重开)"));
            saveSettings();
            return;
        }
        appendLog(tr("[界面] 重新开始失败, 改为重新建立一次"));
        receiver->stop();
        receiver.reset();
    }

    lastRxKey = key;
    auto fresh = std::make_unique<qarn_bridge_rx::Receiver>(uint32_t(port), deviceString.toStdString(),
                                                            uint32_t(bufferMs), exclusive, backend, bits);
    // What the banners are judged by: the options this receiver really runs with.
    const RunningRxOptions running{deviceString, backend, exclusive};
    fresh->log = [this, running](const std::string& line) { onRxLogLine(line, running); };
    receiver = std::move(fresh);  // the old receiver (if any) stops and closes its device here
    if (receiver->start()) {
        onRxStarted(deviceString);
        saveSettings();
        return;
    }
    heroLabel->setText(tr("启动失败（看日志）"));
    receiver.reset();
}

void BridgeWindow::onRxStarted(const QString& deviceString)
{
    receiving = true;
    heroLabel->setText(tr("正在接收"));
    setDotColor("#C9A96E");
    setRxWidgetsEnabled(false);
    updateAddressHint();
    statusTimer.start();
    statusCard->show();
    setTrayReceiving(true, deviceString);
    const bool announced =
        announcer.start(announceName().toStdString(), uint32_t(portSpin->value()), receiver->dsdCapability(),
                        receiver->dsdCapabilityRate(), receiver->iecPassthrough());
    if (!announced)
        appendLog(
            tr("[界面] 局域网广播起不来(UDP 7401 绑定失败或被占用) —— 播放器「扫描局域网」将找不到这台, 只能手填地址"));
}

void BridgeWindow::stopRx()
{
    statusTimer.stop();
    if (trayAnimTimer)
        trayAnimTimer->stop();
    if (trayIcon)
        trayIcon->setIcon(appIcon());
    // The overlay would otherwise go on claiming that audio plays.
    if (mediaControls)
        mediaControls->setPlaying(false);
    announcer.stop();
    if (receiver) {
        receiver->stop();
        appendLog(tr("[界面] 已停止（设备保持打开，再点开始可秒接）"));
    }
    heroLabel->setText(tr("未接收"));
    statusCard->hide();
    receiving = false;
    setDotColor("#5C5866");
    setRxWidgetsEnabled(true);
    setTrayReceiving(false);
}

void BridgeWindow::quitApp()
{
    saveSettings();
    statusTimer.stop();
    announcer.stop();
    if (receiver) {
        receiver->stop();
        receiver.reset();
    }
    if (trayIcon) {
        trayIcon->hide();
        trayIcon->setContextMenu(nullptr);
    }
    quitting = true;
    QCoreApplication::quit();
}

void BridgeWindow::onRxLogLine(const std::string& raw, const RunningRxOptions& running)
{
    const QString s = QString::fromUtf8(raw);
    const RxLineVerdict verdict = classifyRxLogLine(s, running);
    if (verdict.action == RxLineVerdict::Action::Show) {
        if (verdict.kind == BannerKind::Port) {
            QTimer::singleShot(0, this, [this, s] { showPortBanner(s); });
        } else {
            const bool isAsio = verdict.kind == BannerKind::Asio;
            const bool isExclusive = verdict.kind == BannerKind::Exclusive;
            QTimer::singleShot(
                0, this, [this, text = verdict.text, isAsio, isExclusive] { showBanner(text, isAsio, isExclusive); });
        }
    } else if (verdict.action == RxLineVerdict::Action::Hide) {
        QTimer::singleShot(0, this, [this] { banner->hide(); });
    }
    if (bridgeSelfTestMode())
        std::fprintf(stderr, "[rx] %s", raw.c_str());
    QMetaObject::invokeMethod(
        this, [this, line = s.trimmed()] { appendLog(line); }, Qt::QueuedConnection);
}

void BridgeWindow::showBanner(const QString& text, bool isAsio, bool isExclusive)
{
    bannerText->setText(text);
    changePortButton->hide();
    wasapiButton->setVisible(isAsio);
    sharedButton->setVisible(!isAsio && isExclusive);
    changeDeviceButton->setVisible(!isAsio && !isExclusive);
    banner->show();
    setDotColor("#D9734A");
    if (bridgeSelfTestMode())
        std::fprintf(stderr, "[banner] shown type=%s\n", isAsio ? "asio" : isExclusive ? "exclusive" : "device");
}

void BridgeWindow::showPortBanner(const QString& line)
{
    bannerText->setText(portBannerText(line));
    wasapiButton->hide();
    sharedButton->hide();
    changeDeviceButton->hide();
    changePortButton->show();
    banner->show();
    setDotColor("#D9734A");
}

void BridgeWindow::connectBannerButtons()
{
    connect(sharedButton, &QPushButton::clicked, this, [this] {
        exclusiveCheck->setChecked(false);
        banner->hide();
        if (receiver) {
            stopRx();
            startRx();
        }
    });
    connect(wasapiButton, &QPushButton::clicked, this, [this] {
        const int wasapi = backendCombo->findData(QStringLiteral("wasapi"));
        if (wasapi >= 0)
            backendCombo->setCurrentIndex(wasapi);  // refills the device list
        selectDefaultEndpoint();
        banner->hide();
        if (receiver) {
            stopRx();
            startRx();
        }
    });
    connect(changePortButton, &QPushButton::clicked, this, [this] {
        advancedCard->show();
        advancedButton->setChecked(true);
        portSpin->setFocus();
        portSpin->selectAll();
        banner->hide();
    });
    connect(changeDeviceButton, &QPushButton::clicked, this, [this] {
        advancedCard->show();
        advancedButton->setChecked(true);
        deviceCombo->setFocus();
    });
}

void BridgeWindow::selectDefaultEndpoint()
{
    // The default endpoint of the new list, never the null sink: the first "★ " entry, else the first
    // entry after "null".
    for (int i = 1; i < deviceCombo->count(); ++i) {
        if (deviceCombo->itemText(i).startsWith(QStringLiteral("★ "))) {
            deviceCombo->setCurrentIndex(i);
            return;
        }
    }
    if (deviceCombo->count() > 1)
        deviceCombo->setCurrentIndex(1);
}
