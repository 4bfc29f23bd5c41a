// Corvelle's one window. It owns every widget, the queue, the queue runner (which owns the
// conversion job's session), the capture control (which holds the player, recorder, device-test
// and monitor sessions), and the timers that drive them.
//
// Its methods are defined in app/ only, one subject per file (mainwindow_*.cpp); playback,
// recording and the device lists are the capture control's (capture/), and the window's methods
// of those names hand over to it (app/mainwindow_capture.cpp). The option pages are built one per
// file (page_*.cpp).
#pragma once

#include "app/advanced_widgets.h"
#include "app/engine_api.h"
#include "capture/capture_control.h"
#include "queue/batch_runner.h"
#include "seams/session_event_box.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <string>

class EqCurveWidget;
class FileListWidget;
class QButtonGroup;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class QDialog;
class QDoubleSpinBox;
class QGroupBox;
class QJsonObject;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSplitter;
class QSpinBox;
class QTableWidget;
class QTabWidget;
class QTimer;
struct EqBandRow;
enum class ApplyStep;

class MainWindow : public QMainWindow {
    // No meta-object of its own: texts are looked up in the context "MainWindow" all the same.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    MainWindow();
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Log pane (app/log_pane.cpp).
    void appendLog(const QString& text, bool isError = false);
    void appendEngineLogTail();
    // True while lines wait for the pane (a flood goes in over several turns of the event loop).
    bool logPaneBehind() const;
    // While one lives, appendLog collects the pane's lines; the last one to go puts them into
    // the pane in one edit. The mirror file still gets each line at once.
    class LogBatch {
    public:
        explicit LogBatch(MainWindow& window);
        ~LogBatch();
        LogBatch(const LogBatch&) = delete;
        LogBatch& operator=(const LogBatch&) = delete;

    private:
        MainWindow& window;
    };

    // Engine output and the run's folders (app/mainwindow_engine.cpp); the conversion's lines
    // are the runner's.
    void onEngineOutput(QByteArray& carry, bool isStderr);
    void handleConversionLine(const QString& line, bool isStderr);
    int progressBarValue(int filesDone, double fraction) const;
    void prepareSessionDirs();
    // The recorder's output (a forward to the capture control, app/mainwindow_capture.cpp).
    void onRecorderOutput(const QByteArray& bytes, bool isStderr);

    // Session drains, run by every poll tick.
    void drainConversionEvents();
    void drainPlayerEvents();
    void drainRecorderEvents();
    void onConversionFinished(int exitCode, bool crashed);

    // Defined with the settings, the devices and the hooks.
    void loadSettings();
    void saveSettings();
    void probeRecordingSupport();
    void dumpSettings();

    // About and diagnostics (app/about_dialog.cpp). build: not shown yet; show: delete-on-close, modal.
    QDialog* buildAboutDialog(QWidget* parent);
    int showAboutDialog(QWidget* parent);

    // ---- Playback, device lists, device test and the recording-support probe: forwards to the
    // capture control (app/mainwindow_capture.cpp).
    void startPlayback();
    void stopPlayback();
    void sendControlLine(const QString& text);
    void handlePlayerStopOverdue(int generation);
    void forceEndUnresponsivePlayer(int generation);
    void parseDeviceList(const QString& reply);
    void refillRecordDevices(bool exclusive);
    void runDeviceTest();
    void reportDeviceTest(const QString& device, int rc);
    void showRecordingBackend(bool available, const QString& detail);

    // ---- Recording, monitoring and the live effect lines: forwards to the capture control, and
    // the page's widgets read into values and switched by its rules (app/mainwindow_capture.cpp).
    void startRecording();
    void stopRecording();
    void onRecorderStopTimeout(EngineSession* armedSession, int generation);
    void toggleMonitoring(bool on);
    void onMonitorLine(int generation, const QString& line, bool isStderr);
    void onMonitorFinished(int generation);
    void applyDsdDirectRule(bool on);
    void appendRecordFxArgs(QList<QString>& args);
    QString reverbParamText() const;
    void pushLiveEffects();
    void pushLiveMix();
    void wireRecording();
    RecordFxSettings recordFxSettings() const;
    RecorderSettings recorderSettings() const;
    QString recorderProgram() const;
    EngineSession* liveTarget() const;
    void showRecordingBackendWidgets(bool available, const QString& line);

