/*
 * Reads the engine's text reply into a DeviceListing by splitting it into lines and walking them
 * twice, once for outputs and once for inputs, with header lines switching each section on and
 * off. Input names gain a display suffix on the way; stripDeviceMarker takes it off again, and
 * sameDeviceEntry uses that to match a device whose suffix has changed. Apart from one compiled
 * pattern, nothing is kept between calls.
 */
#include "capture/device_list.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

const QString inputHeader = QStringLiteral("Available audio INPUT devices");
const QString outputHeader = QStringLiteral("Available audio OUTPUT devices");
const QString exclusiveMarker = QStringLiteral("  (EXCL=");

// The text after the first "] " of a device line; false for other lines.
bool deviceText(const QString& line, QString& text)
{
    if (!line.startsWith(QLatin1Char('[')))
        return false;
    // For "[3] Mic" the "] " sits at index 2, so the text starts at index 4. A later "] " inside
    // the name stays part of it.
    const qsizetype at = line.indexOf(QLatin1String("] "));
    if (at < 0)
        return false;
    text = line.mid(at + 2);
    return true;
}

QString exclusiveSuffix(const QString& flag)
{
    if (flag == QLatin1String("yes"))
        return QCoreApplication::translate("MainWindow", "  ⟨独占✓⟩");
    if (flag == QLatin1String("no"))
        return QCoreApplication::translate("MainWindow", "  ⟨仅共享⟩");
    return QCoreApplication::translate("MainWindow", "  ⟨独占?⟩");
}

}  // namespace

DeviceListing parseDeviceReply(const QString& reply)
{
    DeviceListing listing;
    const QStringList lines = reply.split(QLatin1Char('\n'));

    // Monitor outputs: the output header first; any input header ends the section.
    bool inOutputs = false;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        QString text;
        if (line.contains(outputHeader))
            inOutputs = true;
        else if (line.contains(QLatin1String("Available audio INPUT")))
            inOutputs = false;
        else if (inOutputs && deviceText(line, text))
            listing.outputs.append(text);
    }

    // Capture devices: the input header first, then the output header.
    bool inInputs = false;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        QString name;
        if (line.contains(inputHeader)) {
            inInputs = true;
        } else if (line.contains(outputHeader)) {
            inInputs = false;
        } else if (inInputs && deviceText(line, name)) {
            ++listing.inputDeviceLines;
            QString suffix;
            const qsizetype p = name.indexOf(exclusiveMarker);
            if (p >= 0) {
                const QString flag = name.mid(p + exclusiveMarker.size(), 3);
                suffix = exclusiveSuffix(flag);
                // The cut comes before both appends, so the exclusive list gets the bare name and
                // the shared list gets that name plus its suffix.
                name = name.left(p);
                if (flag == QLatin1String("yes"))
                    listing.inputsExclusive.append(name);
            }
            listing.inputsShared.append(name + suffix);
        }
    }
    return listing;
}

QString stripDeviceMarker(const QString& text)
{
    // Anchored at the end, so only a last ⟨…⟩ group goes, whatever words a translation puts inside
    // it; the brackets themselves must stay in every translation.
    static const QRegularExpression marker(QStringLiteral("\\s*⟨[^⟩]*⟩\\s*$"));
    return QString(text).remove(marker).trimmed();
}

QString sameDeviceEntry(const QStringList& entries, const QString& text)
{
    if (entries.contains(text))
        return text;
    const QString name = stripDeviceMarker(text);
    // Without a name left there is nothing to compare, and an entry made only of a suffix would
    // match by accident.
    if (name.isEmpty())
        return text;
    for (const QString& entry : entries)
        if (stripDeviceMarker(entry) == name)
            return entry;
    return text;
}
