// The eight option pages: every member on its page with its kind, the start states, and the
// rules the pages give their own widgets.
#include "app_test_support.h"

#include "seams/dialogs.h"

#include "engine/advanced_options.h"
#include "preview/eq_curve.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Holds no window of its own: a test body builds its own MainWindow, so widget state changed in
// one test cannot leak into the next.
class PagesTest : public ::testing::Test {
protected:
    // Runs before the test body, so the window is constructed with both variables unset, whatever
    // the calling shell or an earlier test left in the environment.
    void SetUp() override
    {
        // Qt requires an application object before the first widget is constructed, so this call
        // has to come ahead of the MainWindow in the test body.
        apptest::app();
        qunsetenv("QARN_GUI_TAB");
        qunsetenv("QARN_AI_TAB");
    }
};

// Returns the content widget inside the tab's scroll area, not the scroll area itself. The index
// must name a tab whose widget is a QScrollArea, because the cast result is used directly.
QWidget* page(const MainWindow& w, int index)
{
    return qobject_cast<QScrollArea*>(w.optionTabs->widget(index))->widget();
}

// One expected widget: the name is there for the failure trace, the kind is compared with the Qt
// class name, and the page is the tab index handed to page().
struct Member {
    const char* name;
    QWidget* widget;
    const char* kind;
    int page;
};