    // ---- Input queue, options binding, start and stop, queue runner, unattended run, disc sources
    // (app/mainwindow_queue.cpp, _binding, _start, _runner, _autorun, _disc).
    void addInputFiles(const QStringList& paths);
    void clearInputs();
    void removeSelectedInputs();
    QString queueItemLabel(const QString& entry, QueueRowState state) const;
    void setQueueItemState(int row, QueueRowState state);
    void chooseInputFiles();
    void chooseInputFolder();
    void showDiscSourceDialog();
    void addDiscSources(const QStringList& urls);
    ConversionOptions collectOptions();
    void applyOptions(const ConversionOptions& options);
    void applyMasterPreset(int oversamplingIndex, int taps, bool highBandwidth, const QString& label);
    void startConversion();
    void stopConversion();
    void runNext();
    void showBatchSummary();
    QString autoOutputPath(const QString& entry) const;
    void runAutorun(const QString& value);

    // ---- Presets (the format in queue/preset_format.h; app/mainwindow_runner.cpp, app/preset_manager.cpp).
    // The preset members of a record, all of them.
    static QJsonObject presetToJson(const ConversionOptions& options);
    // `base` (a default record when null) with what the object holds; *unknownCount receives the
    // number of top-level members no field has.
    static ConversionOptions presetFromJson(const QJsonObject& object, unsigned* unknownCount,
                                            const ConversionOptions* base);
    void showPresetManager();
    void showTrackPresetDialog();

    // ---- Enabled states and the queue counter (app/mainwindow_wiring.cpp).
    void setRunning(bool running);
    void enableOptionPanels();
    void applyOutputFolderRule();
    void updateFileCount();

    // Layout report of the recording page (QARN_AI_DUMPLAYOUT).
    void dumpLayout();

    // ---- The queue runner: the batch, the conversion session and its box. It reaches the
    // window through runnerHost (app/mainwindow_runner.cpp).
    std::unique_ptr<BatchRunnerHost> runnerHost;
    BatchRunner runner;

    // ---- Sessions and their event boxes. The boxes are declared before the sessions so that
    // a session, whose threads write into its box, always goes first.
    QTimer* pollTimer = nullptr;
    // Playback, recording, monitoring and the device lists, with their sessions; the view it
    // talks to goes after it.
    std::unique_ptr<CaptureView> captureView;
    std::unique_ptr<CaptureControl> capture;

    QString enginePath;
    QString decoderLibraryPath;
    std::unique_ptr<QTemporaryDir> sessionTempDir;
    QString engineLogFile;
    QFile mirrorLogFile;
    struct PendingLogLine {
        QString text;
        bool isError = false;
    };
    QList<PendingLogLine> pendingLogLines;  // not in the pane yet: collected by a LogBatch, or behind a flood
    int logBatchDepth = 0;
    bool logPaneReplaced = false;  // the waiting lines push out everything the pane shows
    bool logFlushQueued = false;
    int savedTaps = 8192;

    // Queue and run state.
    QStringList inputFiles;                // one entry per queue row, in row order
    QSet<QString> inputKeys;               // inputPathKey of every entry: the duplicate test
    QHash<QString, QString> trackPresets;  // entry -> preset file of that entry
    bool converting = false;

    // ---- Queue panel.
    QWidget* queuePanel = nullptr;
    QPushButton* addFilesBtn = nullptr;
    QPushButton* addDirBtn = nullptr;
    QPushButton* addDiscBtn = nullptr;
    QPushButton* removeBtn = nullptr;
    QPushButton* clearBtn = nullptr;
    QPushButton* previewBtn = nullptr;
    QPushButton* trackPresetBtn = nullptr;
    QLabel* countLabel = nullptr;
    FileListWidget* fileList = nullptr;
    QLineEdit* outEdit = nullptr;
    QPushButton* outBrowseBtn = nullptr;
    QLineEdit* decLibPath = nullptr;
    QPushButton* decLibChooseBtn = nullptr;
    QPushButton* decLibClearBtn = nullptr;
    QLineEdit* outDirEdit = nullptr;
    QPushButton* outDirBrowseBtn = nullptr;
    QComboBox* fmtCombo = nullptr;
    QLineEdit* namePatternEdit = nullptr;
    QLabel* artistLabel = nullptr;
    QLineEdit* artistEdit = nullptr;
    QLabel* titleLabel = nullptr;
    QLineEdit* titleEdit = nullptr;
    QLabel* albumLabel = nullptr;
    QLineEdit* albumEdit = nullptr;
    QLabel* genreLabel = nullptr;
    QLineEdit* genreEdit = nullptr;
    QLabel* yearLabel = nullptr;
    QLineEdit* yearEdit = nullptr;
    QSpinBox* trackNumSpin = nullptr;
    QLabel* commentLabel = nullptr;
    QLineEdit* commentEdit = nullptr;
    QCheckBox* metaFromInputCheck = nullptr;

