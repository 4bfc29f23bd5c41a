// Corvelle's language row in the status bar, and the restart that makes a new choice take effect.
#include "interface_language.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalBlocker>

#include <optional>

// Builds a language selector whose change handler stores the new choice and relaunches the
// program. The row, the handler and the relaunch meet in one shared hooks object, where a set hook
// replaces the built-in message box or restart, and unset confirmation or pre-restart hooks are
// skipped. The relaunch starts from the environment noted earlier, minus two prefixes of
// variables.
UiLanguageHooks& uiLanguageHooks()
{
    static UiLanguageHooks hooks;
    return hooks;
}

QComboBox* makeUiLanguageRow(QWidget* window)
{
    auto* combo = new QComboBox(window);
    combo->addItem(QCoreApplication::translate("UiLangRow", "跟随系统"), QStringLiteral("system"));
    int count = 0;
    const UiLanguage* table = uiLanguageTable(&count);
    for (int i = 0; i < count; ++i) {
        const QString code = QLatin1String(table[i].code);
        if (hasUiTranslation(code))
            combo->addItem(QString::fromUtf8(table[i].nativeName), code);
    }
    // findData gives -1 when the stored code has no entry, for instance because its translation is
    // absent; the row then shows index 0, the system entry.
    const int stored = combo->findData(loadUiLanguage(), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(stored >= 0 ? stored : 0);
    combo->setToolTip(QCoreApplication::translate("UiLangRow", "界面语言。切换后程序会重启一次以便整套界面换语言。"));
    // Connected only now, so that building the row stores nothing.
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo,
                     [combo, window](int) { onUiLanguageChanged(combo, window); });
    return combo;
}

void onUiLanguageChanged(QComboBox* combo, QWidget* window)
{
    const QString code = combo->currentData().toString();
    const QString stored = loadUiLanguage();
    if (code == stored)
        return;
    UiLanguageHooks& hooks = uiLanguageHooks();
    if (hooks.confirmRestart && !hooks.confirmRestart(window)) {
        // Moving the selection back would otherwise re-enter this handler. When the stored code is
        // not in the row, index 0 differs from it and the question would be asked again.
        const QSignalBlocker quiet(combo);
        const int index = combo->findData(stored, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
        combo->setCurrentIndex(index >= 0 ? index : 0);
        return;
    }
    // Saved only after consent and before any restart step, so a refusal leaves the stored choice
    // untouched.
    saveUiLanguage(code);
    const QString title = QCoreApplication::translate("UiLangRow", "语言");
    const QString text = QCoreApplication::translate("UiLangRow", "界面语言已切换，程序将自动重启一次以生效。");
    if (hooks.notice)
        hooks.notice(window, title, text);
    else
        QMessageBox::information(window, title, text, QMessageBox::Ok);
    if (hooks.beforeRestart)
        hooks.beforeRestart();
    if (hooks.restart)
        hooks.restart();
    else
        restartSelf();
}

void restartSelf()
{
    // The first entry is the program name, which QProcess takes separately: "app --x" passes on
    // just "--x".
    QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty())
        arguments.removeFirst();
    QProcess process;
    process.setProgram(QCoreApplication::applicationFilePath());
    process.setArguments(arguments);
    process.setProcessEnvironment(restartEnvironment(startEnvironment()));
    process.startDetached();
    QCoreApplication::quit();
}

namespace {

std::optional<QProcessEnvironment>& notedStartEnvironment()
{
    static std::optional<QProcessEnvironment> noted;
    return noted;
}

}  // namespace

void rememberStartEnvironment() { notedStartEnvironment() = QProcessEnvironment::systemEnvironment(); }

// Falls back to the current environment if rememberStartEnvironment has not run; a later call to
// it overwrites the earlier snapshot.
QProcessEnvironment startEnvironment()
{
    const std::optional<QProcessEnvironment>& noted = notedStartEnvironment();
    return noted ? *noted : QProcessEnvironment::systemEnvironment();
}

QProcessEnvironment restartEnvironment(const QProcessEnvironment& environment)
{
    QProcessEnvironment kept = environment;
    // The names come from the unmodified parameter, so removing from the copy cannot disturb the
    // loop. QARN_GUI_X would go, PATH stays.
    for (const QString& name : environment.keys())
        if (name.startsWith(QLatin1String("QARN_AI_")) || name.startsWith(QLatin1String("QARN_GUI_")))
            kept.remove(name);
    return kept;
}
