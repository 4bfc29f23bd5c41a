/*
 * Turns the equaliser table's cell texts into row values, and the rows into the engine's band
 * text. Parsing comes first: the Q conversion and the band text both work on plain numbers and
 * keep no state between calls.
 */
#include "preview/eq_bands.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

bool parseEqBandCells(const QString& freq, const QString& gain, const QString& width, char unit, EqBandRow& out)
{
    // The leading test is written as !(f > 0) so that a NaN centre is refused too. On refusal out
    // keeps its former content.
    bool okF = false, okG = false, okW = false;
    const double f = freq.toDouble(&okF);
    const double g = gain.toDouble(&okG);
    const double w = width.toDouble(&okW);
    if (!okF || !okG || !okW || !(f > 0))
        return false;
    out = {f, g, w, unit};
    return true;
}

double eqBandQ(char unit, double width, double freq)
{
    constexpr double kPi = 3.141592653589793;
    switch (unit) {
    // A width in Hz divides the centre: 1000 Hz with a width of 200 gives Q 5, as does 0.2 in kHz.
    case 'h': return (freq > 0 && width > 0) ? freq / width : 0.707;
    case 'k': return (freq > 0 && width > 0) ? freq / (width * 1000.0) : 0.707;
    case 'o': {
        const double d = std::pow(2.0, 2.0 * width);
        return d > 1 ? std::sqrt(d) / (d - 1) : 0.707;
    }
    case 's': {
        const double s = std::max(std::min(width, 0.99), 0.01);
        return 0.5 / std::sin(s * kPi / 2);
    }
    default: return width;
    }
}

QString eqBandStringOf(const QVector<EqBandRow>& rows)
{
    QStringList entries;
    for (const EqBandRow& row : rows) {
        // Rows with practically no gain, or a NaN gain, are left out.
        if (!(std::abs(row.gain) > 1e-12))
            continue;
        // A row of 1000, 3.5, 1 and 'q' becomes "1000,3.5,1q".
        entries << QStringLiteral("%1,%2,%3%4")
                       .arg(QString::number(row.freq, 'g', 10), QString::number(row.gain, 'g', 6),
                            QString::number(row.width, 'g', 6), QString(QLatin1Char(row.unit)));
    }
    return entries.join(QLatin1Char(';'));
}

QString eqFreqCellText(double freq) { return QString::number(freq, 'f', 0); }
QString eqGainCellText(double gain) { return QString::number(gain, 'f', 1); }
QString eqWidthCellText(double width) { return QString::number(width, 'f', 1); }
