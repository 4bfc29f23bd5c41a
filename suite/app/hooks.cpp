/*
 * Lets an unattended run drive the window and read its state as text lines. The functions work on
 * MainWindow's own widgets and settings, and report on standard output, or on standard error for
 * the settings dump. The about check is asynchronous: smokeCheckAboutDialog starts a timer and
 * returns, and its reporter is called later from the event loop. reportSmokeAbout fits that
 * reporter's signature and, like dumpSettings, finishes by requesting the program's exit.
 */
#include "app/hooks.h"

#include "app/about_dialog.h"
#include "app/mainwindow.h"
#include "app/settings_file.h"
#include "engine/engine_args.h"
#include "seams/app_exit.h"

#include "interface_language.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>

#include <memory>

void writeLineToStream(FILE* stream, const QString& text)
{
    if (!stream)
        return;
    const QByteArray bytes = text.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

void grabWidgetShot(QWidget* widget)
{
    const QByteArray raw = qgetenv("QARN_GUI_SHOT");
    if (raw.isEmpty() || !widget)
        return;
    if (!widget->isVisible())
        widget->show();
    // Showing a widget takes effect through events, so they are processed here. Each of the at
    // most 40 passes returns early when no events are left, and the grab follows even if the
    // widget never became visible; the line then says visible=0.
    for (int i = 0; i < 40; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (widget->isVisible() && widget->width() > 1 && widget->height() > 1)
            break;
    }
    const QString path = QString::fromLocal8Bit(raw);
    // save() picks the image format from the path's suffix, so a suffix Qt cannot write ends up as
    // FAILED.
    const bool saved = widget->grab().save(path);
    // Built without a fixed buffer: a long path must not cut off the line feed.
    const QByteArray line = QByteArray("[shot] ") + (saved ? "saved" : "FAILED") + " -> " + raw +
                            " (visible=" + (widget->isVisible() ? '1' : '0') + ' ' +
                            QByteArray::number(widget->width()) + 'x' + QByteArray::number(widget->height()) + ")\n";
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
    QFile log(path + QStringLiteral(".log"));
    if (log.open(QIODevice::WriteOnly | QIODevice::Append))
        log.write(line);
}

void runEqualizerDemo(MainWindow& window)
{
    if (!window.optionTabs || !window.eqCheck)
        return;
    // The page is chosen by position: a tab inserted before the third one would bring up a
    // different page.
    window.optionTabs->setCurrentIndex(2);
    window.eqCheck->setChecked(true);
    window.addEqBand(300, 6, 1, 'q');
    window.addEqBand(1000, 3, 1, 'o');
    window.addEqBand(6000, -4, 0.707, 'q');
}

QStringList dumpModulatorArgs(MainWindow* window)
{
    QStringList lines;
    if (!window)
        return lines;
    const std::pair<QRadioButton*, const char*> radios[] = {{window->modSingleRadio, "single"},
                                                            {window->modMashRadio, "mash"},
                                                            {window->modSosEfRadio, "sos-ef"},
                                                            {window->modCifbRadio, "cifb"},
                                                            {window->modCrfbRadio, "crfb"}};
    // Has to run before the next loop, which checks each radio in turn and so loses the initial
    // choice.
    for (const auto& [radio, name] : radios)
        if (radio && radio->isChecked())
            lines << QStringLiteral("SMOKE_MOD default=%1").arg(QLatin1String(name));
    static const char* const modulatorOptions[] = {"--sos-ef", "--cifb", "--crfb", "--order", "--mash"};
    for (const auto& [radio, name] : radios) {
        if (!radio)
            continue;
        // The radios share an exclusive group: checking one unchecks the others.
        radio->setChecked(true);
        for (const auto& [other, otherName] : radios)
            if (other && other != radio)
                other->setChecked(false);
        // The arguments come from the widgets by way of collectOptions, so the dump shows what the
        // checked radio really leads to.
        const std::vector<std::string> args = buildEngineArgs(window->collectOptions());
        QString text;
        for (size_t i = 0; i < args.size(); ++i) {
            bool isModulatorOption = false;
            for (const char* option : modulatorOptions)
                isModulatorOption = isModulatorOption || args[i] == option;
            if (!isModulatorOption)
                continue;
            text += QString::fromStdString(args[i]) + QLatin1Char(' ');
            // The next argument is taken as the option's value unless it is empty or begins with a
            // dash. From "--order", "5", "--cifb" the text becomes "--order 5 --cifb", and the
            // extra step keeps "5" from being looked at again.
            if (i + 1 < args.size() && !args[i + 1].empty() && args[i + 1][0] != '-') {
                text += QString::fromStdString(args[i + 1]) + QLatin1Char(' ');
                ++i;
            }
        }
        if (text.isEmpty())
            text = QStringLiteral("(不传 ⇒ 用引擎默认)");
        lines << QStringLiteral("SMOKE_MOD radio=%1 args=%2").arg(QLatin1String(name), -7).arg(text.trimmed());
    }
    if (window->modSosEfRadio)
        window->modSosEfRadio->setChecked(true);
    return lines;
}

// The sample is the translation of a Chinese source text. Without a matching translation Qt
// returns the source itself, so a Chinese sample under another language shows that none was found.
QString smokeLine(const QString& codeInForce)
{
    const bool chinese = codeInForce == QLatin1String("zh") || codeInForce == QLatin1String("hant");
    return QStringLiteral("SMOKE lang=%1 zh=%2 locname=%3 qm_resource=%4 uitag=%5 sample=\"%6\"")
        .arg(int(uiLanguageToQtLanguage(codeInForce)))
        .arg(chinese ? 1 : 0)
        .arg(QLocale::system().name())
        .arg(QFileInfo::exists(QStringLiteral(":/i18n/en.qm")) ? 1 : 0)
        .arg(loadUiLanguage())
        .arg(QCoreApplication::translate("MainWindow", "开始转换"));
}

void smokeCheckAboutDialog(MainWindow* window, SmokeAboutReporter reporter)
{
    QDialog* dialog = window ? window->buildAboutDialog(window) : nullptr;
    if (!dialog) {
        reporter(-1, -1, QStringLiteral("dialog-incomplete"));
        return;
    }
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto* pane = dialog->findChild<QPlainTextEdit*>();
    QPushButton* devices = nullptr;
    // The object name or the option in the label identifies the button; with several matches the
    // last one is used.
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->objectName() == QLatin1String("aboutDevicesBtn") ||
            button->text().contains(QLatin1String("--list-devices")))
            devices = button;
    if (!pane || !devices) {
        reporter(-1, -1, QStringLiteral("dialog-incomplete"));
        return;
    }
    QElapsedTimer trigger;
    trigger.start();
    devices->click();
    // click() runs directly connected handlers before it returns, so this measures how long the
    // click held up the window, not how long the answer took.
    const qint64 triggerMs = trigger.elapsed();
    // As a child of the dialog the timer is destroyed with it, so the callback cannot run on a
    // deleted dialog.
    auto* timer = new QTimer(dialog);
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    QPointer<QPlainTextEdit> paneGuard = pane;
    QObject::connect(timer, &QTimer::timeout, dialog, [=] {
        // The busy state, not the pane's text: the waiting text is translated.
        if (aboutDialogBusy(dialog) && waited->elapsed() < 30000)
            return;
        // Stopped before reporting, so that the reporter is called once. After 30 s the report
        // goes out with whatever the pane holds.
        timer->stop();
        const QString text = paneGuard ? paneGuard->toPlainText() : QString();
        reporter(triggerMs, int(text.size()), text.section(QLatin1Char('\n'), 0, 0));
    });
    timer->start(100);
}

void reportSmokeAbout(qint64 triggerMs, int resultChars, const QString& head)
{
    writeLineToStream(stdout, QStringLiteral("SMOKE_ABOUT trigger_ms=%1 result_chars=%2 head=\"%3\"")
                                  .arg(triggerMs)
                                  .arg(resultChars)
                                  .arg(head));
    // The -1 of an incomplete dialog is below 1 too, so it also ends with 3.
    requestAppExit(resultChars < 1 ? 3 : 0);
}

void MainWindow::dumpSettings()
{
    const std::unique_ptr<QSettings> settings(openSettingsFile());
    // Taken before saveSettings() runs, so the lines and the final count describe the settings as
    // they were stored on entry.
    const QStringList keys = settings->allKeys();
    for (const QString& key : keys) {
        const QByteArray line = "[settings] " + key.toUtf8() + " = " + settings->value(key).toString().toUtf8() + '\n';
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    }
    saveSettings();
    const QByteArray last = "[settings] dumped " + QByteArray::number(qlonglong(keys.size())) + " keys -> " +
                            settings->fileName().toUtf8() + '\n';
    std::fwrite(last.constData(), 1, size_t(last.size()), stderr);
    std::fflush(stderr);
    requestAppExit(0);
}
