// Widgets <-> options record, the mastering presets, and the option-panel rules of the wiring.
#include "queue_test_support.h"

#include "app/option_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>

namespace {

// Widgets cannot exist without a QApplication, so the application is requested before a test body
// builds its window. No window is shared: a test that needs one constructs its own and so starts
// from the default control values.
class Binding : public ::testing::Test {
protected:
    void SetUp() override { apptest::app(); }
};

// QTableWidget::item() returns null for a cell that has no item, and the result is used directly.
// The row must therefore have been filled first, for instance by addEqBand.
void setCell(MainWindow& w, int row, int column, const QString& text) { w.eqTable->item(row, column)->setText(text); }

TEST_F(Binding, FilterDesignDecidesWhichParametersReachTheRecord)
{
    MainWindow w;
    // Window type, beta, iterations and grid density are set before a design is chosen. An empty
    // or zero field in a record below therefore means that the design dropped it, not that it was
    // never set.
    w.winCombo->setCurrentIndex(1);
    w.betaSpin->setValue(7.5);
    w.maxIterSpin->setValue(77);
    w.gridSpin->setValue(33);

    // Index 1 is remez. Its record carries 77 iterations and grid density 33, while the window
    // name and beta come back as "" and 0 although their widgets still hold values.
    w.algoCombo->setCurrentIndex(1);
    ConversionOptions remez = w.collectOptions();
    EXPECT_EQ(remez.algorithm, "remez");
    EXPECT_EQ(remez.window_type, "");
    EXPECT_EQ(remez.beta, 0);
    EXPECT_EQ(remez.max_iterations, 77);
    EXPECT_EQ(remez.grid_density, 33);

    // Back at index 0 the record shows beta 7.5 again, so the earlier collect filtered the record
    // and left the widget alone. Now it is the iterations that read 0.
    w.algoCombo->setCurrentIndex(0);
    ConversionOptions window = w.collectOptions();
    EXPECT_EQ(window.algorithm, "window");
    EXPECT_EQ(window.window_type, w.winCombo->currentText().toStdString());
    EXPECT_EQ(window.beta, 7.5);
    EXPECT_EQ(window.max_iterations, 0);

    // With minphase at index 2, beta and grid density both read 0, although 7.5 and 33 are still
    // in the spin boxes.
    w.algoCombo->setCurrentIndex(2);
    ConversionOptions minphase = w.collectOptions();
    EXPECT_EQ(minphase.algorithm, "minphase");
    EXPECT_EQ(minphase.beta, 0);
    EXPECT_EQ(minphase.grid_density, 0);
}

TEST_F(Binding, CollectReadsTheTabsAndLogsSkippedEqualiserRows)
{
    MainWindow w;
    // The padding tests trimming: "  /o/a.dsf " must be collected as "/o/a.dsf", and a naming
    // pattern of three blanks as the empty string.
    w.outEdit->setText(QStringLiteral("  /o/a.dsf "));
    w.artistEdit->setText(QStringLiteral(" 艺术家 "));
    w.outDirEdit->setText(QStringLiteral(" /o "));
    w.namePatternEdit->setText(QStringLiteral("   "));
    w.fmtCombo->setCurrentText(QStringLiteral("dff"));
    // Both switches are ticked with signals blocked, so no toggle handler can react and
    // collectOptions has to settle the pair itself. The expectations below want dxd true and
    // use_dst false.
    w.dxdCheck->blockSignals(true);
    w.dxdCheck->setChecked(true);
    w.dxdCheck->blockSignals(false);
    w.dstCheck->blockSignals(true);
    w.dstCheck->setChecked(true);
    w.dstCheck->blockSignals(false);
    w.modCifbRadio->setChecked(true);
    // Unit index 1 routes the value to the dB field: -3 arrives in abs_db_value and abs_value
    // stays 0.
    w.absUnitCombo->setCurrentIndex(1);
    w.absSpin->setValue(-3);
    w.hrtfCheck->setChecked(true);
    w.hrtfModeCombo->setCurrentIndex(2);
    // The three advanced rows cover three cases. A ticked --master is recorded as "1", --dehum-q
    // with a blank edit also becomes "1", and --stereo-width, whose text is not touched here,
    // yields "1.2".
    w.advancedWidgets[QStringLiteral("--master")].check->setChecked(true);
    w.advancedWidgets[QStringLiteral("--dehum-q")].check->setChecked(true);
    w.advancedWidgets[QStringLiteral("--dehum-q")].edit->setText(QStringLiteral("  "));
    w.advancedWidgets[QStringLiteral("--stereo-width")].check->setChecked(true);
    // Only the first of these three bands is usable. The second has centre frequency 0 and the
    // third has its frequency cell overwritten with "abc" below, which gives one collected band
    // and "2 行" in the skip message.
    w.addEqBand(1000, 3, 1, 'o');
    w.addEqBand(0, 2, 1, 'q');
    w.addEqBand(500, 1, 1, 'q');
    setCell(w, 2, 0, QStringLiteral("abc"));

    // With the equaliser switch off, no band reaches the record even though the table has three
    // rows. The log lines are counted after this call and serve as the baseline.
    ConversionOptions off = w.collectOptions();
    EXPECT_TRUE(off.eq_bands.empty());
    EXPECT_EQ(off.eq_precut_db, 0);
    const int before = int(apptest::paneLines(w).size());

    w.eqCheck->setChecked(true);
    w.eqPrecutSpin->setValue(-2);
    // This count is taken before the second collect, so the one additional line belongs to
    // switching the equaliser on. The skip message comes from collectOptions and is checked
    // separately as the last line.
    const int afterToggle = int(apptest::paneLines(w).size());
    ConversionOptions o = w.collectOptions();
    EXPECT_EQ(afterToggle, before + 1);
    EXPECT_EQ(apptest::paneLines(w).last(), QStringLiteral("均衡器: 2 行无效 (需中心频率>0) 已被跳过"));
    // This must be an assertion that stops the test, because the lines after it index element 0.
    ASSERT_EQ(o.eq_bands.size(), 1u);
    EXPECT_EQ(o.eq_bands[0].centerFreq, 1000);
    EXPECT_EQ(o.eq_bands[0].gainDB, 3);
    EXPECT_EQ(o.eq_bands[0].bwType, 'o');
    EXPECT_EQ(o.eq_precut_db, -2);
    EXPECT_EQ(o.output, "/o/a.dsf");
    EXPECT_EQ(o.outputDir, "/o");
    EXPECT_EQ(o.namingTemplate, "");
    EXPECT_EQ(o.outputExt, "dff");
    EXPECT_EQ(o.artist, "艺术家");
    EXPECT_TRUE(o.dxd);
    EXPECT_FALSE(o.use_dst);
    EXPECT_TRUE(o.cifb);
    EXPECT_FALSE(o.sos_ef);
    EXPECT_EQ(o.abs_db_value, -3);
    EXPECT_EQ(o.abs_value, 0);
    EXPECT_EQ(o.hrtf_mode, 2);
    EXPECT_FALSE(o.pdfreport);
    EXPECT_EQ(o.trackIndex, 1);
    EXPECT_EQ(o.oversampling, w.osCombo->currentData().toInt());
    // The whole map is compared, so an unticked row that slipped into the record would fail the
    // test just as a missing one would.
    const std::map<std::string, std::string> advanced = {
        {"--dehum-q", "1"}, {"--master", "1"}, {"--stereo-width", "1.2"}};
    EXPECT_EQ(o.advanced, advanced);
}

TEST_F(Binding, ApplySetsTheTabsAndLeavesWhatItCannotMatch)
{
    MainWindow w;
    // Index 2 is chosen on purpose before applying: the rate 96 has no entry, and the combo must
    // still show 2 afterwards, neither cleared nor moved to another entry.
    w.osCombo->setCurrentIndex(2);
    w.outEdit->setText(QStringLiteral("C:/x/song.dsf"));
    w.advancedWidgets[QStringLiteral("--dehum-q")].edit->setText(QStringLiteral("12"));
    ConversionOptions o{};
    o.oversampling = 96;  // no such entry
    o.dsd_family = 12345;
    // DST needs a DFF output, so applying this flag also rewrites the .dsf path set above to
    // C:/x/song.dff.
    o.use_dst = true;
    o.algorithm = "remez";
    o.filter_type = "Slow";  // case differs: no match
    o.advanced = {{"--master", "1"}, {"--stereo-width", "1.5"}, {"--not-a-row", "x"}};
    // Tier 7 must end at index 0 and HRTF mode 5 at index 1. Neither combo may be left without a
    // selection.
    o.denoise_tier = 7;
    o.hrtf_mode = 5;
    o.apply_hrtf = true;
    // NaN compares unequal to every number, including 0. The unit combo is expected to turn to
    // index 1, the dB entry, for such a record.
    o.abs_db_value = std::nan("");
    o.eq_bands = {EqBand{200, 1.5, 2, 'h'}};
    o.enable_eq = true;
    o.force_channels = true;
    o.pdfreport = true;
    // The index is remembered instead of assumed, so the check for the unmatched "Slow" holds
    // whatever the default filter type is.
    const int ft = w.ftCombo->currentIndex();
    w.applyOptions(o);
    EXPECT_EQ(w.osCombo->currentIndex(), 2);

    EXPECT_EQ(w.famCombo->currentIndex(), 0);
    EXPECT_EQ(w.outEdit->text(), QStringLiteral("C:/x/song.dff"));
    EXPECT_TRUE(w.dstCheck->isChecked());
    EXPECT_EQ(w.algoCombo->currentIndex(), 1);
    EXPECT_EQ(w.ftCombo->currentIndex(), ft);
    EXPECT_TRUE(w.advancedWidgets.value(QStringLiteral("--master")).check->isChecked());
    EXPECT_EQ(w.advancedWidgets.value(QStringLiteral("--stereo-width")).edit->text(), QStringLiteral("1.5"));
    // --dehum-q is absent from the record, so its row is unticked, yet the text "12" typed earlier
    // stays in the edit for later use.
    EXPECT_FALSE(w.advancedWidgets.value(QStringLiteral("--dehum-q")).check->isChecked());
    EXPECT_EQ(w.advancedWidgets.value(QStringLiteral("--dehum-q")).edit->text(), QStringLiteral("12"));
    EXPECT_EQ(w.denoiseCombo->currentIndex(), 0);
    EXPECT_EQ(w.hrtfModeCombo->currentIndex(), 1);
    EXPECT_TRUE(w.hrtfGroup->isEnabled());
    EXPECT_EQ(w.absUnitCombo->currentIndex(), 1);
    EXPECT_EQ(w.eqTable->rowCount(), 1);
    EXPECT_EQ(w.eqBandUnit(0), 'h');
    EXPECT_TRUE(w.eqCheck->isChecked());
    // The record sets force_channels, and the channel spin box locks as it does when the switch is
    // ticked by hand.
    EXPECT_FALSE(w.resetChSpin->isEnabled());
    EXPECT_TRUE(w.pdfCheck->isChecked());

    // An upper-case .DFF stays; a folder turns the format combo instead.
    w.outEdit->setText(QStringLiteral("C:/x/song.DFF"));
    w.applyOptions(o);
    EXPECT_EQ(w.outEdit->text(), QStringLiteral("C:/x/song.DFF"));
    // The dot in the folder name x.v2 is not a file suffix. The suffix has to be sought after the
    // last slash, so ".dff" is appended to "song" and the folder name stays whole.
    w.outEdit->setText(QStringLiteral("C:/x.v2/song"));
    w.applyOptions(o);
    EXPECT_EQ(w.outEdit->text(), QStringLiteral("C:/x.v2/song.dff"));
    w.outDirEdit->setText(QStringLiteral("C:/o"));
    w.fmtCombo->setCurrentText(QStringLiteral("wav"));
    w.applyOptions(o);
    EXPECT_EQ(w.fmtCombo->currentText(), QStringLiteral("dff"));

    // The harmonics switch follows the denoise tier.
    o.denoise_tier = 2;
    o.keep_harmonics = true;
    w.applyOptions(o);
    EXPECT_EQ(w.denoiseCombo->currentIndex(), 2);
    EXPECT_TRUE(w.keepHarmCheck->isEnabled());
    EXPECT_TRUE(w.keepHarmCheck->isChecked());
    // keep_harmonics is still true in the record, so it is tier 0 alone that disables the box
    // here.
    o.denoise_tier = 0;
    w.applyOptions(o);
    EXPECT_FALSE(w.keepHarmCheck->isEnabled());
}

// What one window collects, another applies and collects again: every preset field survives,
// so no row of the option table is left out of applyOptions.
TEST_F(Binding, ApplyOfACollectedRecordGivesItBackForEveryPresetField)
{
    ScriptedDialogs answers;  // the DST rule may ask
    MainWindow first;
    first.absUnitCombo->setCurrentIndex(1);
    // The loop follows the option table, so a new preset row with a widget is covered without
    // editing the test, unless its kind is Special. The null test on row.record must stay ahead of
    // the read of its preset flag.
    for (const OptionControl& row : optionControls()) {
        // The noise profile needs the PDF report, which a record never turns on.
        if (!row.record || !row.record->preset || !row.widget || row.kind == ControlKind::Special ||
            std::strcmp(row.name, "noiseProfCheck") == 0)
            continue;
        // Controls are moved off their defaults because a field that applyOptions forgot would
        // otherwise match by chance: the second window starts with the same defaults.
        apptest::changeFromDefault(row.widget(first), row.name);
    }
    // The design is set after the loop, which may have left another one selected. With remez, the
    // 55 iterations below reach the record.
    first.algoCombo->setCurrentIndex(1);
    first.maxIterSpin->setValue(55);
    first.addEqBand(250, -2, 1.5, 'o');
    first.advancedWidgets[QStringLiteral("--dehum")].check->setChecked(true);
    const ConversionOptions collected = first.collectOptions();
    // These switches must be on in the record. With a section off, its fields could agree between
    // the two windows without having been carried over.
    ASSERT_TRUE(collected.apply_hrtf && collected.apply_surround && collected.apply_dsre && collected.conv_reverb_on &&
                collected.enable_eq);
    ASSERT_EQ(collected.eq_bands.size(), 1u);

    MainWindow second;
    second.applyOptions(collected);
    const QJsonObject again = MainWindow::presetToJson(second.collectOptions());
    const QJsonObject expected = MainWindow::presetToJson(collected);
    // The keys come from the expected object. QJsonObject::value() gives Undefined for a missing
    // key, which differs from any stored value, so a lost key fails as well as a changed one.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(again.value(it.key()), it.value()) << it.key().toStdString();
}

TEST_F(Binding, CollectThenApplyKeepsThePdfReportOff)
{
    MainWindow w;
    w.pdfCheck->setChecked(true);
    // collectOptions reports the PDF report as off even while its box is ticked, so applying the
    // result unticks the box. A record built by hand with pdfreport set does tick it, as the apply
    // test shows.
    w.applyOptions(w.collectOptions());
    EXPECT_FALSE(w.pdfCheck->isChecked());
}

TEST_F(Binding, MasteringPresetButtons)
{
    MainWindow w;
    // Each button selects the rate its tool tip names.
    w.presetClassicBtn->click();
    EXPECT_EQ(w.osCombo->currentText(), QStringLiteral("DSD-256"));
    EXPECT_EQ(w.tapsSpin->value(), 131072);
    EXPECT_TRUE(w.highBwCheck->isChecked());
    EXPECT_EQ(apptest::paneLines(w).last(), QStringLiteral("已加载母带预设: 古典"));
    // Switching from classic to pop must also undo what classic turned on: taps go from 131072 to
    // 65536 and the high bandwidth box is cleared.
    w.presetPopBtn->click();
    EXPECT_EQ(w.osCombo->currentText(), QStringLiteral("DSD-128"));
    EXPECT_EQ(w.tapsSpin->value(), 65536);
    EXPECT_FALSE(w.highBwCheck->isChecked());
    w.presetJazzBtn->click();
    EXPECT_EQ(w.osCombo->currentText(), QStringLiteral("DSD-128"));
    // The flag is set by hand, so no batch has to run. Classic would select DSD-256, hence a combo
    // that stays at DSD-128 shows that the click was refused.
    w.converting = true;
    w.presetClassicBtn->click();
    EXPECT_EQ(w.osCombo->currentText(), QStringLiteral("DSD-128"));
    EXPECT_EQ(w.statusBar()->currentMessage(), QStringLiteral("转换进行中, 不能修改参数"));
}

TEST_F(Binding, FilterDesignRuleParksAndRestoresTheTaps)
{
    MainWindow w;
    w.tapsSpin->setValue(4096);
    // Leaving the window design stores the 4096 taps and writes 0 into the box; returning to index
    // 0 puts 4096 back.
    w.algoCombo->setCurrentIndex(1);
    EXPECT_EQ(w.tapsSpin->value(), 0);
    EXPECT_TRUE(w.remezGroup->isEnabled());
    EXPECT_FALSE(w.windowGroup->isEnabled());
    w.algoCombo->setCurrentIndex(0);
    EXPECT_EQ(w.tapsSpin->value(), 4096);
    EXPECT_TRUE(w.windowGroup->isEnabled());
    // A 0 typed here must not replace the stored 4096. If it did, the later change to minphase
    // would show 0 taps.
    w.tapsSpin->setValue(0);
    w.algoCombo->setCurrentIndex(1);  // already 0: the parked value stays
    w.algoCombo->setCurrentIndex(2);
    EXPECT_EQ(w.tapsSpin->value(), 4096);
    EXPECT_FALSE(w.windowGroup->isEnabled());
    EXPECT_FALSE(w.remezGroup->isEnabled());
}

TEST_F(Binding, DstRuleCorrectsTheOutputAndSaysSo)
{
    // out is the path typed, after is the path expected once DST is ticked, and warned tells
    // whether a message box must appear. An empty path is filled with output.dff silently, since
    // there was no choice to overrule.
    struct Row {
        const char* out;
        const char* after;
        bool warned;
    } rows[] = {
        {"C:/x/a.DFF", "C:/x/a.DFF", false}, {"C:/x/a.dsf", "C:/x/a.dff", true}, {"C:/x/a", "C:/x/a.dff", true},
        {"C:/x.d/a", "C:/x.d/a.dff", true},  {"", "output.dff", false},
    };
    // A new window and a new dialog script for each row keep the count of asked boxes and the log
    // independent of the rows before.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.out);
        MainWindow w;
        ScriptedDialogs answers;
        w.outEdit->setText(QString::fromUtf8(row.out));
        w.dstCheck->setChecked(true);
        EXPECT_EQ(w.outEdit->text(), QString::fromUtf8(row.after));
        EXPECT_EQ(answers.asked.size(), row.warned ? 1 : 0);
        if (row.warned) {
            EXPECT_EQ(answers.asked[0].text, QStringLiteral("DST 压缩仅支持 DFF 格式\n输出文件将自动更改为 DFF 格式"));
        }
        EXPECT_TRUE(w.dstCompSpin->isEnabled());
        EXPECT_EQ(apptest::paneLines(w).last(), QStringLiteral("启用 DST 压缩模式"));
        w.dstCheck->setChecked(false);
        EXPECT_EQ(apptest::paneLines(w).last(), QStringLiteral("禁用 DST 压缩模式"));
        EXPECT_FALSE(w.dstCompSpin->isEnabled());
    }
    MainWindow w;
    ScriptedDialogs answers;
    // With an output folder set, the format combo is corrected instead of the file path, and the
    // message speaks of the output format rather than the output file.
    w.outDirEdit->setText(QStringLiteral("/o"));
    w.fmtCombo->setCurrentText(QStringLiteral("wav"));
    w.dstCheck->setChecked(true);
    EXPECT_EQ(w.fmtCombo->currentText(), QStringLiteral("dff"));
    ASSERT_EQ(answers.asked.size(), 1);
    EXPECT_EQ(answers.asked[0].title, QStringLiteral("DST 压缩"));
    EXPECT_EQ(answers.asked[0].text, QStringLiteral("DST 压缩仅支持 DFF 格式\n输出格式将自动更改为 DFF"));
    w.dstCheck->setChecked(false);
    w.dstCheck->setChecked(true);
    EXPECT_EQ(answers.asked.size(), 1);  // dff already chosen
}

