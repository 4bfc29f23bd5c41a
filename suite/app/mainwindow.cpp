#include "app/mainwindow.h"
#include "app/settings_file.h"
#include "app/window_size.h"
#include "capture/capture_control.h"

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
    : runnerHost(makeRunnerHost()),
      runner(
          *runnerHost, [this] { return createEngineSession(this); }, [this] { return collectOptions(); })
{
    currentMainWindow = this;
    setWindowTitle(tr("Corvelle — 音频转换工具"));
    // buildUi widens it further where the screen can give the pages the room they need.
    const QScreen* screen = QGuiApplication::primaryScreen();
    resize(defaultWindowSize(screen ? screen->availableGeometry().size() : QSize()));

    createCaptureControl();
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
    runner.poll();
    capture->pollSessions();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The close is never refused; a running job ends as Stop ends it, before the program does.
    runner.stopForExit();
    saveSettings();
    QMainWindow::closeEvent(event);
}

MainWindow::~MainWindow()
{
    saveSettings();
    pollTimer->stop();

    // Quitting without a close (the restart of a language change) stops the job the same way.
    runner.stopForExit();
    if (runner.conversionSession) {
        runner.conversionSession->kill();
        runner.conversionSession->waitForFinished(2000);
    }
    // Sessions go while the boxes their threads write into still exist, and before the
    // widgets (the base class) they may report to.
    capture->closeSessions();
    if (currentMainWindow == this)
        currentMainWindow = nullptr;
    runner.conversionSession.reset();
    sessionTempDir.reset();
}
