// One very long engine line, in one run:
//   - Corvelle as a program, in an unattended run with auto-close, whose child engine prints one
//     20 MB line and exits 0: the time from start to the program's exit, next to the same run with
//     an engine that prints one short line (the baseline);
//   - the line framer taking 20 MB in 64 KiB pieces, next to a framer that searches the whole carry
//     for every piece and to one memchr over the same bytes.
// Prints one line per figure.
//
//   bench_long_line [corvelle-program fake-engine-program]
#include "engine/engine_output.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <clocale>
#include <cstdio>
#include <cstring>

namespace {

constexpr qsizetype kLineBytes = 20 * 1000 * 1000;

double ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

struct RunResult {
    double ms = 0;
    int exitCode = -1;
    bool finished = false;
    qint64 peakKiB = 0;
};

qint64 residentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// Corvelle converting one file with an engine that runs `engineWords`, to its own exit.
RunResult unattendedRun(const QString& corvelle, const QString& fakeEngine, const QString& engineWords,
                        const QString& folder)
{
    const QString engine = folder + QStringLiteral("/engine");
    {
        QFile script(engine);
        script.open(QIODevice::WriteOnly);
        script.write(QStringLiteral("#!/bin/sh\nexec '%1' %2\n").arg(fakeEngine, engineWords).toLocal8Bit());
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QString input = folder + QStringLiteral("/in.wav");
    QFile(input).open(QIODevice::WriteOnly);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QARN_SETTINGS_DIR"), folder);
    env.insert(QStringLiteral("TMPDIR"), folder);
    env.insert(QStringLiteral("QARN_NO_UPDATE_CHECK"), QStringLiteral("1"));
    env.insert(QStringLiteral("QARN_GUI_INPROC"), QStringLiteral("0"));
    env.insert(QStringLiteral("QARN_ENGINE_BIN"), engine);
    env.insert(QStringLiteral("QARN_AI_AUTORUN"), input + QStringLiteral("|") + folder + QStringLiteral("/out.dsf"));
    env.insert(QStringLiteral("QARN_AI_AUTOCLOSE"), QStringLiteral("1"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    RunResult result;
    QElapsedTimer t;
    t.start();
    process.start(corvelle, {});
    if (!process.waitForStarted(10000))
        return result;
    const qint64 pid = process.processId();
    // Polled for its peak resident size; given up after a minute (the figure then says so).
    while (!process.waitForFinished(20)) {
        result.peakKiB = std::max(result.peakKiB, residentKiB(pid));
        if (t.elapsed() > 60000) {
            process.kill();
            process.waitForFinished(5000);
            result.ms = ms(t);
            return result;
        }
    }
    result.ms = ms(t);
    result.finished = process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    return result;
}

void framerFigures()
{
    const QByteArray line = QByteArray(kLineBytes, 'x') + '\n';
    constexpr qsizetype kPiece = 65536;
    QElapsedTimer t;
    t.start();
    QByteArray carry;
    qsizetype lines = 0;
    for (qsizetype at = 0; at < line.size(); at += kPiece)
        lines += appendEngineLines(carry, line.mid(at, kPiece)).size();
    const double framed = ms(t);
    // The same pieces, each time searching the whole carry from its start (how a framer that does
    // not remember what it searched behaves).
    t.restart();
    QByteArray whole;
    qsizetype rescanned = 0;
    for (qsizetype at = 0; at < line.size(); at += kPiece) {
        whole.append(line.mid(at, kPiece));
        rescanned += takeEngineLines(whole).size();
    }
    const double rescan = ms(t);
    t.restart();
    const void* volatile found = std::memchr(line.constData(), '\n', size_t(line.size()));
    (void)found;
    const double scan = std::max(ms(t), 1e-3);
    std::printf("framer_20MB_line_in_64KiB_pieces_ms: %.1f (%lld line)\n", framed, (long long)lines);
    std::printf("framer_rescanning_whole_carry_ms: %.1f (%lld line)\n", rescan, (long long)rescanned);
    std::printf("framer_vs_rescanning_ratio: %.2f\n", framed / rescan);
    std::printf("memchr_20MB_ms: %.2f\n", scan);
    std::printf("framer_vs_memchr_ratio: %.1f\n", framed / scan);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const QString corvelle = argc > 2 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(QARN_CORVELLE_PATH);
    const QString fakeEngine = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(QARN_FAKE_ENGINE_PATH);

    framerFigures();

    QTemporaryDir shortFolder;
    QTemporaryDir longFolder;
    const RunResult baseline =
        unattendedRun(corvelle, fakeEngine, QStringLiteral("out short exit 0"), shortFolder.path());
    const RunResult longLine = unattendedRun(
        corvelle, fakeEngine, QStringLiteral("bytes %1 raw '\\n' exit 0").arg(kLineBytes), longFolder.path());
    std::printf("corvelle_short_line_run_ms: %.1f (exit %d%s, peak %lld MiB)\n", baseline.ms, baseline.exitCode,
                baseline.finished ? "" : ", did not finish", (long long)(baseline.peakKiB / 1024));
    std::printf("corvelle_20MB_line_run_ms: %.1f (exit %d%s, peak %lld MiB)\n", longLine.ms, longLine.exitCode,
                longLine.finished ? "" : ", did not finish", (long long)(longLine.peakKiB / 1024));
    std::printf("corvelle_20MB_vs_short_line_ratio: %.2f\n", longLine.ms / baseline.ms);
    return 0;
}
