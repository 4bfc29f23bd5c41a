// The equaliser band table: rows, units, the band text, the count and the curve's band list.
#include "app_test_support.h"

#include "preview/eq_bands.h"
#include "preview/eq_curve.h"

#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Builds the equaliser table row by row in a window and checks what is derived from those rows:
// the band count, the band text and the curve's band list. Two plain tests call the width-to-Q
// conversion and the text formatter directly; the fixture's tests start the application and make
// their own windows. Adding, removing and clearing rows or changing a unit must update the curve
// unaided, while tests that edit a cell call refreshEqCurve before reading the curve. The text is
// read from the cells at the moment of the call, so it needs no refresh.
class EqTableTest : public ::testing::Test {
protected:
    void SetUp() override { apptest::app(); }

    // The cell must exist, since item() gives null outside the table. The unit column holds a
    // combo box, so tests read it through eqBandUnit or eqUnitCombos instead.
    static QString cell(const MainWindow& w, int row, int column) { return w.eqTable->item(row, column)->text(); }
    static void setCell(MainWindow& w, int row, int column, const QString& text)
    {
        w.eqTable->item(row, column)->setText(text);
    }
};

TEST(EqBandQ, EveryUnit)
{
    struct Case {
        char unit;
        double width, freq, q;
    };
    // Octave rows fit 2^w / (4^w - 1): 2/3 for one octave, 4/15 for two. Slope is held to
    // 0.01..0.99 before 0.5 / sin(slope * pi / 2), which is why 5 and -1 give the values of the
    // two limits. Hz and kHz divide the centre by the width, 1000 / 250 = 4, and fall back to
    // 0.707 when the width or centre is zero. 'q' and an unknown letter pass the width through,
    // even a negative one.
    const Case cases[] = {
        {'o', 1, 1000, 2.0 / 3.0},
        {'o', 2, 1000, 4.0 / 15.0},
        {'o', 0, 1000, 0.707},
        {'s', 0.5, 1000, 0.5 / std::sin(0.25 * 3.141592653589793)},
        {'s', 5, 1000, 0.5 / std::sin(0.99 * 3.141592653589793 / 2)},
        {'s', -1, 1000, 0.5 / std::sin(0.01 * 3.141592653589793 / 2)},
        {'h', 0, 1000, 0.707},
        {'h', 250, 1000, 4.0},
        {'h', 250, 0, 0.707},
        {'k', 0.5, 1000, 2.0},
        {'k', 0, 1000, 0.707},
        {'q', 0.7, 1000, 0.7},
        {'q', -2, 1000, -2},
        {'x', 3, 1000, 3},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(eqBandQ(c.unit, c.width, c.freq), c.q, 1e-12) << c.unit << " " << c.width;
    // A written-out value for slope 0.5, so this check does not share the sine expression used in
    // the table above.
    EXPECT_NEAR(eqBandQ('s', 0.5, 1000), 0.70710678, 1e-8);
}

TEST(EqBandString, FormatsAndSkipsFlatBands)
{
    EXPECT_EQ(eqBandStringOf({{1000, 3, 1, 'o'}, {6000, -4, 0.7, 'q'}}), QStringLiteral("1000,3,1o;6000,-4,0.7q"));
    // A gain as small as 1e-13 counts as flat, so the test for zero has a tolerance. With no band
    // left the text is empty, without a stray separator.
    EXPECT_EQ(eqBandStringOf({{1000, 0, 1, 'q'}, {2000, 1e-13, 1, 'q'}}), QString());
    EXPECT_EQ(eqBandStringOf({}), QString());
    // Ten significant digits for the centre, six for gain and width.
    EXPECT_EQ(eqBandStringOf({{1234.56789012, 1.23456789, 0.333333333, 'k'}}),
              QStringLiteral("1234.56789,1.23457,0.333333k"));
    // The flat band in the middle leaves no doubled semicolon, and a centre of 30000 is written
    // unchanged.
    EXPECT_EQ(eqBandStringOf({{30000, 2, 1, 'h'}, {50, 0, 1, 'q'}, {80, -0.5, 2, 's'}}),
              QStringLiteral("30000,2,1h;80,-0.5,2s"));
}

TEST_F(EqTableTest, StartsEmptyWithItsHeaders)
{
    MainWindow w;
    EXPECT_EQ(w.eqTable->rowCount(), 0);
    ASSERT_EQ(w.eqTable->columnCount(), 4);
    const QStringList headers = {"中心频率 (Hz)", "增益 (dB)", "带宽", "单位"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w.eqTable->horizontalHeaderItem(i)->text(), headers[i]);
    EXPECT_TRUE(w.eqUnitCombos.isEmpty());
    EXPECT_EQ(w.eqBandCount(), 0);
    EXPECT_EQ(w.eqBandString(), QString());
    EXPECT_TRUE(w.eqCurve->bands.isEmpty());
}

TEST_F(EqTableTest, AddedRowsShowRoundedValuesAndGiveTheBandText)
{
    MainWindow w;
    w.addEqBand(300, 6, 1, 'q');
    w.addEqBand(1000, 3, 1, 'o');
    w.addEqBand(6000, -4, 0.707, 'q');
    ASSERT_EQ(w.eqTable->rowCount(), 3);
    ASSERT_EQ(w.eqUnitCombos.size(), 3);
    // Cells keep the centre as a whole number and gain and width to one decimal. The text is built
    // from the cells, so the 0.707 passed in comes out as 0.7 below.
    EXPECT_EQ(cell(w, 2, 0), QStringLiteral("6000"));
    EXPECT_EQ(cell(w, 2, 1), QStringLiteral("-4.0"));
    EXPECT_EQ(cell(w, 2, 2), QStringLiteral("0.7"));
    EXPECT_EQ(w.eqTable->cellWidget(1, 3), w.eqUnitCombos[1]);
    EXPECT_EQ(w.eqBandUnit(1), 'o');
    EXPECT_EQ(w.eqBandCount(), 3);
    EXPECT_EQ(w.eqBandString(), QStringLiteral("300,6,1q;1000,3,1o;6000,-4,0.7q"));

    EqBandRow row;
    ASSERT_TRUE(w.eqBandAt(2, row));
    EXPECT_DOUBLE_EQ(row.width, 0.7);
    EXPECT_EQ(row.unit, 'q');
    // Row 3 is one past the end: eqBandAt reports failure, while eqBandUnit answers 'q' for a row
    // that does not exist.
    EXPECT_FALSE(w.eqBandAt(3, row));
    EXPECT_EQ(w.eqBandUnit(7), 'q');

    // The unit combo's entries, in order, with their characters.
    const QComboBox* combo = w.eqUnitCombos[0];
    ASSERT_EQ(combo->count(), 5);
    const QStringList texts = {"Q", "Hz 带宽", "kHz 带宽", "倍频程", "斜率"};
    const char units[] = {'q', 'h', 'k', 'o', 's'};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(combo->itemText(i), texts[i]);
        EXPECT_EQ(combo->itemData(i).toChar(), QLatin1Char(units[i]));
    }
}

