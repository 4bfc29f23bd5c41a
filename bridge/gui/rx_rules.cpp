/*
 * Turns strings from the device list, the receiver's log and the probe into the values and texts
 * the window uses. The functions keep no state; their results depend on the arguments and, for
 * texts, on the installed translation and the layout direction. The bidirectional helpers at the
 * end build on one another, and the device line uses them for its value.
 */
#include "rx_rules.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>

#include <cstring>

namespace {

bool containsAny(const QString& s, std::initializer_list<const char*> words)
{
    for (const char* word : words) {
        if (s.contains(QString::fromUtf8(word)))
            return true;
    }
    return false;
}

}  // namespace

// Puts a scheme before the list entry's data: "default" becomes "alsa:default" and "hw:0,0"
// becomes "device:hw:0,0". Entries that start with "asio:" and the null sink pass unchanged.
QString receiverDeviceString(const QString& dev)
{
    if (dev.startsWith(QLatin1String("asio:")))
        return dev;
    if (dev == QLatin1String("null"))
        return dev;
    if (dev.startsWith(QLatin1String("pulse")) || dev == QLatin1String("default") || dev == QLatin1String("sysdefault"))
        return QStringLiteral("alsa:") + dev;
    return QStringLiteral("device:") + dev;
}

int receiverBackendCode(const QString& backendData)
{
    if (backendData == QLatin1String("asio"))
        return 2;
    if (backendData == QLatin1String("wasapi"))
        return 1;
    return 0;
}

QString rxOptionsKey(int port, const QString& deviceString, int bufferMs, bool exclusive, int bits)
{
    // The several-argument form of arg() fills all places in one pass, so a "%1" inside a device
    // name is not replaced in turn. Port 7400, "alsa:default", 60 ms, shared, 0 bits gives
    // "7400|alsa:default|60|0|0".
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(QString::number(port), deviceString, QString::number(bufferMs), QString::number(exclusive ? 1 : 0),
             QString::number(bits));
}

RxLineVerdict classifyRxLogLine(const QString& s, const RunningRxOptions& options)
{
    RxLineVerdict verdict;
    // The port check comes first and needs both "bind" and a sign that the address is in use, so a
    // bind line with another cause falls through to the tests below.
    if (s.contains(QLatin1String("bind")) && containsAny(s, {"占用", "10048", "in use"})) {
        verdict.action = RxLineVerdict::Action::Show;
        verdict.kind = BannerKind::Port;
        verdict.text = portBannerText(s);
        return verdict;
    }
    if (containsAny(s, {"汇聚开不了", "打不开", "fail:"})) {
        // Decided by what the receiver really runs with: the core's lines mention the shared channel as
        // a remedy for any failure, which says nothing when exclusive was never asked for.
        const bool isAsio = s.contains(QLatin1String("ASIO")) ||
                            options.deviceString.startsWith(QLatin1String("asio:")) || options.backend == 2;
        const bool isExclusive = options.exclusive && containsAny(s, {"独占", "direct=0", "共享通道"});
        verdict.action = RxLineVerdict::Action::Show;
        // ASIO wins over exclusive: with an ASIO driver and exclusive both set, the banner names
        // the driver.
        if (isAsio) {
            verdict.kind = BannerKind::Asio;
            verdict.text = QCoreApplication::translate(
                "BridgeWindow", "ASIO 驱动打不开（这台机器上没装好或初始化失败）。改用 WASAPI 现在就能出声；要 ASIO "
                                "请先装 ASIO4ALL 或修好驱动。");
        } else if (isExclusive) {
            verdict.kind = BannerKind::Exclusive;
            verdict.text = QCoreApplication::translate(
                "BridgeWindow", "这台设备不支持独占（蓝牙/系统混音端点都是这样）。改用共享通道可以立即出声。");
        } else {
            verdict.kind = BannerKind::Device;
            verdict.text =
                QCoreApplication::translate("BridgeWindow", "输出设备打不开：换一台设备，或先确认它没被别的程序占着。");
        }
        return verdict;
    }
    // Reached by lines without a failure word, so a line holding both kinds of words raises the
    // banner. Lines that match nothing keep the action None and leave the banner as it is.
    if (containsAny(s, {"汇聚已开", "会话 #"}))
        verdict.action = RxLineVerdict::Action::Hide;
    return verdict;
}

QString portBannerText(const QString& line)
{
    return QCoreApplication::translate("BridgeWindow",
                                       "端口被占用：另一个 Farlink 或别的程序占着它。换一个端口即可继续。") +
           QStringLiteral(" (") + line.trimmed() + QStringLiteral(")");
}

const char* bannerKindName(BannerKind kind)
{
    switch (kind) {
    case BannerKind::Asio: return "asio";
    case BannerKind::Exclusive: return "exclusive";
    case BannerKind::Port: return "port";
    case BannerKind::Device: break;
    }
    // Device leaves the switch to end here, which also gives a result for a value outside the
    // enum.
    return "device";
}

QString streamFormatText(const qarn_bridge_rx::StreamFormat& f)
{
    if (f.rate == 0)
        return {};
    return QStringLiteral("%1 Hz / %2 ch / %3-bit%4")
        .arg(QString::number(f.rate), QString::number(f.channels), QString::number(f.bits),
             f.isFloat() ? QStringLiteral(" float") : QString());
}

