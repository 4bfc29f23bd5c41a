#include "app/startup.h"
#include "app/record_test_hook.h"

#include "app/console.h"
#include "app/hooks.h"
#include "app/mainwindow.h"
#include "engine/engine_entries.h"
#include "seams/app_exit.h"
#include "seams/dialogs.h"
#include "update/update_ui.h"

#include "interface_language.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>
#include <cstring>

bool wantsEnginePassThrough(int argc, char** argv) { return argc >= 2 && argv[1] && argv[1][0] == '-'; }

namespace {

// Qt's command-line options (application, GUI, widgets and the X11 platform), as Qt spells them with
// one dash; Qt also takes each with two. A value may follow as the next argument, or after '=' for
// the options that allow it.
struct QtOption {
    const char* name;
    bool takesValue;
    bool allowsAttached;  // "-style=fusion"
    bool alsoEngine;      // the engine has an option of that name in its double-dash form
};

constexpr QtOption kQtOptions[] = {
    {"platform", true, false, false},
    {"platformpluginpath", true, false, false},
    {"platformtheme", true, false, false},
    {"plugin", true, false, false},
    {"qwindowgeometry", true, false, false},
    {"qwindowicon", true, false, false},
    {"qwindowtitle", true, false, false},
    {"geometry", true, false, false},
    {"title", true, false, true},
    {"icon", true, false, false},
    {"display", true, false, false},
    {"name", true, false, false},
    {"visual", true, false, false},
    {"session", true, false, false},
    {"style", true, true, false},
    {"stylesheet", true, true, false},
    {"qmljsdebugger", false, true, false},
    {"reverse", false, false, true},
    {"widgetcount", false, false, false},
    {"testability", false, false, false},
    {"nograb", false, false, false},
    {"dograb", false, false, false},
};

// How many arguments from argv[i] on Qt takes as one of its options (0: not Qt's).
int qtOptionLength(int i, int argc, char** argv)
{
    const char* arg = argv[i];
    if (!arg || arg[0] != '-')
        return 0;
    const bool doubleDash = arg[1] == '-';
    const char* word = arg + (doubleDash ? 2 : 1);
    for (const QtOption& o : kQtOptions) {
        if (doubleDash && o.alsoEngine)
            continue;
        const std::size_t n = std::strlen(o.name);
        if (std::strncmp(word, o.name, n) != 0)
            continue;
        if (word[n] == '=' && o.allowsAttached)
            return 1;
        if (word[n] != '\0')
            continue;
        if (!o.takesValue)
            return 1;
        // Qt leaves a value option without its value where it is.
        return i + 1 < argc ? 2 : 0;
    }
    return 0;
}

}  // namespace

std::vector<char*> engineCommandLine(int argc, char** argv)
{
    int first = 1;
    while (first < argc) {
        const int n = qtOptionLength(first, argc, argv);
        if (n == 0)
            break;
        first += n;
    }
    if (argc < 1 || first >= argc)
        return {};
    std::vector<char*> engine{argv[0]};
    engine.insert(engine.end(), argv + first, argv + argc);
    return wantsEnginePassThrough(int(engine.size()), engine.data()) ? engine : std::vector<char*>{};
}

bool windowLacksDisplay(int argc, char** argv)
{
#if defined(_WIN32) || defined(__APPLE__)
    (void)argc;
    (void)argv;
    return false;
#else
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return false;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            return false;  // the caller chose one
    }
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#endif
}

void runStartupHook(MainWindow& window)
{
    if (qEnvironmentVariableIsSet("QARN_GUI_EQDEMO")) {
        runEqualizerDemo(window);
    } else if (qEnvironmentVariableIsSet("QARN_GUI_PLAYDEMO")) {
        if (window.optionTabs)
            window.optionTabs->setCurrentIndex(4);
    } else if (qEnvironmentVariableIsSet("QARN_AI_PLAYTEST")) {
        runPlayTest(window);
    } else if (qEnvironmentVariableIsSet("QARN_AI_RECTEST")) {
        bool isNumber = false;
        const int stopMs = qEnvironmentVariableIntValue("QARN_AI_RECTEST_STOP", &isNumber);
        runRecordTest(&window, QString::fromLocal8Bit(qgetenv("QARN_AI_RECTEST")), isNumber ? stopMs : 0);
    } else if (qEnvironmentVariableIsSet("QARN_PREVIEW_FILE")) {
        const QString path = QString::fromLocal8Bit(qgetenv("QARN_PREVIEW_FILE"));
        if (QFileInfo::exists(path))
            window.openPreview(path, false, qEnvironmentVariableIsSet("QARN_PREVIEW_SPECTRO"));
    }
}

void runPlayTest(MainWindow& window)
{
    bool isNumber = false;
    int stopMs = qEnvironmentVariableIntValue("QARN_AI_PLAYTEST_STOP", &isNumber);
    if (!isNumber)
        stopMs = 0;
    const QString path = QString::fromLocal8Bit(qgetenv("QARN_AI_PLAYTEST"));
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        window.appendLog(
            QCoreApplication::translate("MainWindow", "错误: QARN_AI_PLAYTEST 指定的文件不存在: %1").arg(path), true);
        return;
    }
    window.outEdit->setText(path);
    MainWindow* target = &window;
    QTimer::singleShot(500, target, [target] { target->startPlayback(); });
    if (stopMs > 0)
        QTimer::singleShot(stopMs + 500, target, [target] { target->stopPlayback(); });
}

