// The equaliser band table's rows as values, and the pure parts of the table's operations.
#pragma once

#include <QString>
#include <QVector>

// One complete row of the band table.
struct EqBandRow {
    double freq = 0;
    double gain = 0;
    double width = 0;
    char unit = 'q';
};

// Reads the three cell texts of a row; false unless all are numbers and the centre is above 0.
bool parseEqBandCells(const QString& freq, const QString& gain, const QString& width, char unit, EqBandRow& out);

// Q of one band from its width in the given unit ('q', 'h', 'k', 'o' or 's').
double eqBandQ(char unit, double width, double freq);

// The band text the engine takes: "freq,gain,width unit" per band with a gain, joined by ';'.
QString eqBandStringOf(const QVector<EqBandRow>& rows);

// Cell texts of a new row.
QString eqFreqCellText(double freq);
QString eqGainCellText(double gain);
QString eqWidthCellText(double width);
