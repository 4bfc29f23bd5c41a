#include "app/startup.h"

#include "app/app_exit.h"
#include "app/console.h"
#include "app/dialogs.h"
#include "app/mainwindow.h"
#include "app/shell_pending.h"
#include "update/update_ui.h"

#include "interface_language.h"

#include "qarn_engine_core.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>

#include <cstdio>
#include <cstring>

bool wantsEnginePassThrough(int argc, char** argv)
{
    return argc >= 2 && argv[1] && argv[1][0] == '-';
}

std::vector<char*> engineArgumentsFrom(const std::vector<char*>& original, int remainingCount,
                                       char* const* remaining)
{
    std::vector<char*> engine;
    int j = 0;
    bool afterTakenDoubleDash = false;
    for (char* arg : original) {
        if (j < remainingCount && remaining[j] == arg) {
            engine.push_back(arg);
            ++j;
            afterTakenDoubleDash = false;
        } else if (arg && std::strncmp(arg, "--", 2) == 0) {
            engine.push_back(arg);
            afterTakenDoubleDash = true;
        } else if (afterTakenDoubleDash) {
            engine.push_back(arg);  // the value Qt took with it ("--title" "")
            afterTakenDoubleDash = false;
        }
    }
    return engine;
}

bool chooseOffscreenForEngineRole(int argc, char** argv)
{
#if defined(_WIN32) || defined(__APPLE__)
    (void)argc;
    (void)argv;
    return false;
#else
    if (!wantsEnginePassThrough(argc, argv) || qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return false;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            return false;  // the caller chose one
    }
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return false;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
#endif
}

void runStartupHook(MainWindow& window)
{
    if (qEnvironmentVariableIsSet("QARN_PREVIEW_FILE")) {
        const QString path = QString::fromLocal8Bit(qgetenv("QARN_PREVIEW_FILE"));
        if (QFileInfo::exists(path))
            window.openPreview(path, false, qEnvironmentVariableIsSet("QARN_PREVIEW_SPECTRO"));
    }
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
    // The new process reads the widget settings before this one would save them on close.
    hooks.beforeRestart = [&window] { window.saveSettings(); };
    auto* update = new QPushButton(QCoreApplication::translate("MainWindow", "检查更新…"));
    update->setToolTip(update->text());
    QObject::connect(update, &QPushButton::clicked, &window, [&window] { checkForUpdates(&window, false); });
    bar->addPermanentWidget(update, 0);
}

int corvelleMain(int argc, char** argv)
{
    attachParentConsole();
    const bool forcedOffscreen = chooseOffscreenForEngineRole(argc, argv);
    const std::vector<char*> original(argv, argv + argc);
    QApplication app(argc, argv);
    applySettingsDirOverride();

    // Decided on what the application object left, with the engine's double-dash options that Qt
    // would also have taken given back: Qt's own options never reach the engine, and a reverse job
    // or a title tag is not lost to them.
    std::vector<char*> engineArgs = engineArgumentsFrom(original, argc, argv);
    if (wantsEnginePassThrough(int(engineArgs.size()), engineArgs.data())) {
        const int engineArgc = int(engineArgs.size());
        engineArgs.push_back(nullptr);
        // The host block carries function addresses for in-process calls; from a command line it would
        // let the caller pick what the engine jumps to, so the program refuses it.
        for (int i = 1; i < engineArgc; ++i) {
            if (qstrcmp(engineArgs[i], "-inproc-host") == 0 || qstrcmp(engineArgs[i], "-inproc-ctl") == 0
                || qstrcmp(engineArgs[i], "-inproc-ctl-fn") == 0) {
                std::fputs("[engine] the program does not take -inproc-host / -inproc-ctl / -inproc-ctl-fn\n", stderr);
                return -2;
            }
        }
        return qarn_engine_main(engineArgc, engineArgs.data());
    }
    if (forcedOffscreen) {
        // The offscreen platform was only meant for the engine role; a window needs a display.
        std::fprintf(stderr, "Corvelle: no display to open the window on (DISPLAY is not set)\n");
        return 1;
    }

    QCoreApplication::setApplicationName(QStringLiteral("Corvelle"));
    QCoreApplication::setOrganizationName(QStringLiteral("QARN"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/lumetra.png")));
    installTranslator(&app, loadUiLanguage());

    // Destroyed before the application object on every return below.
    MainWindow window;
    addStatusBarItems(window);
    window.prepareSessionDirs();
    if (qEnvironmentVariableIsSet("QARN_AI_PROBE"))
        window.probeRecordingSupport();
    if (qEnvironmentVariableIsSet("QARN_AI_AUTORUN"))
        window.runAutorun(QString::fromLocal8Bit(qgetenv("QARN_AI_AUTORUN")));
    window.show();
    checkForUpdatesOnStartup(&window);
    runStartupHook(window);
    return runAppEventLoop();
}
