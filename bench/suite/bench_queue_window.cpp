// The queue and the log pane under load, in one run:
//   - adding 10,000 files to the queue (duplicate check included), then the same 10,000 again
//     (all duplicates);
//   - a batch whose engine writes 200,000 short lines, through the whole runner, as time and
//     lines per second, next to a plain QPlainTextEdit append loop of as many lines;
//   - the worst gap between two ticks of a 5 ms timer on the GUI thread while that batch runs.
// Prints one line per figure.
//
//   bench_queue_window [fake-engine-program]
#include "app/mainwindow.h"
#include "seams/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <clocale>
#include <cstdio>

namespace {

constexpr int kFiles = 10000;
constexpr int kLines = 200000;

double ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

void queueFigures(const QString& folder)
{
    QStringList paths;
    paths.reserve(kFiles);
    for (int i = 0; i < kFiles; ++i) {
        const QString path = folder + QStringLiteral("/track-%1.wav").arg(i, 5, 10, QLatin1Char('0'));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        paths << path;
    }
    MainWindow window;
    QElapsedTimer t;
    t.start();
    window.addInputFiles(paths);
    const double fresh = ms(t);
    t.restart();
    window.addInputFiles(paths);
    const double again = ms(t);
    std::printf("queue_add_10000_files_ms: %.1f (%lld queued)\n", fresh, (long long)window.inputFiles.size());
    std::printf("queue_add_10000_duplicates_ms: %.1f\n", again);
}

double plainAppendLoop()
{
    QPlainTextEdit pane;
    pane.setReadOnly(true);
    pane.setMaximumBlockCount(20000);
    pane.resize(1000, 300);
    pane.show();
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kLines; ++i)
        pane.appendPlainText(QStringLiteral("line %1").arg(i));
    QCoreApplication::processEvents();
    return ms(t);
}

void chattyBatch(const QString& folder, const QString& fakeEngine)
{
    // An engine that ignores the job's arguments and writes its lines.
    const QString engine = folder + QStringLiteral("/chatty-engine");
    {
        QFile script(engine);
        script.open(QIODevice::WriteOnly);
        script.write(QStringLiteral("#!/bin/sh\nexec '%1' lines %2\n").arg(fakeEngine).arg(kLines).toLocal8Bit());
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("QARN_GUI_INPROC", "0");
    qputenv("QARN_ENGINE_BIN", engine.toLocal8Bit());
    const QString input = folder + QStringLiteral("/in.wav");
    QFile(input).open(QIODevice::WriteOnly);

    MainWindow window;
    window.resize(1180, 760);
    window.show();
    QCoreApplication::processEvents();
    window.tapsSpin->setValue(0);
    window.addInputFiles({input});
    window.outEdit->setText(folder + QStringLiteral("/out.dsf"));
    ScriptedDialogs answers;  // the summary box answers itself

    QElapsedTimer t;
    t.start();
    // Worst gap between two ticks of a 5 ms timer: how long the GUI thread was busy at a stretch.
    QElapsedTimer tick;
    qint64 worstGapNs = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        worstGapNs = std::max(worstGapNs, tick.nsecsElapsed());
        tick.restart();
    });

    tick.start();
    probe.start(5);
    window.startConversion();
    while (window.converting)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const double total = ms(t);
    probe.stop();
    const double baseline = plainAppendLoop();

    int shown = 0;
    for (const QString& line : window.logPane->toPlainText().split(QLatin1Char('\n')))
        shown += line.startsWith(QLatin1String("line ")) ? 1 : 0;
    std::printf("log_pane_200000_lines_ms: %.1f (%.0f lines/s, %d kept in the pane)\n", total, kLines / (total / 1e3),
                shown);
    std::printf("plain_append_200000_lines_ms: %.1f (%.0f lines/s)\n", baseline, kLines / (baseline / 1e3));
    std::printf("log_pane_vs_plain_append_ratio: %.2f\n", total / baseline);
    std::printf("worst_gui_stall_ms: %.1f (5 ms timer, gap minus the period)\n",
                std::max(0.0, double(worstGapNs) / 1e6 - 5.0));
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir folder;
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    qputenv("QARN_NO_UPDATE_CHECK", "1");
    qputenv("QARN_SETTINGS_DIR", folder.path().toLocal8Bit());
    qputenv("TMPDIR", folder.path().toLocal8Bit());
    QApplication app(argc, argv);
    // The application took the locale from the environment; figures are read by scripts, "0.512" never
    // "0,512".
    std::setlocale(LC_NUMERIC, "C");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    const QString fakeEngine = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(QARN_FAKE_ENGINE_PATH);

    QDir().mkpath(folder.filePath(QStringLiteral("files")));
    queueFigures(folder.filePath(QStringLiteral("files")));
    chattyBatch(folder.path(), fakeEngine);
    return 0;
}
