// The window's options in the "FarlinkGui" settings file, put back into the widgets at start.
#include "window_settings.h"

#include <QComboBox>

std::unique_ptr<QSettings> openSettings()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("QARN"),
                                       QStringLiteral("FarlinkGui"));
}

// An unquoted Den,Attic is read as the list "Den", "Attic" and comes back as "Den,Attic". A
// missing key gives an empty string.
QString settingText(const QVariant& value)
{
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

QString storedRoomName() { return settingText(openSettings()->value(QStringLiteral("name"))); }

// Tries the strictest match first, so a loose text match cannot win over an entry with the right
// data.
int findDeviceItem(const QComboBox* combo, const QString& saved)
{
    const auto exact = [combo](const QString& data) {
        return combo->findData(data, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    };
    int found = exact(saved);
    if (found >= 0)
        return found;
    // Only the first colon splits: "old:hw:0" leaves "hw:0", tried as "device:hw:0" and then bare.
    const qsizetype colon = saved.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
        const QString rest = saved.mid(colon + 1);
        found = exact(QStringLiteral("device:") + rest);
        if (found < 0)
            found = exact(rest);
        if (found >= 0)
            return found;
    }
    // Last resort: the first entry whose visible text contains the stored one, ignoring case. An
    // empty `saved` that got this far therefore picks entry 0 of a filled list.
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).contains(saved, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}