TEST_F(EqTableTest, UnknownOrUpperCaseUnitSelectsQ)
{
    MainWindow w;
    w.addEqBand(1000, 1, 2, 'x');
    // Unit letters match by exact case: 'O' is not octaves and falls back to entry 0, whereas 's'
    // finds entry 4.
    w.addEqBand(1000, 1, 2, 'O');
    w.addEqBand(1000, 1, 2, 's');
    EXPECT_EQ(w.eqUnitCombos[0]->currentIndex(), 0);
    EXPECT_EQ(w.eqUnitCombos[1]->currentIndex(), 0);
    EXPECT_EQ(w.eqUnitCombos[2]->currentIndex(), 4);
}

TEST_F(EqTableTest, EleventhBandIsRefusedWithALogLine)
{
    MainWindow w;
    for (int i = 0; i < 10; ++i)
        w.addEqBand(100 * (i + 1), 1, 1, 'q');
    // Counted after the ten accepted bands, so the one extra line can only come from the refusal.
    const int linesBefore = int(apptest::paneLines(w).size());
    w.addEqBand(5000, 3, 1, 'q');
    EXPECT_EQ(w.eqTable->rowCount(), 10);
    EXPECT_EQ(w.eqUnitCombos.size(), 10);
    const QStringList lines = apptest::paneLines(w);
    ASSERT_EQ(lines.size(), linesBefore + 1);
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral("最多 10 段 (引擎 DUDedeveduz 上限)")))
        << lines.last().toStdString();
    EXPECT_FALSE(apptest::lineHasOwnColour(w, int(lines.size()) - 1));
}