// Expands to a Member whose name is the spelled-out member, so M(osCombo, "QComboBox", 0) becomes
// { "osCombo", w.osCombo, "QComboBox", 0 }. It reads a local variable called w, so it works only
// where a MainWindow of that name is in scope; it is undefined again after the one test that needs
// it.
#define M(member, kind, pageIndex)                                                                                     \
    Member { #member, w.member, kind, pageIndex }

TEST_F(PagesTest, EveryMemberExistsOnItsPageWithItsKind)
{
    MainWindow w;
    // Grouped by page index. Page 6 has no rows here because its widgets live in the
    // advancedWidgets map, which AdvancedPageFollowsTheTable checks. A widget moved to another
    // page needs its index changed here.
    const std::vector<Member> members = {
        M(osCombo, "QComboBox", 0),
        M(famCombo, "QComboBox", 0),
        M(dsdRateLabel, "QLabel", 0),
        M(tapsSpin, "QSpinBox", 0),
        M(modSingleRadio, "QRadioButton", 0),
        M(modMashRadio, "QRadioButton", 0),
        M(modSosEfRadio, "QRadioButton", 0),
        M(modCifbRadio, "QRadioButton", 0),
        M(modCrfbRadio, "QRadioButton", 0),
        M(polyCheck, "QCheckBox", 0),
        M(presetClassicBtn, "QPushButton", 0),
        M(presetPopBtn, "QPushButton", 0),
        M(presetJazzBtn, "QPushButton", 0),
        M(presetManagerBtn, "QPushButton", 0),
        M(dstCheck, "QCheckBox", 0),
        M(dxdCheck, "QCheckBox", 0),
        M(reverseCheck, "QCheckBox", 0),
        M(dstCompSpin, "QSpinBox", 0),
        M(highBwCheck, "QCheckBox", 0),
        M(openclCheck, "QCheckBox", 0),
        M(cudaCheck, "QCheckBox", 0),
        M(pdfCheck, "QCheckBox", 0),
        M(reportCheck, "QCheckBox", 0),
        M(noiseProfCheck, "QCheckBox", 0),
        M(denoiseCombo, "QComboBox", 0),
        M(keepHarmCheck, "QCheckBox", 0),
        M(peakCheck, "QCheckBox", 0),
        M(rmsCheck, "QCheckBox", 0),
        M(noDynRangeCheck, "QCheckBox", 0),

        M(algoCombo, "QComboBox", 1),
        M(ftCombo, "QComboBox", 1),
        M(predistCheck, "QCheckBox", 1),
        M(windowGroup, "QGroupBox", 1),
        M(remezGroup, "QGroupBox", 1),
        M(winCombo, "QComboBox", 1),
        M(betaSpin, "QDoubleSpinBox", 1),
        M(maxIterSpin, "QSpinBox", 1),
        M(gridSpin, "QSpinBox", 1),
        M(sgaSpin, "QDoubleSpinBox", 1),
        M(pcSpin, "QSpinBox", 1),
        M(scSpin, "QSpinBox", 1),
        M(absSpin, "QDoubleSpinBox", 1),
        M(absUnitCombo, "QComboBox", 1),

        M(eqCheck, "QCheckBox", 2),
        M(eqPanel, "QWidget", 2),
        M(eqAddBtn, "QPushButton", 2),
        M(eqRemoveBtn, "QPushButton", 2),
        M(eqClearBtn, "QPushButton", 2),
        M(eqTable, "QTableWidget", 2),
        M(eqCurve, "EqCurveWidget", 2),
        M(eqNoteLabel, "QLabel", 2),

        M(hrtfCheck, "QCheckBox", 3),
        M(hrtfGroup, "QGroupBox", 3),
        M(hrtfModeCombo, "QComboBox", 3),
        M(hrtfMixSpin, "QDoubleSpinBox", 3),
        M(hrtfSideMixSpin, "QDoubleSpinBox", 3),
        M(hrtfDepthSpin, "QDoubleSpinBox", 3),
        M(surroundCheck, "QCheckBox", 3),
        M(surroundGroup, "QGroupBox", 3),
        M(surroundDelaySpin, "QSpinBox", 3),
        M(surroundMixSpin, "QSpinBox", 3),
        M(surroundSideCheck, "QCheckBox", 3),
        M(surroundBalSpin, "QSpinBox", 3),
        M(toneGroup, "QGroupBox", 3),
        M(bassSpin, "QDoubleSpinBox", 3),
        M(trebleSpin, "QDoubleSpinBox", 3),
        M(eqPrecutSpin, "QDoubleSpinBox", 3),
        M(trimTailCheck, "QCheckBox", 3),
        M(headroomCheck, "QCheckBox", 3),
        M(reverbCheck, "QCheckBox", 3),
        M(reverbGroup, "QGroupBox", 3),
        M(convRvWetSpin, "QDoubleSpinBox", 3),
        M(convRvFilterSpin, "QDoubleSpinBox", 3),
        M(convRvFadeSpin, "QDoubleSpinBox", 3),
        M(convRvPreSpin, "QDoubleSpinBox", 3),
        M(convRvPremixSpin, "QDoubleSpinBox", 3),
        M(convRvSizeSpin, "QDoubleSpinBox", 3),
        M(convRvMixSpin, "QDoubleSpinBox", 3),
        M(dsreCheck, "QCheckBox", 3),
        M(dsreGroup, "QGroupBox", 3),
        M(dsreMixSpin, "QDoubleSpinBox", 3),

        M(forceChCheck, "QCheckBox", 4),
        M(resetChSpin, "QSpinBox", 4),
        M(quadCheck, "QCheckBox", 4),
        M(unsrsCheck, "QCheckBox", 4),
        M(swapCheck, "QCheckBox", 4),

        M(dacDevEdit, "QLineEdit", 5),
        M(dacStreamCheck, "QCheckBox", 5),
        M(playBtn, "QPushButton", 5),
        M(stopPlayBtn, "QPushButton", 5),

        M(recBackendLabel, "QLabel", 7),
        M(recProbeBtn, "QPushButton", 7),
        M(recDevCombo, "QComboBox", 7),
        M(recBackendNoteLabel, "QLabel", 7),
        M(recChSpin, "QSpinBox", 7),
        M(recGainSpin, "QDoubleSpinBox", 7),
        M(recRateSpin, "QSpinBox", 7),
        M(recDurSpin, "QSpinBox", 7),
        M(recHeadSpin, "QDoubleSpinBox", 7),
        M(recBufSpin, "QSpinBox", 7),
        M(recExclCheck, "QCheckBox", 7),
        M(recDsdCheck, "QCheckBox", 7),
        M(recDsdModeCombo, "QComboBox", 7),
        M(recDsdRateCombo, "QComboBox", 7),
        M(recFxCheck, "QCheckBox", 7),
        M(recDenoiseCombo, "QComboBox", 7),
        M(recEqCheck, "QCheckBox", 7),
        M(recWidthSpin, "QDoubleSpinBox", 7),
        M(recReverbCheck, "QCheckBox", 7),
        M(recRvWetSpin, "QDoubleSpinBox", 7),
        M(recRvFilterSpin, "QDoubleSpinBox", 7),
        M(recRvFadeSpin, "QDoubleSpinBox", 7),
        M(recRvPreSpin, "QDoubleSpinBox", 7),
        M(recRvPremixSpin, "QDoubleSpinBox", 7),
        M(recRvSizeSpin, "QDoubleSpinBox", 7),
        M(recRvMixSpin, "QDoubleSpinBox", 7),
        M(recBackingEdit, "QLineEdit", 7),
        M(recBackingBrowseBtn, "QPushButton", 7),
        M(recBackingGain, "QDoubleSpinBox", 7),
        M(recBackingIntoRec, "QCheckBox", 7),
        M(recMonitorCheck, "QCheckBox", 7),
        M(monVolSpin, "QDoubleSpinBox", 7),
        M(monLatSpin, "QSpinBox", 7),
        M(recMonDevCombo, "QComboBox", 7),
        M(monTestBtn, "QPushButton", 7),
        M(monToggleBtn, "QPushButton", 7),
        M(devRefreshBtn, "QPushButton", 7),
        M(monBackendNoteLabel, "QLabel", 7),
        M(monBackendCombo, "QComboBox", 7),
        M(monAsioDriver, "QLineEdit", 7),
        M(recPdfCheck, "QCheckBox", 7),
        M(recStartBtn, "QPushButton", 7),
        M(recStopBtn, "QPushButton", 7),
    };
    for (const Member& m : members) {
        SCOPED_TRACE(m.name);
        // Fatal on purpose: the checks after it dereference the pointer, so a null member has to
        // end the test here, with its name in the trace.
        ASSERT_NE(m.widget, nullptr);
        // The curve is tested by cast and the others by exact class name. className() gives the
        // nearest class that declares Q_OBJECT, so a plain widget swapped for a subclass with its
        // own Q_OBJECT fails the string comparison, while a subclass of EqCurveWidget would still
        // pass the cast.
        if (std::string(m.kind) == "EqCurveWidget")
            EXPECT_NE(dynamic_cast<EqCurveWidget*>(m.widget), nullptr);
        else
            EXPECT_STREQ(m.widget->metaObject()->className(), m.kind);
        // Accepts a widget at any depth below the page, so one nested in a group box, such as
        // betaSpin, needs no separate entry for its parent.
        EXPECT_TRUE(page(w, m.page)->isAncestorOf(m.widget)) << "not on page " << m.page;
        // Reached through the members only.
        EXPECT_TRUE(m.widget->objectName().isEmpty());
    }
    // A QButtonGroup is not a widget and has no place in the table, so it is checked apart. Its
    // five buttons match the number of modulator radio buttons listed for page 0; exclusive means
    // that checking one clears the others.
    ASSERT_NE(w.modGroup, nullptr);
    EXPECT_TRUE(w.modGroup->exclusive());
    EXPECT_EQ(w.modGroup->buttons().size(), 5);
}

#undef M

// Reads a freshly built window without touching it, so the values are the defaults after both the
// pages and the window's constructor have had their say. Changing a default means changing the
// matching line here.
TEST_F(PagesTest, StartStates)
{
    MainWindow w;
    // Page 0.
    EXPECT_EQ(w.osCombo->count(), 8);
    EXPECT_EQ(w.osCombo->itemText(0), QStringLiteral("DSD-64"));
    // The item data is the bare multiplier, not a rate in Hz: 64 doubled seven times is 8192,
    // which fits the last of eight entries.
    EXPECT_EQ(w.osCombo->itemData(7).toInt(), 8192);
    EXPECT_EQ(w.osCombo->currentIndex(), 4);  // the window's own choice after the page
    EXPECT_EQ(w.famCombo->currentIndex(), 0);
    EXPECT_EQ(w.famCombo->itemData(1).toInt(), 44100);
    EXPECT_EQ(w.tapsSpin->value(), 8192);
    EXPECT_EQ(w.tapsSpin->maximum(), 524288);
    EXPECT_EQ(w.tapsSpin->singleStep(), 16);
    // Qt shows the special text in place of the number when a spin box stands at its minimum, so a
    // "0=" text fits a range that starts at 0.
    EXPECT_EQ(w.tapsSpin->specialValueText(), QStringLiteral("0=自动"));
    EXPECT_TRUE(w.modSosEfRadio->isChecked());
    EXPECT_FALSE(w.modSingleRadio->isChecked());
    // These four start greyed out for different reasons that later tests separate: cudaCheck stays
    // off, pdfCheck becomes usable after a reverse-mode round trip, keepHarmCheck follows
    // denoiseCombo, and dstCompSpin follows dstCheck.
    EXPECT_FALSE(w.cudaCheck->isEnabled());
    EXPECT_FALSE(w.pdfCheck->isEnabled());
    EXPECT_FALSE(w.keepHarmCheck->isEnabled());
    EXPECT_FALSE(w.dstCompSpin->isEnabled());
    EXPECT_EQ(w.dstCompSpin->maximum(), 9);
    EXPECT_EQ(w.denoiseCombo->count(), 4);
    EXPECT_EQ(w.dsdRateLabel->styleSheet(), QStringLiteral("color: palette(mid);"));
    EXPECT_EQ(w.presetClassicBtn->toolTip(), QStringLiteral("古典: DSD-256, 131072 taps, 高带宽"));

    // Page 1.
    EXPECT_EQ(w.algoCombo->itemText(1), QStringLiteral("Remez (Parks-McClellan)"));
    EXPECT_EQ(w.ftCombo->itemText(2), QStringLiteral("minphase"));
    EXPECT_EQ(w.winCombo->count(), 6);
    EXPECT_TRUE(w.predistCheck->isChecked());
    EXPECT_DOUBLE_EQ(w.betaSpin->value(), 6.0);
    EXPECT_EQ(w.maxIterSpin->minimum(), 1);
    EXPECT_EQ(w.gridSpin->minimum(), 16);
    EXPECT_EQ(w.gridSpin->value(), 32);
    EXPECT_EQ(w.sgaSpin->specialValueText(), QStringLiteral("0=不发"));
    EXPECT_EQ(w.pcSpin->maximum(), 2000000);
    EXPECT_EQ(w.scSpin->specialValueText(), QStringLiteral("0=自动"));
    EXPECT_EQ(w.absUnitCombo->currentText(), QStringLiteral("x"));
    // The range and the three decimals belong to the "x" unit; switching absUnitCombo replaces
    // them, as GainUnitSetsTheRange shows.
    EXPECT_DOUBLE_EQ(w.absSpin->maximum(), 20);
    EXPECT_EQ(w.absSpin->decimals(), 3);
    // With the starting algorithm the window parameters are usable and the Remez ones are not.
    // Leaving reverse mode enables both groups, so this pair describes the start state and is not
    // a lasting rule.
    EXPECT_TRUE(w.windowGroup->isEnabled());
    EXPECT_FALSE(w.remezGroup->isEnabled());

    // Page 2.
    EXPECT_FALSE(w.eqPanel->isEnabled());
    EXPECT_FALSE(w.eqRemoveBtn->isEnabled());
    EXPECT_FALSE(w.eqCheck->isChecked());
    EXPECT_EQ(w.eqTable->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(w.eqTable->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(w.eqTable->minimumHeight(), 140);
    EXPECT_TRUE(w.eqNoteLabel->wordWrap());

    // Page 3.
    EXPECT_FALSE(w.hrtfGroup->isEnabled());
    EXPECT_FALSE(w.surroundGroup->isEnabled());
    EXPECT_FALSE(w.reverbGroup->isEnabled());
    EXPECT_FALSE(w.dsreGroup->isEnabled());
    EXPECT_TRUE(w.toneGroup->isEnabled());
    EXPECT_EQ(w.hrtfModeCombo->currentText(), QStringLiteral("ms"));
    EXPECT_TRUE(w.surroundSideCheck->isChecked());
    EXPECT_DOUBLE_EQ(w.hrtfDepthSpin->value(), 1.0);
    EXPECT_DOUBLE_EQ(w.hrtfDepthSpin->minimum(), -1.0);
    EXPECT_DOUBLE_EQ(w.eqPrecutSpin->maximum(), 0.0);
    EXPECT_DOUBLE_EQ(w.bassSpin->minimum(), -24.0);
    EXPECT_DOUBLE_EQ(w.trebleSpin->maximum(), 24.0);
    EXPECT_DOUBLE_EQ(w.dsreMixSpin->value(), 0.35);
    EXPECT_EQ(w.surroundDelaySpin->value(), 15);
    EXPECT_EQ(w.surroundMixSpin->value(), 80);
    EXPECT_EQ(w.surroundBalSpin->minimum(), -100);
    for (QCheckBox* box : {w.hrtfCheck, w.surroundCheck, w.trimTailCheck, w.headroomCheck, w.reverbCheck, w.dsreCheck})
        EXPECT_FALSE(box->isChecked());
    // Expected limit and start value for one reverb spin box; decimals, step and parent are common
    // to the whole row set and are checked in the loop.
    struct Rv {
        QDoubleSpinBox* spin;
        double max, value;
    };
    // Wet is the one that reaches 200; the others stop at 100. The recording page repeats the same
    // limits and start values with finer steps.
    for (const Rv& rv : {Rv{w.convRvWetSpin, 200, 100}, Rv{w.convRvFilterSpin, 100, 50}, Rv{w.convRvFadeSpin, 100, 0},
                         Rv{w.convRvPreSpin, 100, 0}, Rv{w.convRvPremixSpin, 100, 50}, Rv{w.convRvSizeSpin, 100, 50},
                         Rv{w.convRvMixSpin, 100, 25}}) {
        EXPECT_EQ(rv.spin->decimals(), 0);
        EXPECT_DOUBLE_EQ(rv.spin->singleStep(), 5);
        EXPECT_DOUBLE_EQ(rv.spin->maximum(), rv.max);
        EXPECT_DOUBLE_EQ(rv.spin->value(), rv.value);
        // Stricter than the ancestor check in the first test: the spin box must be a direct child
        // of the group, so wrapping it in a container widget would fail here.
        EXPECT_EQ(rv.spin->parentWidget(), w.reverbGroup);
    }

    // Pages 4 and 5.
    for (QCheckBox* box : {w.forceChCheck, w.quadCheck, w.unsrsCheck, w.swapCheck, w.dacStreamCheck})
        EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(w.resetChSpin->value(), 0);
    EXPECT_EQ(w.resetChSpin->maximum(), 8);
    EXPECT_EQ(w.dacDevEdit->text(), QStringLiteral("default"));
    EXPECT_FALSE(w.stopPlayBtn->isEnabled());
    EXPECT_TRUE(w.playBtn->isEnabled());

    // Page 7.
    EXPECT_FALSE(w.recStopBtn->isEnabled());
    EXPECT_TRUE(w.recBackingIntoRec->isChecked());
    EXPECT_TRUE(w.monToggleBtn->isCheckable());
    EXPECT_FALSE(w.monToggleBtn->isChecked());
    EXPECT_EQ(w.recDsdRateCombo->currentText(), QStringLiteral("DSD64 (2.8224 MHz)"));
    // Here the item data is a full rate in Hz, unlike the multipliers in osCombo: 8 × 2822400 =
    // 22579200, which equals 512 × 44100.
    EXPECT_EQ(w.recDsdRateCombo->itemData(3).toInt(), 22579200);
    EXPECT_EQ(w.monBackendCombo->currentIndex(), 0);
    EXPECT_EQ(w.monBackendCombo->itemData(0).toString(), QString());
    EXPECT_EQ(w.monBackendCombo->itemData(1).toString(), QStringLiteral("asio"));
    EXPECT_TRUE(w.recRateSpin->isEnabled());
    EXPECT_EQ(w.recRateSpin->singleStep(), 1000);
    EXPECT_EQ(w.recChSpin->value(), 2);
    EXPECT_DOUBLE_EQ(w.recHeadSpin->value(), 3.0);
    EXPECT_EQ(w.recBufSpin->minimum(), 64);
    EXPECT_EQ(w.recBufSpin->value(), 512);
    EXPECT_EQ(w.recBackendLabel->text(), QStringLiteral("录音后端: 未检测"));
    // The policy is what keeps typed names out of the list; TypedDeviceNamesAreNotAddedToTheLists
    // checks the resulting behaviour with a real key press.
    EXPECT_EQ(w.recDevCombo->insertPolicy(), QComboBox::NoInsert);
    EXPECT_EQ(w.recMonDevCombo->insertPolicy(), QComboBox::NoInsert);
    // lineEdit() is null for a combo box that is not editable, so this line also depends on the
    // device list accepting typed text.
    EXPECT_EQ(w.recDevCombo->lineEdit()->placeholderText(), QStringLiteral("default"));
    // The same limits and start values as the reverb on page 3, but with one decimal and a step of
    // 1 instead of none and 5.
    struct Cell {
        QDoubleSpinBox* spin;
        double max, value;
    };
    for (const Cell& c : {Cell{w.recRvWetSpin, 200, 100}, Cell{w.recRvFilterSpin, 100, 50},
                          Cell{w.recRvFadeSpin, 100, 0}, Cell{w.recRvPreSpin, 100, 0}, Cell{w.recRvPremixSpin, 100, 50},
                          Cell{w.recRvSizeSpin, 100, 50}, Cell{w.recRvMixSpin, 100, 25}}) {
        EXPECT_EQ(c.spin->decimals(), 1);
        EXPECT_DOUBLE_EQ(c.spin->singleStep(), 1);
        EXPECT_DOUBLE_EQ(c.spin->maximum(), c.max);
        EXPECT_DOUBLE_EQ(c.spin->value(), c.value);
        // Equal minimum and maximum make the width fixed at 88 pixels, so a cell neither stretches
        // nor shrinks with its column.
        EXPECT_EQ(c.spin->minimumWidth(), 88);
        EXPECT_EQ(c.spin->maximumWidth(), 88);
    }
}

// Compares real on-screen geometry, so the page has to be laid out first; reading positions from a
// window that was never shown would compare meaningless coordinates.
TEST_F(PagesTest, RecordingReverbCellsReadLeftToRightInRowsOfThree)
{
    MainWindow w;
    // Select the tab, size the window, show it, then let the event loop run: a page that is not
    // the current tab is hidden, and Qt does the pending layout work on show and event processing.
    w.optionTabs->setCurrentIndex(7);
    w.resize(1600, 1400);
    w.show();
    QCoreApplication::processEvents();
    const QDoubleSpinBox* cells[] = {w.recRvWetSpin,    w.recRvFilterSpin, w.recRvFadeSpin, w.recRvPreSpin,
                                     w.recRvPremixSpin, w.recRvSizeSpin,   w.recRvMixSpin};
    QWidget* top = page(w, 7);
    // Maps a cell's top-left corner into the page's content widget. That gives cells with
    // different parents a common origin and leaves the scroll position out of the result.
    auto at = [top](const QWidget* cell) { return cell->mapTo(top, QPoint(0, 0)); };
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        // (i / 3) * 3 is the first cell of the row and i % 3 the top cell of the column. For i = 5
        // that means sharing y with cell 3 and x with cell 2; cell 6 stands alone in the third
        // row.
        EXPECT_EQ(at(cells[i]).y(), at(cells[(i / 3) * 3]).y());
        EXPECT_EQ(at(cells[i]).x(), at(cells[i % 3]).x());
        // A row's first cell has no left neighbour: cell 3 follows cell 2 in the array but sits
        // one row lower at the left edge.
        if (i % 3) {
            EXPECT_GT(at(cells[i]).x(), at(cells[i - 1]).x());
        }
        // The first row has nothing above it; from cell 3 on, the cell three places earlier must
        // lie higher up.
        if (i >= 3) {
            EXPECT_GT(at(cells[i]).y(), at(cells[i - 3]).y());
        }
    }
    w.hide();
}

// The label is multiplier times base rate, printed in MHz with four decimals. It has to refresh by
// itself when either combo box changes, since the test calls no update method.
TEST_F(PagesTest, DsdRateEstimate)
{
    struct Case {
        int family;      // famCombo index
        int multiplier;  // osCombo entry value
        const char* text;
    };
    // Family 0 leaves the source rate open and prints both results, 64 × 44100 = 2.8224 MHz and 64
    // × 48000 = 3.0720 MHz. Families 1 and 2 fix the base, so 8192 × 48000 gives the single figure
    // 393.2160 MHz.
    const Case cases[] = {
        {0, 64, "预计 2.8224 / 3.0720 MHz（44.1k / 48k 源）"},
        {0, 1024, "预计 45.1584 / 49.1520 MHz（44.1k / 48k 源）"},
        {1, 256, "预计 11.2896 MHz（DSD256 · 44k 族）"},
        {1, 8192, "预计 361.2672 MHz（DSD8192 · 44k 族）"},
        {2, 64, "预计 3.0720 MHz（DSD64 · 48k 族）"},
        {2, 8192, "预计 393.2160 MHz（DSD8192 · 48k 族）"},
    };
    MainWindow w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        w.famCombo->setCurrentIndex(c.family);
        w.osCombo->setCurrentIndex(w.osIndexForMultiplier(c.multiplier));
        EXPECT_EQ(w.dsdRateLabel->text(), QString::fromUtf8(c.text));
    }
    // An entry without a usable multiplier counts as 1.
    w.osCombo->addItem(QStringLiteral("odd"), 0);
    w.famCombo->setCurrentIndex(0);
    // The new entry was appended, so the last index selects it without relying on how many entries
    // the page created.
    w.osCombo->setCurrentIndex(w.osCombo->count() - 1);
    // 1 × 44100 Hz is 0.0441 MHz and 1 × 48000 Hz is 0.0480 MHz, so a stored 0 must not turn the
    // estimate into zero.
    EXPECT_EQ(w.dsdRateLabel->text(), QStringLiteral("预计 0.0441 / 0.0480 MHz（44.1k / 48k 源）"));
}

TEST_F(PagesTest, MasteringRatesAreFoundByValue)
{
    MainWindow w;
    // The buttons name DSD-256 and DSD-128: found by the entry's value, whatever its position.
    EXPECT_EQ(w.osCombo->itemData(w.osIndexForMultiplier(256)).toInt(), 256);
    EXPECT_EQ(w.osIndexForMultiplier(256), 2);
    EXPECT_EQ(w.osIndexForMultiplier(128), 1);
    // 96 is not in the list, and the lookup reports that as -1 and not as the nearest entry.
    // Passing -1 on to setCurrentIndex would clear the selection, so a caller has to allow for it.
    EXPECT_EQ(w.osIndexForMultiplier(96), -1);
    for (QPushButton* button : {w.presetClassicBtn, w.presetPopBtn, w.presetJazzBtn}) {
        const QString tip = button->toolTip();
        const int at = tip.indexOf(QStringLiteral("DSD-"));
        ASSERT_GE(at, 0);
        // Takes the digits between "DSD-" and the next comma: "DSD-256, 131072 taps" yields 256.
        // Text that is not a number would become 0. A preset tool tip must keep this shape for the
        // check to work.
        const int named = tip.mid(at + 4).section(QLatin1Char(','), 0, 0).toInt();
        const int index = w.osIndexForMultiplier(named);
        ASSERT_GE(index, 0) << named;
        // Closes the loop from tool tip to value to visible text, so a button cannot advertise a
        // rate whose list entry carries a different name.
        EXPECT_EQ(w.osCombo->itemText(index), QStringLiteral("DSD-%1").arg(named));
    }
}

TEST_F(PagesTest, ReverseModeDisablesTheEncoderAndTags)
{
    MainWindow w;
    // Widgets that reverse mode switches off and back on. remezGroup and pdfCheck are in the list
    // although they start disabled, because leaving the mode enables them without restoring their
    // earlier state. dstCompSpin and cudaCheck follow other rules and are checked separately.
    const std::vector<QWidget*> governed = {
        w.osCombo,           w.tapsSpin,     w.pcSpin,         w.scSpin,         w.dstCheck,     w.dxdCheck,
        w.highBwCheck,       w.predistCheck, w.polyCheck,      w.modSingleRadio, w.modMashRadio, w.modSosEfRadio,
        w.modCifbRadio,      w.modCrfbRadio, w.algoCombo,      w.ftCombo,        w.windowGroup,  w.remezGroup,
        w.openclCheck,       w.pdfCheck,     w.noiseProfCheck, w.peakCheck,      w.rmsCheck,     w.artistEdit,
        w.titleEdit,         w.albumEdit,    w.genreEdit,      w.yearEdit,       w.commentEdit,  w.trackNumSpin,
        w.metaFromInputCheck};
    // noDynRangeCheck follows the PDF-report switch instead, which is off here.
    const std::vector<QWidget*> untouched = {w.famCombo, w.reportCheck, w.denoiseCombo, w.fmtCombo,
                                             w.sgaSpin,  w.absSpin,     w.absUnitCombo, w.artistLabel};
    w.reverseCheck->setChecked(true);
    for (QWidget* widget : governed)
        EXPECT_FALSE(widget->isEnabled()) << widget->metaObject()->className();
    // Already disabled at the start because dstCheck is unticked, so this shows that entering the
    // mode does not switch it on.
    EXPECT_FALSE(w.dstCompSpin->isEnabled());
    for (QWidget* widget : untouched)
        EXPECT_TRUE(widget->isEnabled()) << widget->metaObject()->className();
    EXPECT_FALSE(w.cudaCheck->isEnabled());

    w.reverseCheck->setChecked(false);
    for (QWidget* widget : governed)
        EXPECT_TRUE(widget->isEnabled()) << widget->metaObject()->className();
    // Enabled afterwards even though it started disabled; the GPU switch stays off for good.
    EXPECT_TRUE(w.pdfCheck->isEnabled());
    EXPECT_FALSE(w.cudaCheck->isEnabled());
    // Unlike the governed widgets, the compression level returns to what dstCheck dictates, and
    // that box is still unticked here.
    EXPECT_FALSE(w.dstCompSpin->isEnabled());

    // The other half of that rule: with dstCheck ticked before the round trip, the level field
    // must come back enabled.
    w.dstCheck->setChecked(true);
    w.reverseCheck->setChecked(true);
    w.reverseCheck->setChecked(false);
    EXPECT_TRUE(w.dstCompSpin->isEnabled());
}

// Ticking one box clears the other, but clearing one does not tick the other, so both off is a
// valid state and both on is not.
TEST_F(PagesTest, DstAndDxdExcludeEachOther)
{
    // One click and the state expected after it. The box is a pointer to member, so the table can
    // be written before a window exists.
    struct Step {
        QCheckBox* MainWindow::*box;
        bool on;
        bool dst, dxd;
    };
    // The steps share one window and build on each other: the second ticks dxdCheck while dstCheck
    // is still on from the first, which is what tests the exclusion. Reordering them changes what
    // is covered.
    const Step steps[] = {
        {&MainWindow::dstCheck, true, true, false}, {&MainWindow::dxdCheck, true, false, true},
        {&MainWindow::dstCheck, true, true, false}, {&MainWindow::dstCheck, false, false, false},
        {&MainWindow::dxdCheck, true, false, true}, {&MainWindow::dxdCheck, false, false, false},
    };
    MainWindow w;
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(i++);
        (w.*s.box)->setChecked(s.on);
        EXPECT_EQ(w.dstCheck->isChecked(), s.dst);
        EXPECT_EQ(w.dxdCheck->isChecked(), s.dxd);
    }
}

