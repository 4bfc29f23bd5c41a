// The receiver window's rules that need no widgets: the receiver's device string and options key, the
// classification of receiver log lines into banners, the status texts and the device listing's parser.
#pragma once

#include "protocol.h"

#include <QList>
#include <QString>
#include <QStringList>

// The device string handed to the receiver for a device list entry's data.
QString receiverDeviceString(const QString& deviceData);
// The backend code for the backend combo's data: 2 ASIO, 1 WASAPI, 0 automatic.
int receiverBackendCode(const QString& backendData);
// "port|device|buffer|exclusive|bits": identifies the options of the receiver that exists.
QString rxOptionsKey(int port, const QString& deviceString, int bufferMs, bool exclusive, int bits);

// The options the running receiver was really started with (not what the widgets show now).
struct RunningRxOptions {
    QString deviceString;
    int backend = 0;
    bool exclusive = false;
};

enum class BannerKind { Device, Asio, Exclusive, Port };

// What one receiver log line does to the banner.
struct RxLineVerdict {
    enum class Action { None, Show, Hide };
    Action action = Action::None;
    BannerKind kind = BannerKind::Device;
    QString text;  // the banner's text for Show (the port banner adds the line itself)
};
RxLineVerdict classifyRxLogLine(const QString& line, const RunningRxOptions& options);
QString portBannerText(const QString& line);
const char* bannerKindName(BannerKind kind);

// "%u Hz / %u ch / %u-bit[ float]", empty for a format without a rate.
QString streamFormatText(const qarn_bridge_rx::StreamFormat& format);
// The opened device text up to its first comma, "dev=" removed; "—" when nothing is left.
QString deviceContainerText(const QString& deviceText);
// The status card's device line, with the shared-channel note when exclusive was asked and not granted.
QString deviceLineText(const QString& deviceText, bool exclusiveChecked);

struct DeviceItem {
    QString label;
    QString data;
    bool operator==(const DeviceItem&) const = default;
};
// The entries of an output-device (or, with `asio`, an ASIO driver) listing of the player probe.
QList<DeviceItem> parseDeviceListing(const QString& text, bool asio);
// The probe's bytes up to the first zero byte, as UTF-8, or in the local 8-bit encoding when they are
// not valid UTF-8.
QString decodeProbeOutput(const char* buffer, int capacity);

// A left-to-right run (a number with its unit, an address, a path, an option word) set into a
// right-to-left text: isolated, so that it keeps its order and stays in one piece. Unchanged in a
// left-to-right interface.
QString ltrIsolated(const QString& text);
// A left-to-right value beside its label: in a right-to-left interface it sits on the label's side
// and keeps its own order.
QString valueText(const QString& text);
// Figures that stand under a label of parts separated by " / " ("received / played"): in a
// right-to-left interface they run right to left like the label, each under its own part.
QString figuresText(const QStringList& figures);
