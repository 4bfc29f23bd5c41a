#include "engine/engine_output.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Lines of carry whose first line feed lies at or after `searchFrom`.
QList<QString> takeLinesFrom(QByteArray& carry, qsizetype searchFrom, LineFeed lineFeed)
{
    const qsizetype keep = lineFeed == LineFeed::Keep ? 1 : 0;
    QList<QString> lines;
    qsizetype from = 0;
    for (qsizetype nl = carry.indexOf('\n', searchFrom); nl >= 0; nl = carry.indexOf('\n', from)) {
        lines << QString::fromUtf8(carry.constData() + from, nl - from + keep);
        from = nl + 1;
    }
    if (from > 0)
        carry.remove(0, from);
    return lines;
}

}  // namespace

QList<QString> takeEngineLines(QByteArray& carry, LineFeed lineFeed) { return takeLinesFrom(carry, 0, lineFeed); }

QList<QString> appendEngineLines(QByteArray& carry, const QByteArray& bytes, LineFeed lineFeed)
{
    // What carry held had no line feed: only the new bytes are searched, so a line that arrives
    // in many pieces costs its length, not its length times the number of pieces.
    const qsizetype searchFrom = carry.size();
    carry.append(bytes);
    return takeLinesFrom(carry, searchFrom, lineFeed);
}

QString takeLastEngineLine(QByteArray& carry)
{
    if (carry.isEmpty())
        return QString();
    return QString::fromUtf8(std::exchange(carry, QByteArray()));
}

QString stripCarriageReturns(const QString& line)
{
    QString out = line;
    out.remove(QLatin1Char('\r'));
    return out;
}

std::optional<double> progressFraction(const QString& line, bool isStderr)
{
    if (isStderr)
        return std::nullopt;
    if (!line.contains(QLatin1String("[PROGRESS]")) && !line.contains(QStringLiteral("进度:")))
        return std::nullopt;
    static const QRegularExpression number(QStringLiteral("\\d+(?:\\.\\d+)?"));
    const QRegularExpressionMatch m = number.match(line);
    if (!m.hasMatch())
        return std::nullopt;
    // The match holds only ASCII digits and a dot: a C-locale conversion whatever the process locale.
    bool ok = false;
    const double percent = QLocale::c().toDouble(m.captured(0), &ok);
    if (!ok)
        return std::nullopt;
    return std::clamp(percent / 100.0, 0.0, 1.0);
}

int progressBarValue(bool batchMode, int filesDone, int totalCount, double fraction)
{
    double value = fraction;
    if (batchMode)
        value = totalCount > 0 ? (filesDone + fraction) / totalCount : fraction;
    if (!(value >= 0.0))
        value = 0.0;
    value = std::min(value, 1.0);
    return static_cast<int>(value * 1000.0);
}

std::optional<QString> recordingFinalizedPath(const QString& line)
{
    static const QString prefix = QStringLiteral("[engine] recording finalized:");
    if (!line.startsWith(prefix))
        return std::nullopt;
    return line.mid(line.indexOf(QLatin1Char(':')) + 1).trimmed();
}