int runEndingHooks(MainWindow& window, const QString& codeInForce)
{
    if (qEnvironmentVariableIsSet("QARN_GUI_DUMP_MOD")) {
        for (const QString& line : dumpModulatorArgs(&window))
            writeLineToStream(stdout, line);
        return 0;
    }
    if (qEnvironmentVariableIsSet("QARN_GUI_SMOKE")) {
        writeLineToStream(stdout, smokeLine(codeInForce));
        if (qEnvironmentVariableIsSet("QARN_GUI_SMOKE_ABOUT"))
            smokeCheckAboutDialog(&window, reportSmokeAbout);
        else
            QTimer::singleShot(0, &window, [] { requestAppExit(0); });
    }
    return runAppEventLoop();
}

void addStatusBarItems(MainWindow& window)
{
    QStatusBar* bar = window.statusBar();
    bar->addPermanentWidget(new QLabel(QCoreApplication::translate("UiLangRow", "语言")), 0);
    bar->addPermanentWidget(makeUiLanguageRow(&window), 0);
    UiLanguageHooks& hooks = uiLanguageHooks();
    hooks.notice = [](QWidget* parent, const QString& title, const QString& text) {
        dialogs().information(parent, title, text);
    };
    // A restart ends what runs: the user may keep the language as it is instead.
    hooks.confirmRestart = [&window](QWidget* parent) {
        const bool busy = window.runner.running() || window.capture->playerRunning || window.capture->recorderSession;
        if (!busy)
            return true;
        const QString text = QCoreApplication::translate(
            "MainWindow", "切换界面语言会重启程序，正在进行的转换、播放或录音会被停止。\n现在切换并重启吗？");
        const int answer =
            dialogs().choice(QMessageBox::Warning, parent, QCoreApplication::translate("UiLangRow", "语言"), text,
                             {QCoreApplication::translate("MainWindow", "停止并重启"),
                              QCoreApplication::translate("MainWindow", "取消")},
                             1);
        return answer == 0;
    };
    // The new process reads the widget settings before this one would save them on close, and
    // finds no partial output of a job this one was running.
    hooks.beforeRestart = [&window] {
        window.runner.stopForExit();
        window.saveSettings();
    };
    auto* update = new QPushButton(QCoreApplication::translate("MainWindow", "检查更新…"));
    update->setToolTip(update->text());
    QObject::connect(update, &QPushButton::clicked, &window, [&window] { checkForUpdates(&window, false); });
    bar->addPermanentWidget(update, 0);
}

int corvelleMain(int argc, char** argv)
{
    rememberStartEnvironment();
    attachParentConsole();
    // The role is decided on the arguments as given: an application object would take what looks like
    // its options from anywhere in the line, values of the engine's options included.
    std::vector<char*> engineArgs = engineCommandLine(argc, argv);
    if (!engineArgs.empty()) {
        // No window in this role, so no display is needed: a plain application object.
        int appArgc = 1;
        char* appArgv[] = {argv[0], nullptr};
        QCoreApplication app(appArgc, appArgv);
        applySettingsDirOverride();
        const int engineArgc = int(engineArgs.size());
        engineArgs.push_back(nullptr);
        // The host block carries function addresses for in-process calls; from a command line it would
        // let the caller pick what the engine jumps to, so the program refuses it.
        for (int i = 1; i < engineArgc; ++i) {
            if (qstrcmp(engineArgs[i], "-inproc-host") == 0 || qstrcmp(engineArgs[i], "-inproc-ctl") == 0 ||
                qstrcmp(engineArgs[i], "-inproc-ctl-fn") == 0) {
                std::fputs("[engine] the program does not take -inproc-host / -inproc-ctl / -inproc-ctl-fn\n", stderr);
                return -2;
            }
        }
        return runEngineMain(engineArgc, engineArgs.data());
    }
    if (windowLacksDisplay(argc, argv)) {
        std::fprintf(stderr, "Corvelle: no display to open the window on (DISPLAY is not set)\n");
        return 1;
    }
    QApplication app(argc, argv);
    applySettingsDirOverride();

    QCoreApplication::setApplicationName(QStringLiteral("Corvelle"));
    QCoreApplication::setOrganizationName(QStringLiteral("QARN"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/lumetra.png")));
    const QString codeInForce = installTranslator(&app, loadUiLanguage());

    // Destroyed before the application object on every return below.
    MainWindow window;
    addStatusBarItems(window);
    window.prepareSessionDirs();
    if (qEnvironmentVariableIsSet("QARN_AI_PROBE"))
        window.probeRecordingSupport();
    if (qEnvironmentVariableIsSet("QARN_AI_AUTORUN"))
        window.runAutorun(QString::fromLocal8Bit(qgetenv("QARN_AI_AUTORUN")));
    window.show();
    grabWidgetShot(&window);
    checkForUpdatesOnStartup(&window);
    runStartupHook(window);
    return runEndingHooks(window, codeInForce);
}
