// The output device list: the output layer's read-only probe, parsed into the device combo.
#include "bridge_window.h"

#include "rx_rules.h"

#include "qarn_player_core.h"

#include <QComboBox>

#include <cstdio>
#include <vector>

namespace {

constexpr int kProbeBufferSize = 0x40000;

QString runPlayerProbe(const QStringList& args)
{
    std::vector<QByteArray> storage;
    storage.push_back(QByteArrayLiteral("QarnPlayer"));
    for (const QString& arg : args)
        storage.push_back(arg.toUtf8());
    std::vector<const char*> argv;
    for (const QByteArray& arg : storage)
        argv.push_back(arg.constData());
    std::vector<char> buffer(kProbeBufferSize, '\0');
    if (qarn_player_probe(argv.data(), int(argv.size()), buffer.data(), kProbeBufferSize) < 0)
        return {};
    buffer.back() = '\0';  // a library that filled the whole buffer still ends here
    return decodeProbeOutput(buffer.data(), kProbeBufferSize);
}

}  // namespace

void BridgeWindow::refreshDevices()
{
    deviceCombo->clear();
    deviceCombo->addItem(tr("无设备（只测通路，不出声）"), QStringLiteral("null"));
    const bool asio = backendCombo->currentData().toString() == QLatin1String("asio");
    const QString mode = asio ? QStringLiteral("-list-asio") : QStringLiteral("-list");
    const QString text = runPlayerProbe({mode});
    if (text.isEmpty()) {
        appendLog(tr("[界面] 设备探测没有返回内容（库内 probe 失败或被拒）"));
        return;
    }
    const QList<DeviceItem> items = parseDeviceListing(text, asio);
    for (const DeviceItem& item : items)
        deviceCombo->addItem(item.label, item.data);
    if (asio)
        appendLog(tr("[界面] ASIO 驱动 %1 个（来自 -list-asio；没有就是这台机器没装 ASIO）").arg(items.size()));
    else
        appendLog(tr("[界面] 设备 %1 台（库内只读探测 %2）").arg(QString::number(items.size()), mode));
    if (bridgeSelfTestMode()) {
        std::fprintf(stderr, "[bridge-gui] devices=%d\n", int(items.size()));
        std::fprintf(stderr, "[bridge-gui] addr=%s\n", qUtf8Printable(localAddresses()));
        if (deviceCombo->count() > 1)
            std::fprintf(stderr, "[bridge-gui] dev0=%s\n", qUtf8Printable(deviceCombo->itemText(1)));
    }
}