TEST_F(Binding, SmallRulesOfTheOptionPanels)
{
    MainWindow w;
    ScriptedDialogs answers;
    // Quad mode sets four channels once.
    w.quadCheck->setChecked(true);
    EXPECT_EQ(w.resetChSpin->value(), 4);
    EXPECT_EQ(apptest::paneLines(w).last(), QStringLiteral("四声道模式: 重置声道数已自动设为 4"));
    // The count is taken after the first message, so switching quad mode off and on again must add
    // no line at all.
    const qsizetype lines = apptest::paneLines(w).size();
    w.quadCheck->setChecked(false);
    w.quadCheck->setChecked(true);
    EXPECT_EQ(apptest::paneLines(w).size(), lines);

    w.forceChCheck->setChecked(true);
    EXPECT_FALSE(w.resetChSpin->isEnabled());
    EXPECT_FALSE(w.unsrsCheck->isEnabled());
    w.forceChCheck->setChecked(false);
    EXPECT_TRUE(w.quadCheck->isEnabled());

    // Noise profiling needs the PDF report; the box answers and the switch goes off again.
    w.noiseProfCheck->setChecked(true);
    EXPECT_FALSE(w.noiseProfCheck->isChecked());
    ASSERT_EQ(answers.asked.size(), 1);
    EXPECT_EQ(answers.asked[0].title, QStringLiteral("噪声本底分析"));
    EXPECT_EQ(answers.asked[0].text, QStringLiteral("噪声本底分析需要勾选 PDF 报告才能生效\n请启用「添加 PDF 报告」"));

    // The report extras follow the PDF switch.
    EXPECT_FALSE(w.peakCheck->isEnabled());
    w.pdfCheck->setEnabled(true);
    w.pdfCheck->setChecked(true);
    EXPECT_TRUE(w.rmsCheck->isEnabled());
    // With the PDF report on, the same switch now stays ticked, and the count of boxes remains 1
    // from the refusal above.
    w.noiseProfCheck->setChecked(true);
    EXPECT_TRUE(w.noiseProfCheck->isChecked());
    EXPECT_EQ(answers.asked.size(), 1);

    // Group switches enable their groups and say so.
    w.surroundCheck->setChecked(true);
    EXPECT_TRUE(w.surroundGroup->isEnabled());
    EXPECT_EQ(apptest::paneLines(w).last(), QStringLiteral("启用环绕 (--surround delayMs mix side balance)"));
    w.surroundCheck->setChecked(false);
    EXPECT_FALSE(w.surroundGroup->isEnabled());
    EXPECT_EQ(apptest::paneLines(w).last(), QStringLiteral("禁用环绕"));

    // Output folder: blanks count as empty.
    w.outDirEdit->setText(QStringLiteral("   "));
    EXPECT_TRUE(w.outEdit->isEnabled());
    // A real folder takes over from the single output file, so the file edit and its browse button
    // are both locked.
    w.outDirEdit->setText(QStringLiteral("/o"));
    EXPECT_FALSE(w.outEdit->isEnabled());
    EXPECT_FALSE(w.outBrowseBtn->isEnabled());

    // The tag row comes back after reverse mode through any output-row change.
    w.reverseCheck->setChecked(true);
    EXPECT_FALSE(w.titleEdit->isEnabled());
    w.fmtCombo->setCurrentIndex(1);
    EXPECT_TRUE(w.titleEdit->isEnabled());
    EXPECT_TRUE(w.metaFromInputCheck->isEnabled());

    // Equaliser buttons (inside the panel that the switch enables).
    w.eqCheck->setChecked(true);
    // click() does nothing on a disabled button, so the equaliser switch has to be on before this
    // line.
    w.eqAddBtn->click();
    EXPECT_EQ(w.eqTable->rowCount(), 1);
    // Adding a row does not select it. The remove button follows the selection and stays disabled
    // until a cell is selected.
    EXPECT_FALSE(w.eqRemoveBtn->isEnabled());
    w.eqTable->item(0, 0)->setSelected(true);
    EXPECT_TRUE(w.eqRemoveBtn->isEnabled());
    w.eqRemoveBtn->click();
    EXPECT_EQ(w.eqTable->rowCount(), 0);

    // Clearing comes last because the checks above read the final line of the log.
    w.clearLogBtn->click();
    EXPECT_TRUE(w.logPane->toPlainText().isEmpty());
}

