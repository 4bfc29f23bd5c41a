// The window's options in the "FarlinkGui" settings file, put back into the widgets at start.
#include "window_settings.h"

#include "autostart.h"
#include "bridge_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStringList>

#include <algorithm>
#include <cstdio>

std::unique_ptr<QSettings> openSettings()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("QARN"),
                                       QStringLiteral("FarlinkGui"));
}

QString settingText(const QVariant& value)
{
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

QString storedRoomName() { return settingText(openSettings()->value(QStringLiteral("name"))); }

namespace {

int findDeviceItem(const QComboBox* combo, const QString& saved)
{
    const auto exact = [combo](const QString& data) {
        return combo->findData(data, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    };
    int found = exact(saved);
    if (found >= 0)
        return found;
    const qsizetype colon = saved.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
        const QString rest = saved.mid(colon + 1);
        found = exact(QStringLiteral("device:") + rest);
        if (found < 0)
            found = exact(rest);
        if (found >= 0)
            return found;
    }
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).contains(saved, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

}  // namespace

void BridgeWindow::loadSettings()
{
    loadingSettings = true;
    std::unique_ptr<QSettings> s = openSettings();
    if (s->contains(QStringLiteral("port")))
        portSpin->setValue(s->value(QStringLiteral("port")).toInt());
    if (s->contains(QStringLiteral("buffer_ms")))
        bufferSpin->setValue(s->value(QStringLiteral("buffer_ms")).toInt());

    const int backendBefore = backendCombo->currentIndex();
    {
        const QSignalBlocker block(backendCombo);
        const QString name = settingText(s->value(QStringLiteral("backend_name")));
        const int byName =
            name.isEmpty() ? -1 : backendCombo->findData(name, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (byName >= 0)
            backendCombo->setCurrentIndex(byName);
        else if (s->contains(QStringLiteral("backend")))
            backendCombo->setCurrentIndex(
                std::max(0, std::min(s->value(QStringLiteral("backend")).toInt(), backendCombo->count() - 1)));
    }
    // The list was filled for the first backend; another one lists other devices, which the saved
    // device must be matched against.
    if (backendCombo->currentIndex() != backendBefore)
        refreshDevices();

    if (s->contains(QStringLiteral("exclusive"))) {
        const QString text = settingText(s->value(QStringLiteral("exclusive"))).trimmed().toLower();
        exclusiveCheck->setChecked(!(text.isEmpty() || text == QLatin1String("false") || text == QLatin1String("0")));
    }
    if (s->contains(QStringLiteral("bits"))) {
        const int bits = bitsCombo->findData(s->value(QStringLiteral("bits")).toInt());
        if (bits >= 0)
            bitsCombo->setCurrentIndex(bits);
    }

    const QString device = settingText(s->value(QStringLiteral("device")));
    if (!device.isEmpty()) {
        const int found = findDeviceItem(deviceCombo, device);
        if (found >= 0)
            deviceCombo->setCurrentIndex(found);
        else
            appendLog(tr("[界面] 上次的输出设备「%1」现在不在列表里 —— 请重新选一台").arg(device));
    }

    if (s->contains(QStringLiteral("auto_rx")))
        autoRxCheck->setChecked(s->value(QStringLiteral("auto_rx")).toInt() != 0);
    // The entry itself is the stored state: reading it never writes it.
    autostartCheck->setChecked(isAutostartEnabled());
    if (s->contains(QStringLiteral("use_tray")))
        useTrayCheck->setChecked(s->value(QStringLiteral("use_tray")).toInt() != 0);

    statusLine->setText(tr("等待运算机连接… 运算机上：输出设备 → 「输出桥」→ 选「%1」").arg(announceName()));
    updateAddressHint();

    if (bridgeSelfTestMode()) {
        QStringList items;
        for (int i = 0; i < std::min(6, deviceCombo->count()); ++i)
            items << QStringLiteral("%1=%2").arg(i).arg(deviceCombo->itemData(i).toString());
        std::fprintf(stderr, "[bridge-gui] devitems %s\n", qUtf8Printable(items.join(QLatin1Char(' '))));
        std::fprintf(stderr, "[bridge-gui] devraw '%s'\n",
                     qUtf8Printable(settingText(openSettings()->value(QStringLiteral("device")))));
        std::fprintf(stderr, "[bridge-gui] settings port=%d buffer=%d backend=%d excl=%d dev=%s\n", portSpin->value(),
                     bufferSpin->value(), backendCombo->currentIndex(), exclusiveCheck->isChecked() ? 1 : 0,
                     qUtf8Printable(deviceCombo->currentData().toString()));
    }
    appendLog(tr("[界面] 已恢复上次设置 (端口 %1, 缓冲 %2 ms, 后端 %3, %4)")
                  .arg(QString::number(portSpin->value()), QString::number(bufferSpin->value()),
                       backendCombo->currentText(), exclusiveCheck->isChecked() ? tr("独占/直出") : tr("共享通道")));
    loadingSettings = false;
}

void BridgeWindow::saveSettings()
{
    // A save while the settings load would overwrite the saved device that the list does not hold now.
    if (loadingSettings || bridgeSelfTestMode())
        return;
    std::unique_ptr<QSettings> s = openSettings();
    s->setValue(QStringLiteral("port"), portSpin->value());
    s->setValue(QStringLiteral("buffer_ms"), bufferSpin->value());
    s->setValue(QStringLiteral("backend_name"), backendCombo->currentData().toString());
    s->setValue(QStringLiteral("backend"), backendCombo->currentIndex());
    s->setValue(QStringLiteral("exclusive"), exclusiveCheck->isChecked() ? 1 : 0);
    s->setValue(QStringLiteral("device"), deviceCombo->currentData().toString());
    s->setValue(QStringLiteral("bits"), bitsCombo->currentData().toInt());
    s->setValue(QStringLiteral("auto_rx"), autoRxCheck->isChecked() ? 1 : 0);
    s->setValue(QStringLiteral("use_tray"), useTrayCheck->isChecked() ? 1 : 0);
    s->setValue(QStringLiteral("name"), nameEdit->text());
    s->sync();
}

void BridgeWindow::onNameEdited(const QString& text)
{
    openSettings()->setValue(QStringLiteral("name"), text);
    if (receiver)
        announcer.setName(qarn_bridge_rx::cleanAnnounceName(announceName().toStdString()));
}
