// The recording page's device lists (from the engine's "list-devices"), the one-second device
// test, and the recording-support verdict that the listing gives.
#include "app/mainwindow.h"
#include "capture/device_list.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

const char* const defaultChoiceFilterWords[] = {"monitor", "loopback", "立体声混音", "stereo mix"};

// Case is folded on the entry alone, so the filter words must be written in lower case. They are
// matched as substrings anywhere in the name.
bool looksLikeLoopback(const QString& entry)
{
    const QString lower = entry.toLower();
    for (const char* word : defaultChoiceFilterWords)
        if (lower.contains(QString::fromUtf8(word)))
            return true;
    return false;
}

// Selects the entry whose text is exactly `text`; false when there is none.
bool selectExact(QComboBox* combo, const QString& text)
{
    const int at = combo->findText(text, Qt::MatchExactly);
    if (at < 0)
        return false;
    combo->setCurrentIndex(at);
    return true;
}

}  // namespace

// Only one query runs at a time: calls made while a reply is pending do nothing, and
// parseDeviceList clears the flag so that a later call can ask again.
void MainWindow::probeRecordingSupport()
{
    if (probeStarted)
        return;
    probeStarted = true;
    startEngineQuery(this, "list-devices", [this](const QString& reply) { parseDeviceList(reply); });
}

void MainWindow::parseDeviceList(const QString& reply)
{
    probeStarted = false;
    const DeviceListing listing = parseDeviceReply(reply);

    // A reply without outputs leaves the combo as it was, including the user's choice.
    if (recMonDevCombo && !listing.outputs.isEmpty()) {
        // Must be read before clear(), which discards the current text.
        const QString previous = recMonDevCombo->currentText().trimmed();
        recMonDevCombo->clear();
        recMonDevCombo->addItems(listing.outputs);
        if (!previous.isEmpty()) {
            // A device typed by hand stays even when this listing lacks it.
            if (!selectExact(recMonDevCombo, previous))
                recMonDevCombo->setEditText(previous);
        } else if (!selectExact(recMonDevCombo, QStringLiteral("default (ALSA)"))) {
            recMonDevCombo->setCurrentIndex(0);
        }
        appendLog(tr("监听输出设备: %1 个 (下拉可换)").arg(listing.outputs.size()));
    }

    // The cached lists are replaced even by an empty listing, which makes refillRecordDevices
    // return early; the combo itself is refilled only when there are entries.
    if (recDevCombo) {
        recordDevicesShared = listing.inputsShared;
        recordDevicesExclusive = listing.inputsExclusive;
        if (!recordDevicesShared.isEmpty()) {
            const QString previous = recDevCombo->currentText().trimmed();
            recDevCombo->clear();
            recDevCombo->addItems(recordDevicesShared);
            // The suffix may differ between two listings, so "Mic  ⟨独占?⟩" still finds "Mic
            // ⟨独占✓⟩". Unlike the monitor combo, a name missing from the listing is not kept: the
            // first entry that doesn't look like a loopback is chosen, and if all of them do, the
            // selection stays where addItems left it.
            if (!selectExact(recDevCombo, sameDeviceEntry(recordDevicesShared, previous))) {
                for (int i = 0; i < recDevCombo->count(); ++i) {
                    if (!looksLikeLoopback(recDevCombo->itemText(i))) {
                        recDevCombo->setCurrentIndex(i);
                        break;
                    }
                }
            }
            const QString current = recDevCombo->currentText().trimmed();
            appendLog(tr("录音设备: %1 个可选 (当前: %2)")
                          .arg(recordDevicesShared.size())
                          .arg(current.isEmpty() ? tr("(空=默认)") : current));
        }
    }

    const QString trimmed = reply.trimmed();
    if (!trimmed.isEmpty())
        appendLog(trimmed);

    // The verdict rests on the header, not on the number of devices: a header with no device lines
    // still counts as available, with 0 inputs. Without the header, the last line of the reply is
    // shown as the reason, and a blank reply gets the fixed text.
    if (!reply.contains(QLatin1String("Available audio INPUT devices"))) {
        QString reason = trimmed.section(QLatin1Char('\n'), -1).trimmed();
        if (reason.isEmpty())
            reason = tr("引擎没有给出设备清单");
        showRecordingBackend(false, reason);
    } else {
        showRecordingBackend(true, tr("%1 个输入设备(已列在日志里)").arg(listing.inputDeviceLines));
    }
}