TEST_F(Binding, OutputChoosersThroughTheSeam)
{
    MainWindow w;
    ScriptedDialogs answers;
    w.outBrowseBtn->click();  // cancelled: nothing changes
    w.outEdit->setText(QStringLiteral("/music/take.DSF"));
    // Answers are queued before the click that uses them. The first click above had none, and that
    // is what makes it a cancelled dialog.
    answers.answerPath(QStringLiteral("/music/new.dsf"));
    w.outBrowseBtn->click();
    // Reverse mode changes the filter that the chooser offers to PCM formats. The next click has
    // no answer queued, so /music/new.dsf must survive it.
    w.reverseCheck->setChecked(true);
    w.outBrowseBtn->click();
    answers.answerPath(QStringLiteral("/out/folder"));
    w.outDirBrowseBtn->click();

    // The four entries are the cancelled chooser, the answered one, the one in reverse mode and
    // the folder chooser. The first offers output.dff because the edit was still empty; the second
    // offers the path typed.
    ASSERT_EQ(answers.asked.size(), 4);
    EXPECT_EQ(answers.asked[0].title, QStringLiteral("选择输出文件"));
    EXPECT_EQ(answers.asked[0].text, QStringLiteral("output.dff"));
    EXPECT_EQ(answers.asked[0].extra, QStringLiteral("DSDIFF (*.dff);;DSD Stream (*.dsf);;所有文件 (*)"));
    EXPECT_EQ(answers.asked[1].text, QStringLiteral("/music/take.DSF"));
    EXPECT_EQ(w.outEdit->text(), QStringLiteral("/music/new.dsf"));
    EXPECT_TRUE(apptest::paneLines(w).contains(QStringLiteral("设置输出文件: /music/new.dsf")));
    EXPECT_EQ(answers.asked[2].extra, QStringLiteral("PCM 音频 (*.wav *.w64 *.flac);;所有文件 (*)"));
    EXPECT_EQ(answers.lastSelectedFilter, QString());
    EXPECT_EQ(answers.asked[3].title, QStringLiteral("选择输出目录"));
    EXPECT_EQ(w.outDirEdit->text(), QStringLiteral("/out/folder"));
}

}  // namespace