TEST_F(PagesTest, HarmonicsFollowDenoise)
{
    MainWindow w;
    // Indexed by denoiseCombo position: entry 0 is "off", and the other three make the harmonics
    // switch available.
    const bool expected[] = {false, true, true, true};
    // Passes through 0 in the middle and then returns to 3, so the switch has to become usable
    // again after being greyed out, not just the first time.
    for (int index : {1, 2, 3, 0, 3}) {
        w.denoiseCombo->setCurrentIndex(index);
        EXPECT_EQ(w.keepHarmCheck->isEnabled(), expected[index]) << index;
        if (index == 3)
            w.keepHarmCheck->setChecked(true);
    }
    // Back to "off" keeps the tick, only the switch is greyed out.
    w.denoiseCombo->setCurrentIndex(0);
    EXPECT_FALSE(w.keepHarmCheck->isEnabled());
    EXPECT_TRUE(w.keepHarmCheck->isChecked());
}

// The unit decides range, decimals and step of the same spin box. The number itself is not
// converted, only clamped to the new range.
TEST_F(PagesTest, GainUnitSetsTheRange)
{
    MainWindow w;
    w.absSpin->setValue(1.2346);
    // Three decimals in the "x" unit, so 1.2346 is rounded to 1.235 on entry.
    EXPECT_DOUBLE_EQ(w.absSpin->value(), 1.235);
    w.absUnitCombo->setCurrentIndex(1);
    EXPECT_DOUBLE_EQ(w.absSpin->minimum(), -60);
    EXPECT_DOUBLE_EQ(w.absSpin->maximum(), 20);
    EXPECT_EQ(w.absSpin->decimals(), 2);
    EXPECT_DOUBLE_EQ(w.absSpin->singleStep(), 0.1);
    // A value below zero is possible only in the dB range; it also sets up the clamping on the way
    // back to "x", where the minimum is 0.
    w.absSpin->setValue(-12.5);
    EXPECT_DOUBLE_EQ(w.absSpin->value(), -12.5);
    EXPECT_EQ(w.absSpin->specialValueText(), QStringLiteral("0=自动"));

    w.absUnitCombo->setCurrentIndex(0);
    EXPECT_DOUBLE_EQ(w.absSpin->minimum(), 0);
    EXPECT_EQ(w.absSpin->decimals(), 3);
    EXPECT_DOUBLE_EQ(w.absSpin->value(), 0);  // clamped
    // 7.5 lies within both ranges, 0 to 20 and -60 to 20, so it passes through the switch
    // unchanged: 7.5 x becomes 7.5 dB, with no conversion between the two.
    w.absSpin->setValue(7.5);
    w.absUnitCombo->setCurrentIndex(1);
    EXPECT_DOUBLE_EQ(w.absSpin->value(), 7.5);
}