    // ---- Option tabs.
    QTabWidget* optionTabs = nullptr;
    QScrollArea* recordingPageArea = nullptr;  // the scroll area of page 7

    // ---- Run bar and log pane.
    QPushButton* startBtn = nullptr;
    QPushButton* stopBtn = nullptr;
    QPushButton* clearLogBtn = nullptr;
    QCheckBox* verboseCheck = nullptr;
    QCheckBox* keepLogCheck = nullptr;
    QPushButton* aboutBtn = nullptr;
    QPushButton* noticesBtn = nullptr;
    QPushButton* referencesBtn = nullptr;
    QProgressBar* progressBar = nullptr;
    QPlainTextEdit* logPane = nullptr;

    // ---- Page widgets that the window itself touches; the pages create them.
    QComboBox* osCombo = nullptr;
    QSpinBox* dstCompSpin = nullptr;
    QComboBox* algoCombo = nullptr;
    QComboBox* winCombo = nullptr;
    QGroupBox* remezGroup = nullptr;
    QGroupBox* windowGroup = nullptr;
    QDoubleSpinBox* recRvWetSpin = nullptr;
    QDoubleSpinBox* recRvFilterSpin = nullptr;
    QDoubleSpinBox* recRvFadeSpin = nullptr;
    QDoubleSpinBox* recRvPreSpin = nullptr;
    QDoubleSpinBox* recRvPremixSpin = nullptr;
    QDoubleSpinBox* recRvSizeSpin = nullptr;
    QDoubleSpinBox* recRvMixSpin = nullptr;
    QDoubleSpinBox* monVolSpin = nullptr;
    QComboBox* recMonDevCombo = nullptr;
    QPushButton* recStartBtn = nullptr;
    QPushButton* recStopBtn = nullptr;

    // ==== Page 0, basic parameters (app/page_basic.cpp).
    QComboBox* famCombo = nullptr;
    QLabel* dsdRateLabel = nullptr;
    QSpinBox* tapsSpin = nullptr;
    QButtonGroup* modGroup = nullptr;
    QRadioButton* modSingleRadio = nullptr;
    QRadioButton* modMashRadio = nullptr;
    QRadioButton* modSosEfRadio = nullptr;
    QRadioButton* modCifbRadio = nullptr;
    QRadioButton* modCrfbRadio = nullptr;
    QCheckBox* polyCheck = nullptr;
    QPushButton* presetClassicBtn = nullptr;
    QPushButton* presetPopBtn = nullptr;
    QPushButton* presetJazzBtn = nullptr;
    QPushButton* presetManagerBtn = nullptr;
    QCheckBox* dstCheck = nullptr;
    QCheckBox* dxdCheck = nullptr;
    QCheckBox* reverseCheck = nullptr;
    QCheckBox* highBwCheck = nullptr;
    QCheckBox* openclCheck = nullptr;
    QCheckBox* cudaCheck = nullptr;
    QCheckBox* pdfCheck = nullptr;
    QCheckBox* reportCheck = nullptr;
    QCheckBox* noiseProfCheck = nullptr;
    QComboBox* denoiseCombo = nullptr;
    QCheckBox* keepHarmCheck = nullptr;
    QCheckBox* peakCheck = nullptr;
    QCheckBox* rmsCheck = nullptr;
    QCheckBox* noDynRangeCheck = nullptr;
    void updateDsdRateLabel();
    // Index of the osCombo entry for a DSD multiplier (64, 128, ...), -1 when there is none.
    int osIndexForMultiplier(int multiplier) const;

    // ==== Page 1, filter (app/page_filter.cpp).
    QComboBox* ftCombo = nullptr;
    QCheckBox* predistCheck = nullptr;
    QDoubleSpinBox* betaSpin = nullptr;
    QSpinBox* maxIterSpin = nullptr;
    QSpinBox* gridSpin = nullptr;
    QDoubleSpinBox* sgaSpin = nullptr;
    QSpinBox* pcSpin = nullptr;
    QSpinBox* scSpin = nullptr;
    QDoubleSpinBox* absSpin = nullptr;
    QComboBox* absUnitCombo = nullptr;

