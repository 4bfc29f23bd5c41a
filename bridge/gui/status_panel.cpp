// The status card, status line, hero text and dot, refreshed every 400 ms while receiving.
#include "bridge_window.h"

#include "rx_rules.h"

#include <QCheckBox>
#include <QLabel>

#include <chrono>
#include <cstdio>

void BridgeWindow::refreshStatus()
{
    if (!receiver)
        return;
    qarn_bridge_rx::Receiver& rx = *receiver;

    using namespace std::chrono;
    if (rx.hasSender() && qarn_bridge_rx::Receiver::Clock::now() - rx.lastSentToSender() > seconds(1))
        rx.requestHeartbeat();

    const QString deviceText = QString::fromStdString(rx.deviceText());
    deviceLabel->setText(deviceLineText(deviceText, exclusiveCheck->isChecked()));

    const qarn_bridge_rx::RxStats& stats = rx.stats();
    const uint64_t in = stats.in.load();
    const uint64_t out = stats.out.load();
    const bool playing = in != lastInFrames;
    lastInFrames = in;
    const qarn_bridge_rx::StreamMeta meta = rx.metadata();
    updateMediaControls(meta.title, meta.artist, meta.album, playing);

    framesValue->setText(QStringLiteral("%1 / %2").arg(in).arg(out));
    if (bridgeSelfTestMode())
        std::fprintf(stderr, "[stats] in=%llu out=%llu\n", (unsigned long long)in, (unsigned long long)out);
    lossValue->setText(
        QStringLiteral("%1 / %2 / %3").arg(stats.lost.load()).arg(stats.drop.load()).arg(stats.underrun.load()));
    ppmValue->setText(QStringLiteral("%1 ppm").arg(QString::number(stats.ppm.load(), 'f', 1)));

    const QString format = streamFormatText(rx.currentFormat());
    formatValue->setText(format.isEmpty() ? QStringLiteral("—") : format);
    containerValue->setText(deviceContainerText(deviceText));

    const bool framesArrived = in > 0;
    const QString sender = QString::fromStdString(rx.senderText());
    const char* color;
    if (!sender.isEmpty()) {
        statusLine->setText(tr("运算机：%1").arg(sender));
        color = framesArrived ? "#7BC47F" : "#C9A96E";
    } else {
        statusLine->setText(tr("等待运算机连接… 运算机上：输出设备 → 「输出桥」→ 选「%1」").arg(announceName()));
        color = framesArrived ? "#C9A96E" : "#5C5866";
    }
    setDotColor(color);

    if (framesArrived) {
        const QString shown = formatValue->text();
        heroLabel->setText(shown == QStringLiteral("—") ? tr("正在接收") : tr("正在接收 · %1").arg(shown));
    }
}