TEST_F(PagesTest, AdvancedPageFollowsTheTable)
{
    MainWindow w;
    const auto table = advancedOptionTable();
    // The map is keyed by option text, so two table rows with the same flag would share one entry
    // and make the sizes differ.
    ASSERT_EQ(w.advancedWidgets.size(), qsizetype(table.size()));
    // The map is ordered by option text, not by the table's order.
    QStringList flags;
    for (const AdvancedOption& option : table)
        flags << QString::fromLatin1(option.flag);
    // A guard for the test itself: if the table were already sorted, the comparison below could
    // not tell map order from table order.
    ASSERT_FALSE(std::is_sorted(flags.begin(), flags.end()));
    std::sort(flags.begin(), flags.end());
    EXPECT_EQ(w.advancedWidgets.keys(), flags);
    QStringList walked;
    for (const auto& [flag, row] : w.advancedWidgets.asKeyValueRange())
        walked << flag;
    EXPECT_EQ(walked, flags);

    // Five boxes, titled by category, holding 16, 6, 8, 3 and 13 rows.
    QWidget* advanced = page(w, 6);
    // Restricted to direct children so that a group box nested inside a category would not be
    // counted as a category. The ASSERT that follows protects the indexing of boxes below.
    const QList<QGroupBox*> boxes = advanced->findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(boxes.size(), 5);
    const int counts[] = {16, 6, 8, 3, 13};
    for (int c = 0; c < 5; ++c) {
        // Shown as the category's name, with no shortcut marker ("Stereo & EQ", "Report & Measure").
        EXPECT_TRUE(QKeySequence::mnemonic(boxes[c]->title()).isEmpty()) << c;
        // Qt treats a single & in a title as a shortcut marker, so the box stores it doubled.
        // Folding && back to & turns "Stereo && EQ" into the plain category name.
        EXPECT_EQ(QString(boxes[c]->title()).replace(QLatin1String("&&"), QLatin1String("&")),
                  QString::fromLatin1(advancedCategoryName(c)));
        // Searches at any depth and relies on a row having exactly one check box; a second one in
        // a row would upset the count for its category.
        EXPECT_EQ(boxes[c]->findChildren<QCheckBox*>().size(), counts[c]) << c;
    }

    for (const AdvancedOption& option : table) {
        const QString flag = QString::fromLatin1(option.flag);
        SCOPED_TRACE(option.flag);
        // value() returns a default-constructed row for a missing flag instead of failing, so the
        // null check on the next line is what reports an option without widgets.
        const AdvancedRowWidgets row = w.advancedWidgets.value(flag);
        ASSERT_NE(row.check, nullptr);
        EXPECT_EQ(row.check->text(), flag);
        EXPECT_EQ(row.check->toolTip(), QString::fromUtf8(option.toolTip));
        EXPECT_FALSE(row.check->isChecked());
        // The category number doubles as the index into boxes, so the group boxes must be created
        // in category order.
        EXPECT_TRUE(boxes[option.category]->isAncestorOf(row.check));
        // Kind 0 is a bare switch without a value, so it must have no text field. Other kinds
        // carry one that starts with the table's default text and is disabled until the row is
        // ticked.
        if (option.kind == 0) {
            EXPECT_EQ(row.edit, nullptr);
            continue;
        }
        ASSERT_NE(row.edit, nullptr);
        EXPECT_EQ(row.edit->text(), QString::fromLatin1(option.defaultText));
        EXPECT_EQ(row.edit->maximumWidth(), 140);
        EXPECT_FALSE(row.edit->isEnabled());
    }

    // Ticking enables the field, unticking disables it and keeps what was typed.
    const AdvancedRowWidgets q = w.advancedWidgets.value(QStringLiteral("--dehum-q"));
    q.check->setChecked(true);
    EXPECT_TRUE(q.edit->isEnabled());
    q.edit->setText(QStringLiteral("12"));
    q.check->setChecked(false);
    EXPECT_FALSE(q.edit->isEnabled());
    EXPECT_EQ(q.edit->text(), QStringLiteral("12"));
    EXPECT_FALSE(w.advancedWidgets.contains(QStringLiteral("--not-an-option")));
    // Looking up an unknown flag gives a row with null pointers and does not add it to the map, so
    // callers must test check before using it.
    EXPECT_EQ(w.advancedWidgets.value(QStringLiteral("--not-an-option")).check, nullptr);
}

