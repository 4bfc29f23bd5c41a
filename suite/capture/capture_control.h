// Playback, recording, monitoring and the device lists: the sessions of the playback and
// recording pages, their generations, line carries and flags, and what each step does with them.
// The window owns one control and gives it a view; the control never sees a widget.
#pragma once

#include "capture/recorder_args.h"
#include "seams/session_event_box.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class EngineSession;

// A device combo after a listing: its entries, the one shown, and, when it is not null, a text
// typed by hand that stays in the edit field although no entry reads so.
struct DeviceComboFill {
    QStringList items;
    int current = 0;
    QString editText;
};

// What the control reads from and writes to the window, as plain values.
class CaptureView {
public:
    virtual ~CaptureView() = default;

    // The one way the sessions' lines and the control's own lines reach the log pane.
    virtual void appendLog(const QString& text, bool isError = false) = 0;
    // A modal warning (through the window's dialog seam).
    virtual void warn(const QString& title, const QString& text) = 0;

    // The output file field: what is played and where a recording goes.
    virtual QString outputFile() const = 0;
    // The playback page: the player's device and whether it streams.
    virtual QString playerDevice() const = 0;
    virtual bool playerStreams() const = 0;
    virtual void setPlaybackButtons(bool running) = 0;

    // The recording page's values.
    virtual RecordFxSettings recordFxSettings() const = 0;
    virtual RecorderSettings recorderSettings() const = 0;
    virtual void setRecordStartEnabled(bool enabled) = 0;
    virtual void setRecordStopEnabled(bool enabled) = 0;
    virtual void setRecordStopText(const QString& text) = 0;
    // The progress bar: its text format, and full or empty.
    virtual void setProgress(const QString& format, bool full) = 0;
    virtual void setMonitorChecked(bool checked) = 0;
    virtual void setMonitorText(const QString& text) = 0;

    // The device combos: the text shown, and a refill after a listing.
    virtual QString monitorDeviceText() const = 0;
    virtual QString recordDeviceText() const = 0;
    virtual void fillMonitorDevices(const DeviceComboFill& fill) = 0;
    virtual void fillRecordDevices(const DeviceComboFill& fill) = 0;
    // The backend line, and the page's controls enabled or not by the verdict.
    virtual void showRecordingBackend(bool available, const QString& line) = 0;

    // The run's engine log file and its session folder, made on first use (empty when there is none).
    virtual QString engineLogFile() = 0;
    virtual QString sessionTempPath() = 0;
};

// The entry of `items` that restores the combo's previous choice `previous`; -1 when none does.
// Every refill after a listing compares the combo's text here and nowhere else.
int previousDeviceIndex(const QStringList& items, const QString& previous);

class CaptureControl : public QObject {
    // Its texts are the window's: the same translation context.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    enum class SessionKind { Player, Engine };
    using SessionFactory = std::function<std::unique_ptr<EngineSession>(SessionKind, QObject* parent)>;

    explicit CaptureControl(CaptureView& view);
    ~CaptureControl() override;
    CaptureControl(const CaptureControl&) = delete;
    CaptureControl& operator=(const CaptureControl&) = delete;

    // Playback (capture_player.cpp).
    void startPlayback();
    void stopPlayback();
    void sendControlLine(const QString& text);
    void handlePlayerStopOverdue(int generation);
    void forceEndUnresponsivePlayer(int generation);
    void drainPlayerEvents();

    // Recording, monitoring and the live lines (capture_recording.cpp).
    void startRecording();
    void stopRecording();
    void onRecorderStopTimeout(EngineSession* armedSession, int generation);
    void onRecorderOutput(const QByteArray& bytes, bool isStderr);
    void drainRecorderEvents();
    void toggleMonitoring(bool on);
    void onMonitorLine(int generation, const QString& line, bool isStderr);
    void onMonitorFinished(int generation);
    void appendRecordFxArgs(QList<QString>& args);
    QString reverbParamText() const;
    void pushLiveEffects();
    void pushLiveMix();
    QString recorderProgram() const;
    EngineSession* liveTarget() const;

    // Device lists, the device test and the recording-support probe (capture_devices.cpp).
    void probeRecordingSupport();
    void parseDeviceList(const QString& reply);
    void showRecordingBackend(bool available, const QString& detail);
    void refillRecordDevices(bool exclusive);
    void runDeviceTest();
    void reportDeviceTest(const QString& device, int rc);

    // One tick of the window's poll: player, recorder, device test, monitor.
    void pollSessions();
    // The window is closing: the player and the recorder are asked to end and given their
    // time, then every session goes.
    void closeSessions();

    // Replaced by tests; by default the engine's own sessions.
    SessionFactory sessionFactory;

    // ---- Sessions and their event boxes. The boxes are declared before the sessions so that
    // a session, whose threads write into its box, always goes first.
    ByteEventBox playerEvents;
    ByteEventBox recorderEvents;
    std::unique_ptr<EngineSession> playerSession;
    std::unique_ptr<EngineSession> recorderSession;
    std::unique_ptr<EngineSession> deviceTestSession;
    std::unique_ptr<EngineSession> monitorSession;

    bool probeStarted = false;
    bool probeDone = false;

    // Player and recorder state.
    bool playerRunning = false;
    int playerGeneration = 0;  // carried by the stop watchdog: an old one never touches a new playback
    QByteArray playerLineCarry;
    bool recordingSupported = true;
    QStringList recordDevicesShared;     // every input device with its display suffix
    QStringList recordDevicesExclusive;  // bare names of the devices that can capture exclusively
    QByteArray recorderLineCarry;
    bool recording = false;
    bool recordStopRequested = false;
    bool monitorContinues = false;
    bool recordingFinalized = false;
    QString recordingPath;
    int recorderGeneration = 0;  // carried by the stop watchdog
    int monitorGeneration = 0;   // monitor callbacks of an older session are dropped

private:
    std::unique_ptr<EngineSession> makeSession(SessionKind kind);

    CaptureView& view;
};
