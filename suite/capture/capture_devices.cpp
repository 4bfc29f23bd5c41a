// The recording page's device lists (from the engine's "list-devices"), the one-second device
// test, and the recording-support verdict that the listing gives.
#include "capture/capture_control.h"
#include "capture/device_list.h"
#include "engine/engine_query.h"
#include "engine/engine_session.h"
#include "engine/program_lookup.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Entries are lower-cased before the search, so a word added here must be lower case or it can
// never match.
const char* const defaultChoiceFilterWords[] = {"monitor", "loopback", "立体声混音", "stereo mix"};

// Finds a word anywhere in the entry, so "Monitor of Speakers" counts. The answer only steers the
// default choice: such an entry stays in the list and can still be picked by hand.
bool looksLikeLoopback(const QString& entry)
{
    const QString lower = entry.toLower();
    for (const char* word : defaultChoiceFilterWords)
        if (lower.contains(QString::fromUtf8(word)))
            return true;
    return false;
}

}  // namespace

// An exact, case-sensitive match of the whole entry; of duplicates, the first wins. Each caller
// decides what -1 means: keep the typed text, search for a default, or take entry 0.
int previousDeviceIndex(const QStringList& items, const QString& previous) { return int(items.indexOf(previous)); }

void CaptureControl::probeRecordingSupport()
{
    // While a listing is under way a second request does nothing; parseDeviceList clears the flag,
    // so the lists can be fetched again later.
    if (probeStarted)
        return;
    probeStarted = true;
    startEngineQuery(this, "list-devices", [this](const QString& reply) { parseDeviceList(reply); });
}

// One reply feeds both combos, the stored lists and the recording verdict. An empty output or
// input list leaves its combo untouched, but the verdict is still given.
void CaptureControl::parseDeviceList(const QString& reply)
{
    probeStarted = false;
    const DeviceListing listing = parseDeviceReply(reply);

    if (!listing.outputs.isEmpty()) {
        const QString previous = view.monitorDeviceText().trimmed();
        DeviceComboFill fill{listing.outputs, 0, QString()};
        if (!previous.isEmpty()) {
            // A device typed by hand stays even when this listing lacks it.
            fill.current = previousDeviceIndex(fill.items, previous);
            // With "hw:9,0" typed and not listed, the lookup gives -1: current becomes 0 and
            // editText carries "hw:9,0" back into the field.
            if (fill.current < 0) {
                fill.current = 0;
                fill.editText = previous;
            }
        } else {
            // Without a previous choice the ALSA default is preferred. When it is not listed,
            // indexOf gives -1 and max turns that into the first entry.
            fill.current = std::max(0, int(fill.items.indexOf(QStringLiteral("default (ALSA)"))));
        }
        view.fillMonitorDevices(fill);
        view.appendLog(tr("监听输出设备: %1 个 (下拉可换)").arg(listing.outputs.size()));
    }

    // Both lists are replaced even when empty, because refillRecordDevices later works from them
    // without asking the engine again.
    recordDevicesShared = listing.inputsShared;
    recordDevicesExclusive = listing.inputsExclusive;
    if (!recordDevicesShared.isEmpty()) {
        const QString previous = view.recordDeviceText().trimmed();
        DeviceComboFill fill{recordDevicesShared,
                             previousDeviceIndex(recordDevicesShared, sameDeviceEntry(recordDevicesShared, previous)),
                             QString()};
        // Takes the first entry that does not look like a loopback: for "Monitor of Speakers",
        // "USB Mic" that is index 1. If all entries look like one, index 0 stays.
        if (fill.current < 0) {
            fill.current = 0;
            for (int i = 0; i < fill.items.size(); ++i) {
                if (!looksLikeLoopback(fill.items.at(i))) {
                    fill.current = i;
                    break;
                }
            }
        }
        view.fillRecordDevices(fill);
        // Read back after the refill, so the log names what the combo really shows.
        const QString current = view.recordDeviceText().trimmed();
        view.appendLog(tr("录音设备: %1 个可选 (当前: %2)")
                           .arg(recordDevicesShared.size())
                           .arg(current.isEmpty() ? tr("(空=默认)") : current));
    }

    const QString trimmed = reply.trimmed();
    if (!trimmed.isEmpty())
        view.appendLog(trimmed);

    // The heading decides, not the number of devices: a reply with the heading and no inputs still
    // means that recording is available.
    if (!reply.contains(QLatin1String("Available audio INPUT devices"))) {
        // The last line of the reply serves as the reason; an empty reply gets the fixed text
        // below.
        QString reason = trimmed.section(QLatin1Char('\n'), -1).trimmed();
        if (reason.isEmpty())
            reason = tr("引擎没有给出设备清单");
        showRecordingBackend(false, reason);
    } else {
        showRecordingBackend(true, tr("%1 个输入设备(已列在日志里)").arg(listing.inputDeviceLines));
    }
}