TEST_F(EqTableTest, IncompleteRowsAndFlatRows)
{
    MainWindow w;
    w.addEqBand(100, 2, 1, 'q');
    w.addEqBand(200, 0, 1, 'q');
    w.addEqBand(300, 3, 1, 'q');
    w.addEqBand(400, 4, 1, 'q');
    // Row 2 now has a gain that is no number and row 3 a centre of zero, two different ways for a
    // row to be incomplete.
    setCell(w, 2, 1, QStringLiteral("loud"));
    setCell(w, 3, 0, QStringLiteral("0"));
    w.refreshEqCurve();
    // The flat row counts and is drawn but sends nothing; the broken rows are left out of all.
    EXPECT_EQ(w.eqBandCount(), 2);
    EXPECT_EQ(w.eqBandString(), QStringLiteral("100,2,1q"));
    ASSERT_EQ(w.eqCurve->bands.size(), 2);
    EXPECT_DOUBLE_EQ(w.eqCurve->bands[1].freq, 200);

    // A typed value is used as typed, even one the curve cannot draw.
    setCell(w, 3, 0, QStringLiteral("30000"));
    setCell(w, 1, 1, QStringLiteral("0.0"));
    // Row 1 is still flat and row 2 still unreadable, so the text joins rows 0 and 3 only.
    EXPECT_EQ(w.eqBandString(), QStringLiteral("100,2,1q;30000,4,1q"));

    MainWindow flat;
    flat.addEqBand(1000, 0, 1, 'q');
    flat.addEqBand(2000, 0, 1, 'o');
    // Count and text answer different questions: a table of flat bands has a count of 2 and yet
    // nothing to send.
    EXPECT_EQ(flat.eqBandCount(), 2);
    EXPECT_EQ(flat.eqBandString(), QString());
}

TEST_F(EqTableTest, RemovingSelectedRowsKeepsUnitsPaired)
{
    MainWindow w;
    // Each row gets a different unit, so a combo left beside the wrong row shows up in the checks
    // below.
    const char units[] = {'q', 'h', 'k', 'o', 's'};
    for (int i = 0; i < 5; ++i)
        w.addEqBand(100 * (i + 1), 1, 1, units[i]);
    w.removeSelectedEqBands();  // nothing selected
    EXPECT_EQ(w.eqTable->rowCount(), 5);

    // One selected cell is enough to remove its row, whatever its column. Rows 1 and 3 must go by
    // their original numbers: once row 1 is gone, index 3 would mean the 500 Hz row rather than
    // 400.
    w.eqTable->item(1, 0)->setSelected(true);
    w.eqTable->item(3, 2)->setSelected(true);
    w.removeSelectedEqBands();
    ASSERT_EQ(w.eqTable->rowCount(), 3);
    ASSERT_EQ(w.eqUnitCombos.size(), 3);
    const std::pair<const char*, char> left[] = {{"100", 'q'}, {"300", 'k'}, {"500", 's'}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cell(w, i, 0), QString::fromLatin1(left[i].first));
        EXPECT_EQ(w.eqBandUnit(i), left[i].second);
        EXPECT_EQ(w.eqTable->cellWidget(i, 3), w.eqUnitCombos[i]);
    }
    EXPECT_EQ(w.eqCurve->bands.size(), 3);

    w.clearEqBands();
    EXPECT_EQ(w.eqTable->rowCount(), 0);
    EXPECT_TRUE(w.eqUnitCombos.isEmpty());
    EXPECT_TRUE(w.eqCurve->bands.isEmpty());
}