// While direct DSD is ticked, the sample rate field is locked and its tool tip says why. Unticking
// has to undo both, or the explanation would linger on a usable field.
TEST_F(PagesTest, DirectDsdRecordingTakesTheRateFromTheDsdRate)
{
    MainWindow w;
    w.recDsdCheck->setChecked(true);
    EXPECT_FALSE(w.recRateSpin->isEnabled());
    EXPECT_EQ(w.recRateSpin->toolTip(), QStringLiteral("DSD 直录: 采样率由上面的「DSD 输出率」决定(设备给的是载波帧)"));
    w.recDsdCheck->setChecked(false);
    EXPECT_TRUE(w.recRateSpin->isEnabled());
    EXPECT_TRUE(w.recRateSpin->toolTip().isEmpty());
}

TEST_F(PagesTest, MonitorSwitchAndBackingTrackChooser)
{
    MainWindow w;
    // Has to exist before the browse button is clicked: it answers in place of the file dialog and
    // records what was asked. With no answer queued, the first click counts as cancelled.
    ScriptedDialogs answers;
    w.recMonitorCheck->setChecked(true);
    EXPECT_TRUE(w.recMonDevCombo->isEnabled());
    w.recMonitorCheck->setChecked(false);
    EXPECT_FALSE(w.recMonDevCombo->isEnabled());
    w.recMonitorCheck->setChecked(true);
    EXPECT_TRUE(w.recMonDevCombo->isEnabled());

    // Cancelled: nothing changes; chosen: the path goes into the field.
    w.recBackingEdit->setText(QStringLiteral("/music/old.wav"));
    w.recBackingBrowseBtn->click();
    EXPECT_EQ(w.recBackingEdit->text(), QStringLiteral("/music/old.wav"));
    // Queued before the click because the button handler asks for the path while click() is still
    // running.
    answers.answerPath(QStringLiteral("/music/backing.flac"));
    w.recBackingBrowseBtn->click();
    EXPECT_EQ(w.recBackingEdit->text(), QStringLiteral("/music/backing.flac"));
    // The cancelled request is recorded too, hence two entries for two clicks. Fatal because
    // asked[0] is read next.
    ASSERT_EQ(answers.asked.size(), 2);
    EXPECT_EQ(answers.asked[0].kind, QStringLiteral("open"));
    EXPECT_EQ(answers.asked[0].title, QStringLiteral("选择伴奏文件"));
    EXPECT_EQ(answers.asked[0].text, QString());
    EXPECT_EQ(answers.asked[0].extra, QStringLiteral("音频文件 (*.wav *.flac *.aiff *.aif *.tta *.wv);;所有文件 (*)"));
}

