/*
 * Cuts an overlong log line and counts the dropped UTF-16 units: a line of 5000 keeps 4096 and
 * reports 904.
 */
#include "app/log_line.h"

#include <QCoreApplication>

QString logPaneLine(const QString& line)
{
    if (line.size() <= kLogPaneLineChars)
        return line;
    qsizetype keep = kLogPaneLineChars;
    if (line.at(keep - 1).isHighSurrogate())
        --keep;
    const qsizetype cut = line.size() - keep;
    return line.left(keep) +
           QCoreApplication::translate("MainWindow", " …(此行过长, 已截去 %1 个字符)").arg(QString::number(cut));
}
