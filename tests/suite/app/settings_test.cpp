// The window's remembered state: what one window writes the next one shows, a file written by
// hand is honoured, and the restored switches leave their groups usable.
#include "app_test_support.h"

#include "app/option_controls.h"
#include "app/settings_file.h"
#include "seams/dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

// The tests share one settings file in the private folder, and its path is computed here, not
// asked of the window. A test either lets one window write the file and opens a second, or calls
// writeSettings() first and then builds a MainWindow to look at what was restored.
class Settings : public ::testing::Test {
protected:
    // Widgets can't be built before the application object exists, so it is asked for ahead of
    // every test body.
    void SetUp() override { apptest::app(); }

    static QString settingsPath()
    {
        return QDir(apptest::privateFolder()).filePath(QStringLiteral("QARN/Corvelle.ini"));
    }

    // Returns void because ASSERT_TRUE needs that. A failed open ends only this helper, and the
    // calling test runs on. The QFile destructor closes the file, so the bytes are on disk before
    // the caller builds its window.
    static void writeSettings(const QByteArray& ini)
    {
        // Opening a QFile for writing does not create missing folders, and QARN may not exist yet.
        QDir().mkpath(QFileInfo(settingsPath()).absolutePath());
        QFile file(settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(ini);
    }
};

// The callers use these pointers after the function has returned, so the table behind
// optionControls() must outlive the call.
std::vector<const OptionControl*> persistedRows()
{
    std::vector<const OptionControl*> rows;
    for (const OptionControl& row : optionControls())
        if (row.persisted)
            rows.push_back(&row);
    return rows;
}

TEST_F(Settings, WhatOneWindowWritesTheNextShowsForEveryKey)
{
    const auto rows = persistedRows();
    // A row that starts or stops being persisted changes this number, and the count of stored keys
    // further down with it.
    ASSERT_EQ(rows.size(), 87u);
    ASSERT_FALSE(QFile::exists(settingsPath()));

    QMap<QString, QVariant> written;
    {
        // The inner scope destroys the first window before the file is read. The scripted answers
        // are declared ahead of the window and so outlive it.
        ScriptedDialogs answers;  // the DST and noise-profile rules may ask
        MainWindow first;
        // The unit first, as a user would, so that the negative gain fits the box.
        first.absUnitCombo->setCurrentIndex(1);
        // The unit combo already holds index 1 and is passed over, so this loop does not move it
        // again. Its value is still collected below with the others.
        for (const OptionControl* row : rows)
            if (std::strcmp(row->name, "absUnitCombo") != 0)
                apptest::changeFromDefault(row->widget(first), row->name);
        // The window's own rules may have moved some values: what it shows is what it writes.
        for (const OptionControl* row : rows)
            written[QLatin1String(row->name)] = widgetValue(row->widget(first));
    }

    QSettings file(settingsPath(), QSettings::IniFormat);
    file.beginGroup(QStringLiteral("ui"));
    // One key for each persisted row and nothing extra: a surplus key would pass unseen in the
    // comparison below, which goes by rows.
    EXPECT_EQ(file.childKeys().size(), 87);
    file.endGroup();

    MainWindow second;
    for (const OptionControl* row : rows) {
        SCOPED_TRACE(row->name);
        const QVariant shown = widgetValue(row->widget(second));
        const QVariant expected = written.value(QLatin1String(row->name));
        // INI files hold numbers as text, so doubles are compared with a small tolerance instead
        // of bit for bit.
        if (expected.typeId() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(shown.toDouble(), expected.toDouble());
        else
            EXPECT_EQ(shown, expected);
    }
    // The loop only compares the second window with the first. This literal also ties the negative
    // gain to a known number, which would fail if both windows had limited it alike.
    EXPECT_EQ(second.absSpin->value(), -12.5);
    // The path is held twice, as a member and as the text of the line edit. A restore has to bring
    // both along.
    EXPECT_EQ(second.decoderLibraryPath, second.decLibPath->text());
}

TEST_F(Settings, AFileWrittenByHandIsHonoured)
{
    writeSettings("[ui]\n"
                  "tapsSpin=65536\n"
                  "absSpin=-6.5\n"
                  "absUnitCombo=1\n"
                  "fmtCombo=7\n"
                  "recDevCombo=Gone device\n"
                  "dstCheck=true\n"
                  "dxdCheck=true\n"
                  "resetChSpin=abc\n"
                  "betaSpin=99999\n"
                  "outDirEdit=/out/dir\n"
                  "decLibPath=/lib/dec.so\n");
    MainWindow w;
    EXPECT_EQ(w.tapsSpin->value(), 65536);
    // The unit is restored first, whatever the order of the lines.
    EXPECT_EQ(w.absUnitCombo->currentIndex(), 1);
    EXPECT_EQ(w.absSpin->value(), -6.5);
    EXPECT_EQ(w.fmtCombo->currentIndex(), 0);  // no such entry: ignored
    // Here the text itself is stored, not an index, so a name survives even where the list has no
    // such entry.
    EXPECT_EQ(w.recDevCombo->currentText(), QStringLiteral("Gone device"));
    // dstCheck comes first and is then unchecked by dxdCheck's own rule.
    EXPECT_TRUE(w.dxdCheck->isChecked());
    EXPECT_FALSE(w.dstCheck->isChecked());
    // Text that is no number is no error. The box ends at 0 here, and at 10 in PerKindRules, where
    // the range is 10 to 20.
    EXPECT_EQ(w.resetChSpin->value(), 0);
    // 99999 is limited to the top of the range, not dropped. Asking the box for its maximum keeps
    // the check valid when the range changes.
    EXPECT_EQ(w.betaSpin->value(), w.betaSpin->maximum());
    EXPECT_EQ(w.outDirEdit->text(), QStringLiteral("/out/dir"));
    EXPECT_EQ(w.decoderLibraryPath, QStringLiteral("/lib/dec.so"));
    // Keys that the file lacks keep their defaults.
    EXPECT_EQ(w.osCombo->currentIndex(), 4);

    // Restored values must also reach the options of a conversion, not just the widgets. The gain
    // arrives as the -6.5 shown, with the unit at index 1.
    const ConversionOptions o = w.collectOptions();
    EXPECT_EQ(o.taps, 65536);
    EXPECT_EQ(o.abs_db_value, -6.5);
    EXPECT_EQ(o.externalDecoder, "/lib/dec.so");
}

TEST_F(Settings, RestoredSwitchesLeaveTheirGroupsUsableWithoutLogLines)
{
    writeSettings("[ui]\n"
                  "eqCheck=true\n"
                  "hrtfCheck=true\n"
                  "surroundCheck=true\n"
                  "dsreCheck=true\n"
                  "algoCombo=1\n"
                  "tapsSpin=4096\n"
                  "dstCheck=true\n");
    MainWindow w;
    EXPECT_TRUE(w.eqPanel->isEnabled());
    EXPECT_TRUE(w.hrtfGroup->isEnabled());
    EXPECT_TRUE(w.surroundGroup->isEnabled());
    EXPECT_TRUE(w.dsreGroup->isEnabled());
    EXPECT_FALSE(w.reverbGroup->isEnabled());  // not persisted: off
    // algoCombo=1 makes the Remez group the usable one and turns the window group off, so the two
    // are checked as a pair.
    EXPECT_TRUE(w.remezGroup->isEnabled());
    EXPECT_FALSE(w.windowGroup->isEnabled());
    EXPECT_TRUE(w.dstCompSpin->isEnabled());
    // No taps parked by the design rule, no group or DST line in the log.
    EXPECT_EQ(w.tapsSpin->value(), 4096);
    for (const QString& line : apptest::paneLines(w)) {
        // The two prefixes mean "enabled" and "disabled". A restore that sets the switches must
        // not log as if the user had clicked them.
        EXPECT_FALSE(line.startsWith(QStringLiteral("启用"))) << line.toStdString();
        EXPECT_FALSE(line.startsWith(QStringLiteral("禁用"))) << line.toStdString();
    }
}

// A stored output folder rules the output-file row as a typed one does.
TEST_F(Settings, ARestoredOutputFolderDisablesTheOutputFileRow)
{
    // The quotes in the second case keep the three blanks, which an INI reader would otherwise
    // strip. A folder made of blanks counts as no folder, so the output-file row stays enabled.
    const struct {
        const char* file;
        bool fileRowEnabled;
    } cases[] = {
        {"[ui]\noutDirEdit=/out/dir\n", false},
        {"[ui]\noutDirEdit=\"   \"\n", true},
        {"[ui]\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Truncating the file drops the previous case's keys, so the last case really has no
        // outDirEdit.
        writeSettings(c.file);
        MainWindow w;
        EXPECT_EQ(w.outEdit->isEnabled(), c.fileRowEnabled);
        EXPECT_EQ(w.outBrowseBtn->isEnabled(), c.fileRowEnabled);
        // Clearing the folder gives the row back.
        w.outDirEdit->clear();
        EXPECT_TRUE(w.outEdit->isEnabled());
        EXPECT_TRUE(w.outBrowseBtn->isEnabled());
    }
}

TEST_F(Settings, ReverseModeKeepsTheEncoderGroupsDisabledAfterTheRestore)
{
    // dstCheck alone enables dstCompSpin, as the test of restored switches shows. With
    // reverseCheck stored too, reverse mode wins and the spin box stays disabled.
    writeSettings("[ui]\nreverseCheck=true\ndstCheck=true\n");
    MainWindow w;
    EXPECT_TRUE(w.reverseCheck->isChecked());
    EXPECT_FALSE(w.windowGroup->isEnabled());
    EXPECT_FALSE(w.dstCompSpin->isEnabled());
}

// Every row names a widget the window builds, of the kind the row binds.
TEST_F(Settings, EveryTableRowNamesAWidgetOfItsKind)
{
    MainWindow w;
    for (const OptionControl& row : optionControls()) {
        // Rows without a widget accessor have nothing to look up.
        if (!row.widget)
            continue;
        SCOPED_TRACE(row.name);
        QWidget* widget = row.widget(w);
        ASSERT_NE(widget, nullptr);
        switch (row.kind) {
        case ControlKind::Check: EXPECT_NE(qobject_cast<QAbstractButton*>(widget), nullptr); break;
        // QSpinBox and QDoubleSpinBox are siblings, neither derived from the other, so a row with
        // the wrong one of the two kinds fails its cast.
        case ControlKind::Spin: EXPECT_NE(qobject_cast<QSpinBox*>(widget), nullptr); break;
        case ControlKind::DoubleSpin: EXPECT_NE(qobject_cast<QDoubleSpinBox*>(widget), nullptr); break;
        case ControlKind::Line: EXPECT_NE(qobject_cast<QLineEdit*>(widget), nullptr); break;
        case ControlKind::ComboIndex:
        case ControlKind::ComboData:
        case ControlKind::ComboText:
            // The fatal check has to come first, because the next line dereferences the same cast.
            ASSERT_NE(qobject_cast<QComboBox*>(widget), nullptr);
            EXPECT_FALSE(qobject_cast<QComboBox*>(widget)->isEditable());
            break;
        case ControlKind::ComboEditable:
            ASSERT_NE(qobject_cast<QComboBox*>(widget), nullptr);
            EXPECT_TRUE(qobject_cast<QComboBox*>(widget)->isEditable());
            break;
        case ControlKind::None:
        case ControlKind::Special: break;
        }
        // Applies to None and Special rows as well: a persisted widget must be one that
        // widgetValue() can read, or there would be no value to store.
        if (row.persisted) {
            EXPECT_TRUE(widgetValue(widget).isValid());
        }
    }
}

TEST_F(Settings, PerKindRules)
{
    QComboBox fixed;
    fixed.addItems({QStringLiteral("a"), QStringLiteral("b")});
    restoreWidgetValue(&fixed, 1);
    EXPECT_EQ(fixed.currentIndex(), 1);
    // With two entries, 2 is one past the end, and -1 would clear the selection if passed on to
    // Qt. Both are ignored and index 1 stays.
    restoreWidgetValue(&fixed, 2);
    restoreWidgetValue(&fixed, -1);
    EXPECT_EQ(fixed.currentIndex(), 1);
    EXPECT_EQ(widgetValue(&fixed), QVariant(1));

    QComboBox editable;
    editable.setEditable(true);
    editable.addItems({QStringLiteral("Dev"), QStringLiteral("dev")});
    restoreWidgetValue(&editable, QStringLiteral("dev"));
    EXPECT_EQ(editable.currentIndex(), 1);  // exact, case-sensitive
    restoreWidgetValue(&editable, QStringLiteral("other"));
    EXPECT_EQ(editable.currentText(), QStringLiteral("other"));
    EXPECT_EQ(widgetValue(&editable), QVariant(QStringLiteral("other")));

    QSpinBox spin;
    // A new spin box holds 0, so setting this range already lifts it to 10. The unusable values
    // below must leave it there.
    spin.setRange(10, 20);
    restoreWidgetValue(&spin, QStringLiteral("no number"));
    EXPECT_EQ(spin.value(), 10);
    restoreWidgetValue(&spin, QVariant());
    EXPECT_EQ(spin.value(), 10);
    // A null widget is accepted and does nothing.
    restoreWidgetValue(nullptr, 3);

    // A widget of an unsupported type yields an invalid QVariant, the result that the table test
    // above rules out for persisted rows.
    QWidget other;
    EXPECT_FALSE(widgetValue(&other).isValid());
}

}  // namespace
