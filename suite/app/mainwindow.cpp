#include "app/mainwindow.h"
#include "app/settings_file.h"
#include "app/window_size.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>

MainWindow* currentMainWindow = nullptr;

MainWindow::MainWindow()
{
    currentMainWindow = this;
    setWindowTitle(tr("Corvelle — 音频转换工具"));
    // buildUi widens it further where the screen can give the pages the room they need.
    const QScreen* screen = QGuiApplication::primaryScreen();
    resize(defaultWindowSize(screen ? screen->availableGeometry().size() : QSize()));

    buildUi();
    applyInitialSelections();
    // Restored values replace the selections above; only buildUi's own connections exist yet.
    loadSettings();
    if (qEnvironmentVariableIsSet("QARN_AI_DUMPSETTINGS"))
        QTimer::singleShot(0, this, [this] { dumpSettings(); });
    wireSignals();
    enableOptionPanels();
    applyForceChannelsRule();
    applyRestoredEnabledStates();
    setMessageSink(mainWindowLogSink);

    pollTimer = new QTimer(this);
    QObject::connect(pollTimer, &QTimer::timeout, this, [this] { pollSessions(); });
    pollTimer->start(150);
    QTimer::singleShot(300, this, [this] { probeRecordingSupport(); });

    const std::unique_ptr<QSettings> settings(openSettingsFile());
    appendLog(tr("参数保存位置: %1").arg(QDir::toNativeSeparators(settings->fileName())));
    logEngineLocation();
}

void MainWindow::applyInitialSelections()
{
    // The pages create these widgets; until a page exists there is nothing to select.
    if (osCombo)
        osCombo->setCurrentIndex(4);
    if (dstCompSpin)
        dstCompSpin->setEnabled(false);
    if (algoCombo)
        algoCombo->setCurrentIndex(0);
    if (winCombo)
        winCombo->setCurrentIndex(0);
    if (remezGroup)
        remezGroup->setEnabled(false);
    if (windowGroup)
        windowGroup->setEnabled(true);
}

void MainWindow::logEngineLocation()
{
    if (useInProcEngine()) {
        appendLog(tr("引擎核: 进程内 (直接调用 qarn_engine_core, 不启动 QarnEngine.exe)"));
        return;
    }
    const QString found = findEngineProgram();
    if (!found.isEmpty()) {
        enginePath = found;
        appendLog(tr("找到 QarnEngine (音频转换引擎): %1").arg(enginePath));
    } else {
        appendLog(tr("警告: 未找到 QarnEngine — 转换功能不可用。请将其放在程序同目录、或加入 PATH。"));
        statusBar()->showMessage(tr("未找到 QarnEngine"));
    }
}

void MainWindow::pollSessions()
{
    if (conversionSession)
        conversionSession->poll();
    drainConversionEvents();
    if (playerSession)
        playerSession->poll();
    drainPlayerEvents();
    if (recorderSession)
        recorderSession->poll();
    drainRecorderEvents();
    if (deviceTestSession)
        deviceTestSession->poll();
    if (monitorSession)
        monitorSession->poll();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    saveSettings();
    QMainWindow::closeEvent(event);
}

MainWindow::~MainWindow()
{
    saveSettings();
    pollTimer->stop();

    if (conversionSession) {
        conversionSession->kill();
        conversionSession->waitForFinished(2000);
    }
    if (playerSession) {
        playerSession->writeLine(QStringLiteral("stop\n"));
        if (!playerSession->waitForFinished(5000))
            playerSession->kill();
        playerSession.reset();
    }
    if (recorderSession) {
        // The child recorder finishes its file on "q"; the in-process one reads its control
        // queue, where only "stop-record" means the same, and where a recorder that already
        // finished its file and only monitors ends on "stop".
        const bool onlyMonitoring = monitorContinues && recordingFinalized;
        recorderSession->writeLine(!recorderSession->isInProcess() ? QStringLiteral("q")
                                   : onlyMonitoring                ? QStringLiteral("stop")
                                                                   : QStringLiteral("stop-record"));
        if (!recorderSession->waitForFinished(8000))
            recorderSession->kill();
        recorderSession.reset();
    }
    if (currentMainWindow == this)
        currentMainWindow = nullptr;

    // Sessions go while the boxes their threads write into still exist, and before the
    // widgets (the base class) they may report to.
    monitorSession.reset();
    deviceTestSession.reset();
    conversionSession.reset();
    sessionTempDir.reset();
}