TEST_F(EqTableTest, CurveBandsTakeShelvesFromTheEngineSlots)
{
    struct Case {
        int rows;
        bool lastIsHighShelf;
    };
    for (const Case& c : {Case{10, true}, Case{9, false}, Case{1, false}}) {
        SCOPED_TRACE(c.rows);
        MainWindow w;
        for (int i = 0; i < c.rows; ++i)
            w.addEqBand(100 * (i + 1), 2, 1, 'q');
        const auto& bands = w.eqCurve->bands;
        ASSERT_EQ(bands.size(), c.rows);
        EXPECT_EQ(bands.front().kind, 1);
        // Kind 1 is the first slot's low shelf and kind 2 the tenth slot's high shelf; what lies
        // between is a peak, kind 0. Nine rows therefore end in a peak.
        for (int i = 1; i < c.rows - 1; ++i)
            EXPECT_EQ(bands[i].kind, 0) << i;
        // With a single row, back() is the low shelf already checked as front().
        if (c.rows > 1) {
            EXPECT_EQ(bands.back().kind, c.lastIsHighShelf ? 2 : 0);
        }
    }

    // A broken first row gives no low shelf at all.
    MainWindow w;
    w.addEqBand(100, 2, 1, 'q');
    w.addEqBand(200, 2, 1, 'q');
    // An empty width breaks row 0. Row 1 moves to the front of the curve's list but keeps the kind
    // of its own table row, so it stays a peak.
    setCell(w, 0, 2, QString());
    w.refreshEqCurve();
    ASSERT_EQ(w.eqCurve->bands.size(), 1);
    EXPECT_EQ(w.eqCurve->bands[0].kind, 0);
}

TEST_F(EqTableTest, UnitChangeRedrawsWithTheNewQ)
{
    MainWindow w;
    w.addEqBand(1000, 6, 1, 'q');
    w.addEqBand(2000, 3, 1, 'q');
    ASSERT_EQ(w.eqCurve->bands.size(), 2);
    EXPECT_DOUBLE_EQ(w.eqCurve->bands[1].q, 1.0);
    EXPECT_DOUBLE_EQ(w.eqCurve->bands[1].gainDb, 3.0);
    // Only the combo changes and no refresh is called: the width stays 1 and is read in the new
    // unit.
    w.eqUnitCombos[1]->setCurrentIndex(3);  // octaves
    EXPECT_NEAR(w.eqCurve->bands[1].q, 2.0 / 3.0, 1e-12);
    w.eqUnitCombos[1]->setCurrentIndex(1);  // Hz: 2000 / 1
    EXPECT_DOUBLE_EQ(w.eqCurve->bands[1].q, 2000.0);
    EXPECT_EQ(w.eqBandString(), QStringLiteral("1000,6,1q;2000,3,1h"));
}

// At the default size on both common screens every column shows whole: no horizontal scroll bar,
// each title and the unit combo's widest text ("倍频程") in full.
TEST_F(EqTableTest, EveryColumnShowsWithoutScrolling)
{
    for (const QSize size : {QSize(1360, 690), QSize(1720, 992)}) {
        SCOPED_TRACE(size.width());
        MainWindow w;
        w.resize(size);
        // Column widths mean something only after layout, so the page is chosen, the window shown
        // and events processed before measuring.
        w.optionTabs->setCurrentIndex(2);
        w.eqCheck->setChecked(true);
        for (const char unit : {'q', 'o', 'h'})
            w.addEqBand(1000, 3, 1, unit);
        w.show();
        QCoreApplication::processEvents();
        QHeaderView* header = w.eqTable->horizontalHeader();
        EXPECT_EQ(w.eqTable->horizontalScrollBar()->maximum(), 0);
        int columns = 0;
        for (int column = 0; column < 4; ++column) {
            EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column)) << column;
            columns += header->sectionSize(column);
        }
        EXPECT_LE(columns, w.eqTable->viewport()->width());
        // Row 1 is the octave band, the second unit in the loop above.
        auto* octaves = qobject_cast<QComboBox*>(w.eqTable->cellWidget(1, 3));
        ASSERT_NE(octaves, nullptr);
        EXPECT_EQ(octaves->currentText(), QStringLiteral("倍频程"));
        EXPECT_GE(octaves->width(), octaves->sizeHint().width());
    }
}

}  // namespace