    // ==== Page 2, equaliser (app/page_equalizer.cpp; the table's operations in app/mainwindow_eq.cpp).
    QCheckBox* eqCheck = nullptr;
    QWidget* eqPanel = nullptr;
    QPushButton* eqAddBtn = nullptr;
    QPushButton* eqRemoveBtn = nullptr;
    QPushButton* eqClearBtn = nullptr;
    QTableWidget* eqTable = nullptr;
    EqCurveWidget* eqCurve = nullptr;
    QLabel* eqNoteLabel = nullptr;
    QList<QComboBox*> eqUnitCombos;  // one per table row, in row order
    void addEqBand(double freq, double gainDb, double width, char unit);
    // The table holds these bands, up to the band limit; one line says how many did not fit.
    void setEqBands(const std::vector<EqBand>& bands);
    // Drops the bands past the band limit, with that one line.
    void limitEqBands(std::vector<EqBand>& bands);
    void clearEqBands();
    void removeSelectedEqBands();
    bool eqBandAt(int row, EqBandRow& out) const;
    char eqBandUnit(int row) const;
    int eqBandCount() const;
    QString eqBandString() const;
    void refreshEqCurve();
    void onEqUnitChanged();

    // ==== Preview (app/mainwindow_preview.cpp).
    void previewCurrent();
    // `modal` runs the dialog to its end; `startOnSpectrogram` opens it on the spectrogram page.
    void openPreview(const QString& path, bool modal, bool startOnSpectrogram = false);

    // ==== Page 3, space and tone (app/page_spatial.cpp).
    QCheckBox* hrtfCheck = nullptr;
    QGroupBox* hrtfGroup = nullptr;
    QComboBox* hrtfModeCombo = nullptr;
    QDoubleSpinBox* hrtfMixSpin = nullptr;
    QDoubleSpinBox* hrtfSideMixSpin = nullptr;
    QDoubleSpinBox* hrtfDepthSpin = nullptr;
    QCheckBox* surroundCheck = nullptr;
    QGroupBox* surroundGroup = nullptr;
    QSpinBox* surroundDelaySpin = nullptr;
    QSpinBox* surroundMixSpin = nullptr;
    QCheckBox* surroundSideCheck = nullptr;
    QSpinBox* surroundBalSpin = nullptr;
    QGroupBox* toneGroup = nullptr;
    QDoubleSpinBox* bassSpin = nullptr;
    QDoubleSpinBox* trebleSpin = nullptr;
    QDoubleSpinBox* eqPrecutSpin = nullptr;
    QCheckBox* trimTailCheck = nullptr;
    QCheckBox* headroomCheck = nullptr;
    QCheckBox* reverbCheck = nullptr;
    QGroupBox* reverbGroup = nullptr;
    QDoubleSpinBox* convRvWetSpin = nullptr;
    QDoubleSpinBox* convRvFilterSpin = nullptr;
    QDoubleSpinBox* convRvFadeSpin = nullptr;
    QDoubleSpinBox* convRvPreSpin = nullptr;
    QDoubleSpinBox* convRvPremixSpin = nullptr;
    QDoubleSpinBox* convRvSizeSpin = nullptr;
    QDoubleSpinBox* convRvMixSpin = nullptr;
    QCheckBox* dsreCheck = nullptr;
    QGroupBox* dsreGroup = nullptr;
    QDoubleSpinBox* dsreMixSpin = nullptr;

    // ==== Page 4, channels (app/page_channels.cpp).
    QCheckBox* forceChCheck = nullptr;
    QSpinBox* resetChSpin = nullptr;
    QCheckBox* quadCheck = nullptr;
    QCheckBox* unsrsCheck = nullptr;
    QCheckBox* swapCheck = nullptr;

    // ==== Page 5, playback (app/page_playback.cpp).
    QLineEdit* dacDevEdit = nullptr;
    QCheckBox* dacStreamCheck = nullptr;
    QPushButton* playBtn = nullptr;
    QPushButton* stopPlayBtn = nullptr;

    // ==== Page 6, advanced (app/page_advanced.cpp): one row per advanced option, table order.
    AdvancedWidgetMap advancedWidgets;