void CaptureControl::showRecordingBackend(bool available, const QString& detail)
{
    // startRecording refuses only when probeDone is true and recordingSupported is false, so
    // recording is not blocked before the first verdict.
    probeDone = true;
    recordingSupported = available;
    view.showRecordingBackend(available, available ? tr("录音后端: 可用 — %1").arg(detail)
                                                   : tr("录音后端: 不可用 — %1").arg(detail));
}

void CaptureControl::refillRecordDevices(bool exclusive)
{
    view.appendLog(exclusive ? tr("录音模式: 独占(直通) —— 设备必须支持独占采集") : tr("录音模式: 共享(系统混音)"));
    if (recordDevicesShared.isEmpty())
        return;  // no listing yet
    const QString previous = view.recordDeviceText().trimmed();
    // The exclusive list may be empty although the shared one is not; the view then gets no items
    // with current at 0.
    DeviceComboFill fill{exclusive ? recordDevicesExclusive : recordDevicesShared, 0, QString()};
    fill.current = std::max(0, previousDeviceIndex(fill.items, previous));
    view.fillRecordDevices(fill);
    view.appendLog(tr("录音设备清单: %1 个 (模式=%2)").arg(fill.items.size()).arg(exclusive ? tr("独占") : tr("共享")));
}

void CaptureControl::runDeviceTest()
{
    if (recording) {
        view.appendLog(tr("录音中不要做设备检测 — 先停止录音"), true);
        return;
    }
    // A finished test session stays in place until the next test or closeSessions, so the test is
    // isRunning and not the pointer alone.
    if (deviceTestSession && deviceTestSession->isRunning()) {
        view.appendLog(tr("检测还在进行中(1 秒)"));
        return;
    }
    const QString device = view.monitorDeviceText().trimmed();
    const QString program = useInProcEngine() ? QCoreApplication::applicationFilePath() : findEngineProgram();
    if (program.isEmpty()) {
        view.appendLog(tr("检测不可用: 找不到引擎"), true);
        return;
    }
    deviceTestSession = makeSession(SessionKind::Engine);
    // Both run on the session's thread: they only queue calls to the window.
    deviceTestSession->onLine = [this](const QString& line, bool isStderr) {
        QMetaObject::invokeMethod(
            this, [this, text = line.trimmed(), isStderr] { view.appendLog(text, isStderr); }, Qt::QueuedConnection);
    };
    // The device name is captured by value, so the report names the device that was tested even if
    // the combo has changed since.
    deviceTestSession->onFinished = [this, device](int exitCode, bool) {
        QMetaObject::invokeMethod(
            this, [this, device, exitCode] { reportDeviceTest(device, exitCode); }, Qt::QueuedConnection);
    };
    QList<QString> args{QStringLiteral("--monitor-test"), QStringLiteral("1000")};
    if (!device.isEmpty())
        args << QStringLiteral("--record-monitor-device") << device;
    appendRecordFxArgs(args);
    const bool withEffects = view.recordFxSettings().enabled;
    view.appendLog(tr("检测: 向 '%1' 放 1 秒 1 kHz%2")
                       .arg(device.isEmpty() ? tr("(默认输出)") : device, withEffects ? tr("(带效果)") : QString()));
    // The error text belongs to the session, so it is logged before the session is dropped.
    if (deviceTestSession->start(program, args) < 0) {
        view.appendLog(tr("检测起不来: %1").arg(deviceTestSession->errorText()), true);
        deviceTestSession.reset();
    }
}

void CaptureControl::reportDeviceTest(const QString& device, int rc)
{
    const QString shown = device.isEmpty() ? tr("(默认输出)") : device;
    if (rc == 0)
        view.appendLog(tr("检测结束: 1 kHz 已送到 '%1' — 听到说明这台设备/这条线是通的").arg(shown));
    else
        view.appendLog(tr("检测失败 (rc=%1): '%2' 打不开或不出声 — 换一台再试").arg(rc).arg(shown), true);
}