// Records the verdict that startRecording checks. Until this has run once, probeDone does not hold
// a recording back.
void MainWindow::showRecordingBackend(bool available, const QString& detail)
{
    probeDone = true;
    recordingSupported = available;
    if (recBackendLabel)
        recBackendLabel->setText(available ? tr("录音后端: 可用 — %1").arg(detail)
                                           : tr("录音后端: 不可用 — %1").arg(detail));
    // The casts give the list one element type. This loop also switches the sample-rate box on, so
    // the direct-DSD rule below has to come after it.
    for (QWidget* w :
         {static_cast<QWidget*>(recStartBtn), static_cast<QWidget*>(recDevCombo), static_cast<QWidget*>(recGainSpin),
          static_cast<QWidget*>(recChSpin), static_cast<QWidget*>(recRateSpin), static_cast<QWidget*>(recDurSpin),
          static_cast<QWidget*>(recHeadSpin), static_cast<QWidget*>(recBufSpin), static_cast<QWidget*>(recExclCheck),
          static_cast<QWidget*>(recMonitorCheck), static_cast<QWidget*>(recDsdRateCombo),
          static_cast<QWidget*>(recPdfCheck)})
        if (w)
            w->setEnabled(available);
    const bool direct = recDsdCheck && recDsdCheck->isChecked();
    // Direct DSD takes its rate from the DSD rate.
    if (available && direct && recRateSpin)
        recRateSpin->setEnabled(false);
    if (!available && recMonDevCombo)
        recMonDevCombo->setEnabled(false);
    if (recDsdCheck)
        recDsdCheck->setEnabled(available);
    if (recDsdModeCombo)
        recDsdModeCombo->setEnabled(available && direct);
    // The stop button is only ever switched off here; enabling it belongs to a running recording,
    // in startRecording.
    if (!available && recStopBtn)
        recStopBtn->setEnabled(false);
}

// Refills the capture combo from the lists cached by parseDeviceList, without asking the engine
// again. The mode is logged even when there is no listing to show.
void MainWindow::refillRecordDevices(bool exclusive)
{
    appendLog(exclusive ? tr("录音模式: 独占(直通) —— 设备必须支持独占采集") : tr("录音模式: 共享(系统混音)"));
    if (!recDevCombo || recordDevicesShared.isEmpty())
        return;  // no listing yet
    const QString previous = recDevCombo->currentText().trimmed();
    recDevCombo->clear();
    // The exclusive list holds bare names and may be empty while the shared one is not, which
    // leaves the combo without entries.
    recDevCombo->addItems(exclusive ? recordDevicesExclusive : recordDevicesShared);
    selectExact(recDevCombo, previous);
    appendLog(tr("录音设备清单: %1 个 (模式=%2)").arg(recDevCombo->count()).arg(exclusive ? tr("独占") : tr("共享")));
}

// Starts the test and returns at once; the result arrives later through reportDeviceTest. Refused
// during a recording or while an earlier test is still running.
void MainWindow::runDeviceTest()
{
    if (recording) {
        appendLog(tr("录音中不要做设备检测 — 先停止录音"), true);
        return;
    }
    if (deviceTestSession && deviceTestSession->isRunning()) {
        appendLog(tr("检测还在进行中(1 秒)"));
        return;
    }
    const QString device = recMonDevCombo ? recMonDevCombo->currentText().trimmed() : QString();
    // In-process, the application's own path stands in for the engine program, so the emptiness
    // check below matters for the child-process case.
    const QString program = useInProcEngine() ? QCoreApplication::applicationFilePath() : findEngineProgram();
    if (program.isEmpty()) {
        appendLog(tr("检测不可用: 找不到引擎"), true);
        return;
    }
    deviceTestSession = createEngineSession(this);
    // Both run on the session's thread: they only queue calls to the window.
    deviceTestSession->onLine = [this](const QString& line, bool isStderr) {
        // The trimmed text is captured by value because the queued call runs after the reference
        // passed to onLine may be gone.
        QMetaObject::invokeMethod(
            this, [this, text = line.trimmed(), isStderr] { appendLog(text, isStderr); }, Qt::QueuedConnection);
    };
    // The device is captured now, so the report names the one tested even if the combo changes
    // meanwhile.
    deviceTestSession->onFinished = [this, device](int exitCode, bool) {
        QMetaObject::invokeMethod(
            this, [this, device, exitCode] { reportDeviceTest(device, exitCode); }, Qt::QueuedConnection);
    };
    // An empty device leaves the option out, and the log then calls it the default output.
    QList<QString> args{QStringLiteral("--monitor-test"), QStringLiteral("1000")};
    if (!device.isEmpty())
        args << QStringLiteral("--record-monitor-device") << device;
    appendRecordFxArgs(args);
    const bool withEffects = recFxCheck && recFxCheck->isChecked();
    appendLog(tr("检测: 向 '%1' 放 1 秒 1 kHz%2")
                  .arg(device.isEmpty() ? tr("(默认输出)") : device, withEffects ? tr("(带效果)") : QString()));
    // A negative result means that the session did not start. The error text has to be read before
    // reset() destroys the session holding it.
    if (deviceTestSession->start(program, args) < 0) {
        appendLog(tr("检测起不来: %1").arg(deviceTestSession->errorText()), true);
        deviceTestSession.reset();
    }
}

void MainWindow::reportDeviceTest(const QString& device, int rc)
{
    const QString shown = device.isEmpty() ? tr("(默认输出)") : device;
    if (rc == 0)
        appendLog(tr("检测结束: 1 kHz 已送到 '%1' — 听到说明这台设备/这条线是通的").arg(shown));
    else
        appendLog(tr("检测失败 (rc=%1): '%2' 打不开或不出声 — 换一台再试").arg(rc).arg(shown), true);
}
