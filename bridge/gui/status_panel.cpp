/*
 * Builds a card of value labels and refills them from a receiver. The constructor lays out the
 * rows with placeholder texts, which stand until the first refresh. showFigures() takes the device
 * text, the counters and the stream format from the receiver, turns them into display text and
 * overwrites the labels; no reference to the receiver is kept. Only the format is also stored, for
 * format() to return later.
 */
#include "status_panel.h"

#include "rx_rules.h"
#include "self_test_mode.h"
#include "window_labels.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cstdio>

StatusCard::StatusCard()
{
    setObjectName(QStringLiteral("card"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(8);
    layout->addWidget(namedLabel(QCoreApplication::translate("BridgeWindow", "状态"), "cardTitle"));
    auto* form = new QFormLayout;
    const auto value = [] { return plainLabel(QStringLiteral("—"), "v"); };
    formatValue = value();
    containerValue = value();
    framesValue = value();
    lossValue = value();
    ppmValue = value();
    // Looks up at run time what QT_TRANSLATE_NOOP only marks at the call, so both must name the
    // same context, "BridgeWindow".
    const auto key = [](const char* source) {
        return namedLabel(QCoreApplication::translate("BridgeWindow", source), "k");
    };
    form->addRow(key(QT_TRANSLATE_NOOP("BridgeWindow", "会话 / 格式")), formatValue);
    form->addRow(key(QT_TRANSLATE_NOOP("BridgeWindow", "设备实际容器")), containerValue);
    form->addRow(key(QT_TRANSLATE_NOOP("BridgeWindow", "接收 / 播出（帧）")), framesValue);
    form->addRow(key(QT_TRANSLATE_NOOP("BridgeWindow", "丢帧 / 溢出 / 欠载")), lossValue);
    form->addRow(key(QT_TRANSLATE_NOOP("BridgeWindow", "时钟修正")), ppmValue);
    layout->addLayout(form);
    deviceLabel = plainLabel(QCoreApplication::translate("BridgeWindow", "（尚未打开）"), "v");
    deviceLabel->setWordWrap(true);
    deviceLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    deviceLabel->setMinimumHeight(34);
    layout->addWidget(deviceLabel);
}

void StatusCard::showFigures(const qarn_bridge_rx::Receiver& rx, bool exclusiveChecked)
{
    const QString deviceText = QString::fromStdString(rx.deviceText());
    deviceLabel->setText(deviceLineText(deviceText, exclusiveChecked));

    const qarn_bridge_rx::RxStats& stats = rx.stats();
    // Loaded once each, so the label and the self-test line carry the same numbers; being separate
    // loads, the two need not belong to one instant.
    const uint64_t in = stats.in.load();
    const uint64_t out = stats.out.load();
    framesValue->setText(figuresText({QString::number(in), QString::number(out)}));
    if (bridgeSelfTestMode())
        std::fprintf(stderr, "[stats] in=%llu out=%llu\n", (unsigned long long)in, (unsigned long long)out);
    lossValue->setText(figuresText({QString::number(stats.lost.load()), QString::number(stats.drop.load()),
                                    QString::number(stats.underrun.load())}));
    ppmValue->setText(valueText(QStringLiteral("%1 ppm").arg(QString::number(stats.ppm.load(), 'f', 1))));

    // Kept as it comes, even when empty; the dash is for the label alone.
    format_ = streamFormatText(rx.currentFormat());
    formatValue->setText(valueText(format_.isEmpty() ? QStringLiteral("—") : format_));
    containerValue->setText(valueText(deviceContainerText(deviceText)));
}