TEST_F(PagesTest, TypedDeviceNamesAreNotAddedToTheLists)
{
    MainWindow w;
    for (QComboBox* combo : {w.recDevCombo, w.recMonDevCombo}) {
        const int before = combo->count();
        combo->lineEdit()->setText(QStringLiteral("My Interface"));
        // Return is the key that would make an editable combo box with an inserting policy store
        // the typed text. Setting the text alone would not exercise that, and sending the event
        // straight to the line edit needs neither focus nor a visible window.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(combo->lineEdit(), &press);
        EXPECT_EQ(combo->count(), before);
        // The typed name must survive as the current text even though the list did not grow, since
        // that text is how an unlisted device is chosen.
        EXPECT_EQ(combo->currentText(), QStringLiteral("My Interface"));
    }
}

// Option syntax, format names and units are compared literally so that they stay the same amid the
// Chinese interface text.
TEST_F(PagesTest, UntranslatedWordsStayAsTheyAre)
{
    MainWindow w;
    EXPECT_EQ(w.eqCheck->toolTip(), QStringLiteral("--eq 'freq,gain,bw{q|h|k|o|s}'"));
    EXPECT_EQ(w.modMashRadio->text(), QStringLiteral("MASH 4-2-1"));
    EXPECT_EQ(w.hrtfModeCombo->itemText(0), QStringLiteral("mono"));
    EXPECT_EQ(w.recDsdModeCombo->itemText(1), QStringLiteral("native"));
    EXPECT_EQ(w.absUnitCombo->itemText(1), QStringLiteral("dB"));
    EXPECT_EQ(w.dsreGroup->title(), QStringLiteral("DSRE"));
    // The quoted engine message inside a tool tip is kept word for word.
    EXPECT_TRUE(w.hrtfCheck->toolTip().contains(QStringLiteral("\"Error: --hrtf needs mono, ms, or stereo\"")));
    EXPECT_TRUE(w.absSpin->toolTip().contains(QStringLiteral("\"Input limiting engaged\"")));
}

}  // namespace
