#include "device_list.h"

#include "qarn_player_core.h"

#include <QByteArray>
#include <QStringList>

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

DeviceProbe probeOutputDevices(bool asio)
{
    DeviceProbe probe;
    probe.mode = asio ? QStringLiteral("-list-asio") : QStringLiteral("-list");
    const QString text = runPlayerProbe({probe.mode});
    if (text.isEmpty())
        return probe;
    probe.answered = true;
    probe.items = parseDeviceListing(text, asio);
    return probe;
}