    // ==== Page 7, recording (app/page_recording.cpp).
    QLabel* recBackendLabel = nullptr;
    QPushButton* recProbeBtn = nullptr;
    QComboBox* recDevCombo = nullptr;
    QLabel* recBackendNoteLabel = nullptr;
    QSpinBox* recChSpin = nullptr;
    QDoubleSpinBox* recGainSpin = nullptr;
    QSpinBox* recRateSpin = nullptr;
    QSpinBox* recDurSpin = nullptr;
    QDoubleSpinBox* recHeadSpin = nullptr;
    QSpinBox* recBufSpin = nullptr;
    QCheckBox* recExclCheck = nullptr;
    QCheckBox* recDsdCheck = nullptr;
    QComboBox* recDsdModeCombo = nullptr;
    QComboBox* recDsdRateCombo = nullptr;
    QCheckBox* recFxCheck = nullptr;
    QComboBox* recDenoiseCombo = nullptr;
    QCheckBox* recEqCheck = nullptr;
    QDoubleSpinBox* recWidthSpin = nullptr;
    QCheckBox* recReverbCheck = nullptr;
    QLineEdit* recBackingEdit = nullptr;
    QPushButton* recBackingBrowseBtn = nullptr;
    QDoubleSpinBox* recBackingGain = nullptr;
    QCheckBox* recBackingIntoRec = nullptr;
    QCheckBox* recMonitorCheck = nullptr;
    QSpinBox* monLatSpin = nullptr;
    QPushButton* monTestBtn = nullptr;
    QPushButton* monToggleBtn = nullptr;
    QPushButton* devRefreshBtn = nullptr;
    QLabel* monBackendNoteLabel = nullptr;
    QComboBox* monBackendCombo = nullptr;
    QLineEdit* monAsioDriver = nullptr;
    QCheckBox* recPdfCheck = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend struct MainWindowTestAccess;

    void pollSessions();
    std::unique_ptr<BatchRunnerHost> makeRunnerHost();
    void createCaptureControl();
    void applyInitialSelections();
    void logEngineLocation();

    // Layout (app/mainwindow_layout.cpp) and one builder per option page (app/page_*.cpp).
    void buildUi();
    QWidget* buildQueuePanel();
    QLayout* buildRunBar();
    void applyInitialSplit(QSplitter* splitter);
    void buildLogPane();
    void applyGuiTabHook();
    void applyAiTabHook();
    void onOptionPageChanged(int index);
    void chooseDecoderLibrary();
    void clearDecoderLibrary();
    QWidget* buildBasicPage();
    QWidget* buildFilterPage();
    QWidget* buildEqualizerPage();
    QWidget* buildSpatialPage();
    QWidget* buildChannelsPage();
    QWidget* buildPlaybackPage();
    QWidget* buildAdvancedPage();
    QWidget* buildRecordingPage();

    // Signal wiring and the option-panel rules (app/mainwindow_wiring.cpp).
    void wireSignals();
    void chooseOutputFile();
    void chooseOutputFolder();
    void chooseBackingTrack();
    void onDstToggled(bool on);
    void applyFilterDesignRule(int index);
    void applyForceChannelsRule();
    void applyPdfReportRule();
    void applyGroupRule(QWidget* group, bool on, const QString& onLine, const QString& offLine);
    void applyRestoredEnabledStates();

    // Puts the collected lines into the pane in one edit (app/log_pane.cpp).
    void flushLogLines();

    // The table rows of one step of applyOptions (app/mainwindow_binding.cpp).
    void applyOptionRows(const ConversionOptions& options, ApplyStep step);

    // The runner's steps (queue/batch_runner.h), in their order, and the report of a job's end.
    ConversionOptions jobOptionsFor(const QString& entry, int trackIndex);
    ConversionOptions applyTrackPreset(const QString& entry);
    bool placeJobOutput(const QString& entry, ConversionOptions& job);
    void startJobSession(const QString& program, const QList<QString>& args);
    void reportJobEnd(JobResult result, int exitCode, const QString& path);
    void reportStoppedJob(const QString& path, bool forced);
};

// The live window, null before the first and after the last; read by mainWindowLogSink.
extern MainWindow* currentMainWindow;

// The message sink the window installs: the builder's notes go to the log pane.
void mainWindowLogSink(const std::string& line);

// A scroll area without frame holding `page`, for QTabWidget::addTab.
QScrollArea* wrapInScrollArea(QWidget* page);