QString deviceContainerText(const QString& deviceText)
{
    // "dev=pulse, direct=0" gives "pulse".
    QString first = deviceText.section(QLatin1Char(','), 0, 0);
    first.remove(QStringLiteral("dev="));
    return first.isEmpty() ? QStringLiteral("—") : first;
}

QString deviceLineText(const QString& deviceText, bool exclusiveChecked)
{
    QString text =
        deviceText.isEmpty() ? QCoreApplication::translate("BridgeWindow", "（尚未打开）") : ltrIsolated(deviceText);
    // The null sink has no endpoint that could or could not be opened exclusively.
    const bool nullSink = deviceText.startsWith(QLatin1String("dev=null"));
    // The note needs all three: exclusive ticked, a real device, and "direct=0" in the text.
    // Exclusive off with "direct=0" is an ordinary shared opening and gets no note.
    if (exclusiveChecked && !nullSink && deviceText.contains(QLatin1String("direct=0")))
        text += QCoreApplication::translate("BridgeWindow", "　—— 独占不可用(蓝牙/系统混音端点), 已走共享通道");
    return QCoreApplication::translate("BridgeWindow", "设备：%1").arg(text);
}

QList<DeviceItem> parseDeviceListing(const QString& text, bool asio)
{
    QList<DeviceItem> items;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        // Trimming also takes off the carriage return that a CRLF listing leaves after the split
        // at the line feed.
        const QString line = raw.trimmed();
        if (asio) {
            if (!line.startsWith(QLatin1Char('[')))
                continue;
            const qsizetype at = line.indexOf(QLatin1String("] "));
            if (at < 0)
                continue;
            QString name = line.mid(at + 2).trimmed();
            // Two spaces before the bracket mark the note. "[0] My DAC (USB)  (note)" yields "My
            // DAC (USB)", as a single space belongs to the name.
            const qsizetype note = name.indexOf(QLatin1String("  ("));
            if (note > 0)
                name = name.left(note).trimmed();
            if (!name.isEmpty())
                items.append({name, QStringLiteral("asio:") + name});
            continue;
        }
        if (line.isEmpty() || line.startsWith(QLatin1String("===")) || line.contains(QLatin1String("Auth:")))
            continue;
        QString id;
        QString label;
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype at = line.indexOf(QLatin1String("] "));
            if (at < 0)
                continue;
            id = line.mid(at + 2).trimmed();
            const qsizetype dop = id.indexOf(QLatin1String("  (DoP="));
            if (dop > 0)
                id = id.left(dop).trimmed();
            // "[default] Speakers  (DoP=1)" gives the label "★ Speakers" and the data "Speakers";
            // the star stays out of the data, which names the device.
            label = line.startsWith(QLatin1String("[default]")) ? QStringLiteral("★ ") + id : id;
        } else if (line.startsWith(QLatin1String("hw:")) || line.startsWith(QLatin1String("plughw:")) ||
                   line.startsWith(QLatin1String("pulse"))) {
            // The first tab-separated field is the id and the second a description: "hw:0,0", a
            // tab and "USB DAC" show as "hw:0,0 (USB DAC)". Without a tab the id is its own label.
            const QStringList fields = line.split(QLatin1Char('\t'));
            id = fields.value(0).trimmed();
            label = fields.size() < 2 ? id : QStringLiteral("%1 (%2)").arg(id, fields.at(1).trimmed());
        } else {
            continue;
        }
        if (!id.isEmpty())
            items.append({label, id});
    }
    return items;
}

QString decodeProbeOutput(const char* buffer, int capacity)
{
    // qstrnlen stops at capacity, so a buffer filled to the end without a zero byte is not read
    // past.
    const QByteArray bytes(buffer, int(qstrnlen(buffer, uint(capacity))));
    const QString text = QString::fromUtf8(bytes);
    // fromUtf8 puts U+FFFD where bytes are invalid, so its presence is the test. Text that really
    // contains that character is decoded the local way as well.
    if (text.contains(QChar(0xFFFD)))
        return QString::fromLocal8Bit(bytes);
    return text;
}

QString ltrIsolated(const QString& text)
{
    if (text.isEmpty() || !QGuiApplication::isRightToLeft())
        return text;
    // U+2066 opens a left-to-right isolate and U+2069 closes it; the two must stay paired.
    return QChar(0x2066) + text + QChar(0x2069);
}

QString valueText(const QString& text)
{
    if (text.isEmpty() || !QGuiApplication::isRightToLeft())
        return text;
    // U+200F is an invisible right-to-left mark. Standing first, it makes a paragraph whose
    // direction is taken from its first strong character run right to left.
    return QChar(0x200F) + ltrIsolated(text);
}

QString figuresText(const QStringList& figures)
{
    const QString joined = figures.join(QStringLiteral(" / "));
    if (!QGuiApplication::isRightToLeft())
        return joined;
    // U+2067 opens a right-to-left isolate, so for "12 / 10" the 12 stands on the right, under the
    // label's first part.
    return QChar(0x200F) + (QChar(0x2067) + joined + QChar(0x2069));
}
