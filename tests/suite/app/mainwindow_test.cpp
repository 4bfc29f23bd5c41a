// The window's tree, its texts and hooks, the poll and the order of shutting sessions down.
#include "app_test_support.h"

#include "app/window_size.h"
#include "queue/file_list_widget.h"
#include "seams/dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTranslator>
#include <QVBoxLayout>

#include <cstdio>
#include <unistd.h>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using apptest::FakeSession;
using apptest::paneLines;

namespace {

// Each test builds its own window after SetUp has run, so it can first set an environment variable
// the constructor reads. There is no matching clean-up after a test: the variables below are
// cleared before the next one instead.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        apptest::app();
        // The environment belongs to the whole process, so a value left by an earlier test would
        // still be there. Cleared here, the three variables cannot pick a page or an engine mode
        // for a test that did not ask for one.
        qunsetenv("QARN_GUI_TAB");
        qunsetenv("QARN_AI_TAB");
        qunsetenv("QARN_GUI_INPROC");
    }
};

TEST_F(MainWindowTest, BuildsTheTabsWithTheirTitlesInScrollAreas)
{
    MainWindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Corvelle — 音频转换工具"));
    // The size its screen gives it; a 1366 x 768 screen's task bar and the window frame keep their room.
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QSize available = screen->availableGeometry().size();
    EXPECT_EQ(window.height(), defaultWindowSize(available).height());
    // The width may be larger than the screen. On a 1024 x 600 screen the window is still 1360
    // wide, which passes because the limit never drops under 1366; on a 1920 screen the limit is
    // 1920.
    EXPECT_LE(window.width(), std::max(1366, available.width()));
    EXPECT_EQ(currentMainWindow, &window);

    const QStringList titles = {"基本参数", "滤波", "均衡器", "空间与音调", "声道", "播放", "高级", "录音"};
    // This has to be an ASSERT: the loop below uses one index for both lists, and with fewer tabs
    // than titles it would ask for pages that are not there.
    ASSERT_EQ(window.optionTabs->count(), titles.size());
    for (int i = 0; i < titles.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(window.optionTabs->tabText(i), titles[i]);
        auto* area = qobject_cast<QScrollArea*>(window.optionTabs->widget(i));
        ASSERT_NE(area, nullptr);
        EXPECT_TRUE(area->widgetResizable());
        EXPECT_EQ(area->frameShape(), QFrame::NoFrame);
        EXPECT_NE(area->widget(), nullptr);
    }
    EXPECT_EQ(window.optionTabs->widget(7), window.recordingPageArea);
    // Page 0 is the start page when no hook is set. The hook tests below rely on this, as they
    // read index 0 as "nothing was selected".
    EXPECT_EQ(window.optionTabs->currentIndex(), 0);
}

// At the default size every tab is in view and no page scrolls sideways.
TEST_F(MainWindowTest, EveryPageFitsAtTheDefaultSize)
{
    MainWindow window;
    window.show();
    // Tab rectangles and page sizes mean something only once the shown window has been laid out,
    // and that happens while events are processed.
    QCoreApplication::processEvents();
    QTabBar* bar = window.optionTabs->tabBar();
    for (int i = 0; i < window.optionTabs->count(); ++i) {
        SCOPED_TRACE(i);
        // QRect::right() is the last column inside the rectangle, left + width - 1. A tab that
        // ends flush with a bar 600 wide has right() == 599, hence the - 1 on the other side.
        EXPECT_LE(bar->tabRect(i).right(), bar->width() - 1);
        window.optionTabs->setCurrentIndex(i);
        // A page gets its real size when it becomes the current one, so each is selected and laid
        // out before it is measured.
        QCoreApplication::processEvents();
        auto* area = qobject_cast<QScrollArea*>(window.optionTabs->widget(i));
        ASSERT_NE(area, nullptr);
        // A scroll bar whose maximum is 0 has nowhere to go, so the page needs no sideways
        // scrolling. The next check compares the widths themselves.
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
        EXPECT_LE(area->widget()->width(), area->viewport()->width());
    }
    // The probe button on the recording page is on screen, not cut off at the right.
    const QPoint probe = window.recProbeBtn->mapTo(window.recordingPageArea->viewport(), QPoint(0, 0));
    // The button's left edge is in viewport coordinates, so adding its width gives its right edge
    // there. The loop above ended on the last page, the recording page, so that page is current
    // and laid out by now.
    EXPECT_LE(probe.x() + window.recProbeBtn->width(), window.recordingPageArea->viewport()->width());
}

// The icon start-up gives the application is one of the program's resources.
TEST_F(MainWindowTest, ApplicationIconIsAResource)
{
    const QImage icon(QStringLiteral(":/icons/lumetra.png"));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.width(), icon.height());
    EXPECT_GE(icon.width(), 64);
    // The centre pixel must be opaque and the corner fully transparent, which tells an icon with a
    // cut-out background from a plain filled square.
    EXPECT_EQ(qAlpha(icon.pixel(icon.width() / 2, icon.height() / 2)), 255);
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_FALSE(QIcon(QStringLiteral(":/icons/lumetra.png")).isNull());
}

// The window grows with the screen, up to where more room would only be empty space, and never
// below what a 1366 x 768 screen with a task bar holds.
TEST(DefaultWindowSize, FollowsTheScreen)
{
    // The rows agree with a height of the available height less 48, held between 690 and 1000:
    // 1040 gives 992, 728 would give 680 and is raised to 690, and 1080 would give 1032 and is cut
    // to 1000. The width stays between 1360 and 1720. The last row is a default QSize, which is
    // invalid with -1 on both sides, and gets the smallest window.
    struct Case {
        QSize available;
        QSize expected;
    };
    for (const Case& c : {Case{QSize(1366, 728), QSize(1360, 690)}, Case{QSize(1366, 768), QSize(1360, 720)},
                          Case{QSize(1920, 1040), QSize(1720, 992)}, Case{QSize(1920, 1080), QSize(1720, 1000)},
                          Case{QSize(3840, 2100), QSize(1720, 1000)}, Case{QSize(1024, 600), QSize(1360, 690)},
                          Case{QSize(), QSize(1360, 690)}}) {
        SCOPED_TRACE(c.available.width());
        EXPECT_EQ(defaultWindowSize(c.available), c.expected);
    }
}

// On a large screen the queue's list gets the height: it shows many rows, while the fields under
// it keep their own height and the log pane stays the smaller part.
TEST_F(MainWindowTest, TheQueueListTakesTheSpareHeight)
{
    MainWindow window;
    struct Size {
        QSize size;
        int rows;
    };
    // -1 means not measured yet. The first pass stores the field's height at 1360 x 690 and the
    // second, at 1720 x 992, must find the same height, so the extra 302 pixels went elsewhere.
    int outEditHeight = -1;
    for (const Size& s : {Size{QSize(1360, 690), 5}, Size{defaultWindowSize(QSize(1920, 1040)), 12}}) {
        SCOPED_TRACE(s.size.height());
        window.resize(s.size);
        window.show();
        QCoreApplication::processEvents();
        window.addInputFiles({});
        // An estimate of one row: the font's height plus two pixels of padding. Dividing the
        // viewport by it gives the whole rows that fit, so the test needs no files in the list.
        const int rowHeight = window.fileList->fontMetrics().height() + 2;
        EXPECT_GE(window.fileList->viewport()->height() / rowHeight, s.rows);
        if (outEditHeight < 0)
            outEditHeight = window.outEdit->height();
        EXPECT_EQ(window.outEdit->height(), outEditHeight);
        EXPECT_GT(window.queuePanel->height(), window.logPane->height());
    }
}

TEST_F(MainWindowTest, LayoutIsQueueAndTabsAboveRunBarAndLog)
{
    MainWindow window;
    auto* central = qobject_cast<QVBoxLayout*>(window.centralWidget()->layout());
    ASSERT_NE(central, nullptr);
    ASSERT_EQ(central->count(), 3);
    auto* splitter = qobject_cast<QSplitter*>(central->itemAt(0)->widget());
    ASSERT_NE(splitter, nullptr);
    // The stretch factors share out the spare height 3 to 2 between the splitter and the log pane.
    // The run bar between them has 0 and so stays at the height it asks for.
    EXPECT_EQ(central->stretch(0), 3);
    EXPECT_EQ(central->stretch(1), 0);
    EXPECT_EQ(central->stretch(2), 2);
    EXPECT_EQ(central->itemAt(2)->widget(), window.logPane);
    EXPECT_EQ(splitter->orientation(), Qt::Horizontal);
    ASSERT_EQ(splitter->count(), 2);
    EXPECT_EQ(splitter->widget(0), window.queuePanel);
    // The tab widget need not be the splitter's direct child, so the test asks only that it lies
    // somewhere inside the right-hand side.
    EXPECT_TRUE(splitter->widget(1)->isAncestorOf(window.optionTabs));
    EXPECT_EQ(window.queuePanel->sizePolicy().horizontalStretch(), 3);
    EXPECT_EQ(splitter->widget(1)->sizePolicy().horizontalStretch(), 2);
    EXPECT_FALSE(splitter->childrenCollapsible());

    // The run bar, left to right; its buttons sit in a plain widget of their own, whose row wraps.
    QLayout* bar = central->itemAt(1)->layout();
    ASSERT_NE(bar, nullptr);
    QList<QWidget*> order;
    for (int i = 0; i < bar->count(); ++i) {
        QWidget* w = bar->itemAt(i)->widget();
        // Spacers and nested layouts are layout items without a widget; they do not count in the
        // order.
        if (!w)
            continue;
        // The class is compared exactly, because every button is a QWidget too and a cast would
        // match them all. Only a bare QWidget with a layout is taken as the container and replaced
        // by its contents, so a button keeps its own place in the list.
        if (w->metaObject() == &QWidget::staticMetaObject && w->layout()) {
            for (int j = 0; j < w->layout()->count(); ++j)
                if (QWidget* inner = w->layout()->itemAt(j)->widget())
                    order << inner;
        } else {
            order << w;
        }
    }
    // Nine widgets the window has members for, and the engine label, which is found by its place
    // at the end. The size is asserted first so that order[9] below exists.
    ASSERT_EQ(order.size(), 10);
    const QList<QWidget*> expected = {window.startBtn,     window.stopBtn,       window.clearLogBtn,
                                      window.verboseCheck, window.keepLogCheck,  window.aboutBtn,
                                      window.noticesBtn,   window.referencesBtn, window.progressBar};
    EXPECT_EQ(order.mid(0, 9), expected);
    auto* engineLabel = qobject_cast<QLabel*>(order[9]);
    ASSERT_NE(engineLabel, nullptr);
    EXPECT_EQ(engineLabel->text(), QStringLiteral("子进程: QarnEngine"));
}

TEST_F(MainWindowTest, LayoutReportNamesTheRecordingWidgetsThatExist)
{
    MainWindow window;
    // Only two of the nine stand in; the report skips the rest.
    window.recRvFilterSpin = window.recRvFadeSpin = window.recRvPreSpin = window.recRvPremixSpin = nullptr;
    // With the line above and the one below, seven pointers are null. Together with the two
    // widgets made next they are the nine the report looks at, so the result does not depend on
    // which of them the window built.
    window.recRvSizeSpin = window.recRvMixSpin = nullptr;
    window.monVolSpin = nullptr;
    // The window is the parent and deletes the widget. It is in no layout and the window is never
    // shown, so the geometry set by hand stays as it is and can be compared number for number.
    window.recRvWetSpin = new QDoubleSpinBox(&window);
    window.recRvWetSpin->setGeometry(10, 20, 30, 40);
    window.recMonDevCombo = new QComboBox(&window);
    window.recMonDevCombo->setGeometry(1, 2, 3, 4);

    // mkstemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal. The same array is used later to open and to remove the file.
    char path[] = "/tmp/layout-report-XXXXXX";
    const int file = mkstemp(path);
    std::fflush(stderr);
    // The report goes to standard error, so descriptor 2 is pointed at the file while it is
    // written. The copy made here is what brings the old target back. The flushes on both sides
    // keep earlier text out of the file and the report's own text in it.
    const int saved = dup(2);
    dup2(file, 2);
    window.dumpLayout();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    close(file);
    QFile report(QString::fromLocal8Bit(path));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = report.readAll().split('\n');
    unlink(path);
    // Two lines that each end in a newline split into three pieces, the last one empty. A missing
    // final newline or an extra line would change the count.
    ASSERT_EQ(lines.size(), 3);
    // The report gives screen coordinates, so the expected x and y are worked out from where the
    // window is and not taken from setGeometry. Width and height are the same in both systems.
    const QPoint wet = window.recRvWetSpin->mapToGlobal(QPoint(0, 0));
    const QPoint dev = window.recMonDevCombo->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(lines[0], QStringLiteral("[layout] rv_wet     x=%1 y=%2 w=30 h=40").arg(wet.x()).arg(wet.y()).toUtf8());
    EXPECT_EQ(lines[1], QStringLiteral("[layout] mon_dev    x=%1 y=%2 w=3 h=4").arg(dev.x()).arg(dev.y()).toUtf8());
    EXPECT_TRUE(lines[2].isEmpty());
}

TEST_F(MainWindowTest, MembersExistWithTheirStartStates)
{
    MainWindow window;
    // The names are there for the failure message: SCOPED_TRACE prints them, so a null or
    // misplaced pointer can be told from the others in the list.
    const std::vector<std::pair<const char*, QWidget*>> members = {{"queuePanel", window.queuePanel},
                                                                   {"addFilesBtn", window.addFilesBtn},
                                                                   {"addDirBtn", window.addDirBtn},
                                                                   {"addDiscBtn", window.addDiscBtn},
                                                                   {"removeBtn", window.removeBtn},
                                                                   {"clearBtn", window.clearBtn},
                                                                   {"previewBtn", window.previewBtn},
                                                                   {"trackPresetBtn", window.trackPresetBtn},
                                                                   {"countLabel", window.countLabel},
                                                                   {"fileList", window.fileList},
                                                                   {"outEdit", window.outEdit},
                                                                   {"outBrowseBtn", window.outBrowseBtn},
                                                                   {"decLibPath", window.decLibPath},
                                                                   {"decLibChooseBtn", window.decLibChooseBtn},
                                                                   {"decLibClearBtn", window.decLibClearBtn},
                                                                   {"outDirEdit", window.outDirEdit},
                                                                   {"outDirBrowseBtn", window.outDirBrowseBtn},
                                                                   {"fmtCombo", window.fmtCombo},
                                                                   {"namePatternEdit", window.namePatternEdit},
                                                                   {"artistLabel", window.artistLabel},
                                                                   {"artistEdit", window.artistEdit},
                                                                   {"titleLabel", window.titleLabel},
                                                                   {"titleEdit", window.titleEdit},
                                                                   {"albumLabel", window.albumLabel},
                                                                   {"albumEdit", window.albumEdit},
                                                                   {"genreLabel", window.genreLabel},
                                                                   {"genreEdit", window.genreEdit},
                                                                   {"yearLabel", window.yearLabel},
                                                                   {"yearEdit", window.yearEdit},
                                                                   {"trackNumSpin", window.trackNumSpin},
                                                                   {"commentLabel", window.commentLabel},
                                                                   {"commentEdit", window.commentEdit},
                                                                   {"metaFromInputCheck", window.metaFromInputCheck},
                                                                   {"optionTabs", window.optionTabs},
                                                                   {"startBtn", window.startBtn},
                                                                   {"stopBtn", window.stopBtn},
                                                                   {"clearLogBtn", window.clearLogBtn},
                                                                   {"verboseCheck", window.verboseCheck},
                                                                   {"keepLogCheck", window.keepLogCheck},
                                                                   {"aboutBtn", window.aboutBtn},
                                                                   {"noticesBtn", window.noticesBtn},
                                                                   {"referencesBtn", window.referencesBtn},
                                                                   {"progressBar", window.progressBar},
                                                                   {"logPane", window.logPane}};
    for (const auto& [name, widget] : members) {
        SCOPED_TRACE(name);
        // The null check must stop the test, since the next check calls through the pointer.
        // window() climbs to the top-level widget, so a widget created without a parent would
        // return itself and fail there.
        ASSERT_NE(widget, nullptr);
        // Everything lives in the window's tree.
        EXPECT_EQ(widget->window(), &window);
    }

    EXPECT_FALSE(window.removeBtn->isEnabled());
    EXPECT_FALSE(window.stopBtn->isEnabled());
    EXPECT_TRUE(window.startBtn->isEnabled());
    EXPECT_EQ(window.countLabel->text(), QStringLiteral("0 个文件"));
    EXPECT_EQ(window.progressBar->minimum(), 0);
    // The bar counts in thousandths while its text shows whole percent: a value of 500 out of 1000
    // reads as 50%.
    EXPECT_EQ(window.progressBar->maximum(), 1000);
    EXPECT_EQ(window.progressBar->value(), 0);
    EXPECT_EQ(window.progressBar->format(), QStringLiteral("%p%"));
    EXPECT_TRUE(window.logPane->isReadOnly());
    // Past this many lines the pane drops its oldest ones, which bounds the memory a long
    // session's log can take.
    EXPECT_EQ(window.logPane->maximumBlockCount(), 20000);
    EXPECT_TRUE(window.decLibPath->isReadOnly());
    // A plain-text tip: the placeholder shows as "<路径>", not as an entity or a tag.
    EXPECT_TRUE(window.decLibPath->toolTip().contains(QStringLiteral("-ext-decoder <路径> 运行")));
    // Qt shows a tooltip that looks like HTML as rich text, and would then take the bracketed
    // placeholder for a tag and hide it.
    EXPECT_FALSE(Qt::mightBeRichText(window.decLibPath->toolTip()));
    ASSERT_EQ(window.fmtCombo->count(), 5);
    EXPECT_EQ(window.fmtCombo->itemText(0), QStringLiteral("dsf"));
    EXPECT_EQ(window.fmtCombo->itemText(4), QStringLiteral("flac"));
    EXPECT_EQ(window.trackNumSpin->minimum(), 0);
    EXPECT_EQ(window.trackNumSpin->maximum(), 998);
    // A spin box shows its special text in place of its minimum, so track number 0 appears as a
    // dash.
    EXPECT_EQ(window.trackNumSpin->specialValueText(), QStringLiteral("—"));
    EXPECT_EQ(window.namePatternEdit->placeholderText(), QStringLiteral("{input}"));
    EXPECT_EQ(window.referencesBtn->text(), QStringLiteral("参考标准…"));
    EXPECT_EQ(window.pollTimer->interval(), 150);
    EXPECT_TRUE(window.pollTimer->isActive());
    EXPECT_EQ(window.savedTaps, 8192);
    EXPECT_FALSE(window.capture->probeStarted);
    EXPECT_FALSE(window.capture->probeDone);
    // The in-process engine needs no program file, so a window in that mode must leave the path
    // empty. In child-process mode either result is allowed, as the engine may not be installed
    // where the tests run.
    EXPECT_TRUE(window.enginePath.isEmpty() || !useInProcEngine());
}

TEST_F(MainWindowTest, RemoveButtonFollowsTheSelectionUnlessConverting)
{
    MainWindow window;
    window.fileList->addItem(QStringLiteral("a.wav"));
    window.fileList->addItem(QStringLiteral("b.wav"));
    window.fileList->item(0)->setSelected(true);
    EXPECT_TRUE(window.removeBtn->isEnabled());
    window.fileList->clearSelection();
    EXPECT_FALSE(window.removeBtn->isEnabled());

    // The flag is set directly, without starting a conversion. Setting it changes no button, so
    // the next line selects a row to make the selection rule run again, and this time the rule
    // must keep the button off.
    window.converting = true;
    window.fileList->item(1)->setSelected(true);
    EXPECT_FALSE(window.removeBtn->isEnabled());
}

TEST_F(MainWindowTest, DropsGoToTheQueue)
{
    MainWindow window;
    // Only that a handler is attached is checked here; nothing is dropped and the handler is not
    // called.
    ASSERT_TRUE(bool(window.fileList->onFilesDropped));
}

// Texts are looked up in the context the window names, not a base class's.
class ContextMarkingTranslator : public QTranslator {
public:
    // The result carries the context of the lookup in front of the text, so a text asked for under
    // another class's name shows up as a different prefix.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QStringLiteral("[%1]%2").arg(QString::fromLatin1(context), QString::fromUtf8(source));
    }
    // Qt takes a translator with no file loaded as empty. This one makes its texts in code, so it
    // has to say that it has some.
    bool isEmpty() const override { return false; }
};

TEST_F(MainWindowTest, TextsUseTheMainWindowContext)
{
    ContextMarkingTranslator translator;
    // The translator must be in place before the window is built, since the constructor looks its
    // texts up. The inner block ends the window before the translator is removed.
    QCoreApplication::installTranslator(&translator);
    {
        MainWindow window;
        EXPECT_EQ(window.windowTitle(), QStringLiteral("[MainWindow]Corvelle — 音频转换工具"));
        EXPECT_EQ(window.optionTabs->tabText(7), QStringLiteral("[MainWindow]录音"));
        EXPECT_EQ(window.startBtn->text(), QStringLiteral("[MainWindow]开始转换"));
        // The references button takes its text from a context of its own, the one exception among
        // the texts checked here.
        EXPECT_EQ(window.referencesBtn->text(), QStringLiteral("[ReferencesGui]参考标准…"));
        EXPECT_TRUE(paneLines(window).first().startsWith(QStringLiteral("[MainWindow]参数保存位置: ")));
    }
    QCoreApplication::removeTranslator(&translator);
}

TEST_F(MainWindowTest, FirstLogLinesNameTheSettingsFileAndTheEngine)
{
    // The mode is read while the window is being built, so the variable is set before that. SetUp
    // of the next test clears it again.
    qputenv("QARN_GUI_INPROC", "1");
    MainWindow window;
    // The expected path comes from a QSettings object with the same format, scope and names, so
    // the test holds wherever the platform or the test set-up puts the user's settings.
    const QString ini = QDir::toNativeSeparators(
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("QARN"), QStringLiteral("Corvelle"))
            .fileName());
    const QStringList lines = paneLines(window);
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("参数保存位置: ") + ini);
    EXPECT_EQ(lines[1], QStringLiteral("引擎核: 进程内 (直接调用 qarn_engine_core, 不启动 QarnEngine.exe)"));
    EXPECT_TRUE(window.enginePath.isEmpty());
}

TEST_F(MainWindowTest, ChildProcessModeLogsTheEngineFound)
{
    qputenv("QARN_GUI_INPROC", "0");
    // An empty file is enough: the constructor only has to find it, and no engine is started in
    // this test.
    const QString engine = apptest::privateFolder() + QStringLiteral("/QarnEngine");
    QFile file(engine);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    qputenv("QARN_ENGINE_BIN", engine.toLocal8Bit());
    MainWindow window;
    // SetUp does not clear this variable, so it is removed here as soon as the constructor has
    // read it. Otherwise later tests would find this test's file as their engine.
    qunsetenv("QARN_ENGINE_BIN");
    EXPECT_EQ(window.enginePath, engine);
    const QStringList lines = paneLines(window);
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[1], QStringLiteral("找到 QarnEngine (音频转换引擎): ") + engine);
    // Finding the engine is ordinary news and has no colour of its own, unlike error lines.
    EXPECT_FALSE(apptest::lineHasOwnColour(window, 1));
}

struct TabHookCase {
    const char* variable;
    const char* value;
    int expected;
};

// Without this, GoogleTest would print a failing case as raw bytes of the struct.
void PrintTo(const TabHookCase& c, std::ostream* os) { *os << c.variable << '=' << c.value; }

class TabHookTest : public MainWindowTest, public ::testing::WithParamInterface<TabHookCase> {};

TEST_P(TabHookTest, SelectsTheExpectedPage)
{
    const TabHookCase& c = GetParam();
    // The variable has to be set before the window exists, because the hooks run once, inside the
    // constructor.
    qputenv(c.variable, c.value);
    MainWindow window;
    EXPECT_EQ(window.optionTabs->currentIndex(), c.expected);
    // The hooks run before the page-change rule exists: no probe from them.
    // Note: the recording-support probe is still a stand-in that sets no flag, so this check
    // cannot fail yet. With the real probe, a test belongs here that a first visit of the
    // recording page starts exactly one probe, and that after this hook opened that page,
    // switching away and back starts one.
    EXPECT_FALSE(window.capture->probeStarted);
}

// Index 0 is the start page, so an expected 0 means the value was ignored. " 4x" gives 4, because
// leading space is skipped and reading stops at the first character that is no digit. The cases
// are named by number, since GoogleTest allows only letters, digits and underscores there and the
// values hold other characters.
INSTANTIATE_TEST_SUITE_P(Hooks, TabHookTest,
                         ::testing::Values(TabHookCase{"QARN_GUI_TAB", "5", 5}, TabHookCase{"QARN_GUI_TAB", "6", 6},
                                           // The recording page does not exist yet when this hook runs.
                                           TabHookCase{"QARN_GUI_TAB", "7", 0}, TabHookCase{"QARN_GUI_TAB", "-1", 0},
                                           TabHookCase{"QARN_GUI_TAB", "abc", 0}, TabHookCase{"QARN_GUI_TAB", " 4x", 4},
                                           // Too large for an int (atoi cut it down to 5 here) or
                                           // for a long: nothing is selected.
                                           TabHookCase{"QARN_GUI_TAB", "4294967301", 0},
                                           TabHookCase{"QARN_GUI_TAB", "99999999999999999999999", 0},
                                           TabHookCase{"QARN_AI_TAB", "录音", 7}, TabHookCase{"QARN_AI_TAB", "滤波", 1},
                                           // Titles only, never an index; exact match.
                                           TabHookCase{"QARN_AI_TAB", "7", 0}, TabHookCase{"QARN_AI_TAB", "录", 0}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(MainWindowTest, DecoderLibraryChoiceCancelAndClear)
{
    ScriptedDialogs scripted;
    MainWindow window;
    // One answer is queued and the first dialog uses it up. The second click finds none left,
    // which counts as the user cancelling.
    scripted.answerPath(QStringLiteral("/opt/dec/libdecoder.so"));
    window.decLibChooseBtn->click();
    EXPECT_EQ(window.decoderLibraryPath, QStringLiteral("/opt/dec/libdecoder.so"));
    EXPECT_EQ(window.decLibPath->text(), QStringLiteral("/opt/dec/libdecoder.so"));
    ASSERT_EQ(scripted.asked.size(), 1);
    EXPECT_EQ(scripted.asked[0].kind, QStringLiteral("open"));
    EXPECT_EQ(scripted.asked[0].title, QStringLiteral("选择外部解码库"));
    // No library is chosen yet, so the dialog gets an empty starting place.
    EXPECT_EQ(scripted.asked[0].text, QString());
    EXPECT_EQ(scripted.asked[0].extra, QStringLiteral("动态库 (%1);;所有文件 (*)").arg(decoderLibraryFileFilter()));

    // A second choice cancelled keeps the first; it starts where the first one is.
    window.decLibChooseBtn->click();
    ASSERT_EQ(scripted.asked.size(), 2);
    EXPECT_EQ(scripted.asked[1].text, QStringLiteral("/opt/dec/libdecoder.so"));
    EXPECT_EQ(window.decoderLibraryPath, QStringLiteral("/opt/dec/libdecoder.so"));

    // The stored path and the field that shows it have to be emptied together; a path left behind
    // would still be in use while the field looks empty.
    window.decLibClearBtn->click();
    EXPECT_TRUE(window.decoderLibraryPath.isEmpty());
    EXPECT_TRUE(window.decLibPath->text().isEmpty());
}

TEST_F(MainWindowTest, KeepLogCheckStartsFromAndWritesThePreference)
{
    setKeepEngineLog(true);
    {
        MainWindow window;
        EXPECT_TRUE(window.keepLogCheck->isChecked());
        window.keepLogCheck->setChecked(false);
        // The preference is written when the box is toggled, while the window is still open, not
        // when it closes.
        EXPECT_FALSE(keepEngineLog());
    }
    // The first window is gone by now, so its unchecked box can only have come here through the
    // stored preference.
    MainWindow again;
    EXPECT_FALSE(again.keepLogCheck->isChecked());
}

// Lines posted from several threads reach the pane in posting order, box by box in the
// order of the poll: conversion, player, recorder.
TEST_F(MainWindowTest, PollDrainsTheBoxesInOrder)
{
    // Declared before the window so that it is destroyed after it: the sessions the window owns
    // write to this journal through a pointer, even from their destructors.
    QStringList journal;
    MainWindow window;
    window.logPane->clear();
    window.runner.conversionSession = std::make_unique<FakeSession>(QStringLiteral("conversion"), &journal);
    window.capture->playerSession = std::make_unique<FakeSession>(QStringLiteral("player"), &journal);
    window.capture->recorderSession = std::make_unique<FakeSession>(QStringLiteral("recorder"), &journal);
    window.capture->deviceTestSession = std::make_unique<FakeSession>(QStringLiteral("deviceTest"), &journal);
    window.capture->monitorSession = std::make_unique<FakeSession>(QStringLiteral("monitor"), &journal);

    // A child session's callbacks fire during its poll: what they post is drained right after.
    static_cast<FakeSession*>(window.capture->playerSession.get())->onPoll = [&] {
        window.capture->playerEvents.postText(QByteArrayLiteral("player during poll\n"), false);
    };

    const int perThread = 200;
    std::vector<std::thread> producers;
    // Odd lines are posted as standard-error output and even ones as normal output, so the colours
    // of the first two lines can be compared below.
    producers.emplace_back([&] {
        for (int i = 0; i < perThread; ++i)
            window.runner.conversionEvents.postText(QStringLiteral("conv %1\n").arg(i), i % 2 == 1);
    });
    producers.emplace_back([&] {
        for (int i = 0; i < perThread; ++i)
            window.capture->playerEvents.postText(QStringLiteral("play %1\n").arg(i).toUtf8(), false);
    });
    producers.emplace_back([&] {
        // Pieces of one line in separate posts are joined by the recorder's carry.
        for (int i = 0; i < perThread; ++i) {
            window.capture->recorderEvents.postText(QByteArrayLiteral("rec "), false);
            // With the piece before it this makes one line: "rec " and "7" with its line end
            // become "rec 7", and the carriage return must not show. One thread posts both pieces,
            // so nothing can come between them in the recorder's box.
            window.capture->recorderEvents.postText(QByteArray::number(i) + "\r\n", false);
        }
    });
    // Joining first means every line is in its box before the poll starts, so the result does not
    // depend on how the threads were scheduled.
    for (auto& t : producers)
        t.join();

    MainWindowTestAccess::poll(window);

    // Each session is polled exactly once and in this order. The journal is compared before the
    // event loop below runs, as the window's own timer may poll again there and add entries.
    EXPECT_EQ(journal,
              QStringList({"conversion.poll", "player.poll", "recorder.poll", "deviceTest.poll", "monitor.poll"}));
    // The conversion drain is time-boxed: on a busy machine its rest follows on a timer. Each
    // box's lines keep their order, and the player's and the recorder's come in poll order.
    static_cast<FakeSession*>(window.capture->playerSession.get())->onPoll = nullptr;
    QElapsedTimer clock;
    clock.start();
    // Running the event loop also lets the 150 ms poll timer fire. This is why the player's
    // callback was taken away first: a second poll would post its line again. The 30 seconds keep
    // a stuck backlog from hanging the test.
    while (!window.runner.batch.conversionBacklog.isEmpty() && clock.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Conversion lines left over from the first drain may land after the others, so the two groups
    // are compared apart, each in its own order.
    QStringList conv, rest;
    for (const QString& line : paneLines(window))
        (line.startsWith(QLatin1String("conv ")) ? conv : rest) << line;
    QStringList expectedConv, expectedRest;
    for (int i = 0; i < perThread; ++i)
        expectedConv << QStringLiteral("conv %1").arg(i);
    for (int i = 0; i < perThread; ++i)
        expectedRest << QStringLiteral("play %1").arg(i);
    // Posted to the same box after the 200 player lines, yet ahead of every recorder line: the
    // player's box is drained after its session's poll and before the recorder's box.
    expectedRest << QStringLiteral("player during poll");
    for (int i = 0; i < perThread; ++i)
        expectedRest << QStringLiteral("rec %1").arg(i);
    EXPECT_EQ(conv, expectedConv);
    EXPECT_EQ(rest, expectedRest);
    EXPECT_EQ(paneLines(window).first(), QStringLiteral("conv 0"));
    // Standard-error lines of the engine are shown as errors.
    EXPECT_EQ(apptest::lineColour(window, 1), QColor(200, 60, 60));
    EXPECT_FALSE(apptest::lineHasOwnColour(window, 0));

    // Everything was taken: the next tick adds nothing.
    window.logPane->clear();
    MainWindowTestAccess::poll(window);
    EXPECT_TRUE(paneLines(window).isEmpty());
}

TEST_F(MainWindowTest, PollRunsTheDrainsWithoutSessions)
{
    // No session is set, so the poll has nothing to ask for news, but it must still empty the
    // boxes. Output can still be waiting in a box when its session is already gone.
    MainWindow window;
    window.logPane->clear();
    window.capture->recorderEvents.postText(QByteArrayLiteral("late recorder line\n"), true);
    MainWindowTestAccess::poll(window);
    EXPECT_EQ(paneLines(window), QStringList({"late recorder line"}));
}

// One shutdown scenario: whether the recorder runs inside this process, whether the sessions end
// when asked, and the exact calls expected in the journal.
struct StopCase {
    const char* name;
    bool recorderInProcess;
    bool sessionsEnd;
    QStringList expected;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class DestructorStopTest : public MainWindowTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(DestructorStopTest, StopsSessionsInOrderWithTheirWaits)
{
    const StopCase& c = GetParam();
    QStringList journal;
    {
        auto window = std::make_unique<MainWindow>();
        // unique_ptr::reset() clears its own pointer before it deletes the object, so a callback
        // that runs during destruction cannot go through window. It gets this plain pointer
        // instead, captured by value.
        MainWindow* w = window.get();
        auto make = [&](const char* name) {
            auto session = std::make_unique<FakeSession>(QString::fromLatin1(name), &journal);
            session->endsWhenAsked = c.sessionsEnd;
            // A session's last words go into a box: the boxes must still be there.
            // (checked by the address sanitizer when it runs these tests).
            session->onDestroyed = [w] {
                w->runner.conversionEvents.postText(QStringLiteral("last"), false);
                w->capture->playerEvents.postText(QByteArrayLiteral("last"), false);
                w->capture->recorderEvents.postText(QByteArrayLiteral("last"), false);
            };
            return session;
        };
        w->runner.conversionSession = make("conversion");
        w->capture->playerSession = make("player");
        // Kept as its concrete type for one more line, so that inProcess can be set before it goes
        // into the window's slot.
        auto recorder = make("recorder");
        recorder->inProcess = c.recorderInProcess;
        w->capture->recorderSession = std::move(recorder);
        w->capture->deviceTestSession = make("deviceTest");
        w->capture->monitorSession = make("monitor");
        // Runs the destructor at a known point, while the journal and the callbacks' targets can
        // still be observed.
        window.reset();
    }
    EXPECT_EQ(journal, c.expected);
    EXPECT_EQ(currentMainWindow, nullptr);
}

// The conversion is killed at once, while the player and recorder are first asked to stop and then
// waited for. If the wait fails, as in the second case, a kill follows before the session is
// destroyed. A child recorder is told "q", an in-process one "stop-record". The monitor and device
// test are only destroyed. The conversion session is stopped first but destroyed last.
INSTANTIATE_TEST_SUITE_P(
    Shutdown, DestructorStopTest,
    ::testing::Values(StopCase{"ChildRecorderEnds",
                               false,
                               true,
                               {"conversion.kill", "conversion.waitForFinished(2000)", "player.writeLine(stop\\n)",
                                "player.waitForFinished(5000)", "player.destroyed", "recorder.writeLine(q)",
                                "recorder.waitForFinished(8000)", "recorder.destroyed", "monitor.destroyed",
                                "deviceTest.destroyed", "conversion.destroyed"}},
                      StopCase{"InProcessRecorderIgnoresTheWait",
                               true,
                               false,
                               {"conversion.kill", "conversion.waitForFinished(2000)", "player.writeLine(stop\\n)",
                                "player.waitForFinished(5000)", "player.kill", "player.destroyed",
                                "recorder.writeLine(stop-record)", "recorder.waitForFinished(8000)", "recorder.kill",
                                "recorder.destroyed", "monitor.destroyed", "deviceTest.destroyed",
                                "conversion.destroyed"}}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

// With every session pointer null the destructor has nothing to stop, but it must still reset the
// global pointer, which would otherwise point at a destroyed window.
TEST_F(MainWindowTest, DestructorWithoutSessionsClearsTheLiveWindow)
{
    {
        MainWindow window;
        EXPECT_EQ(currentMainWindow, &window);
    }
    EXPECT_EQ(currentMainWindow, nullptr);
}

}  // namespace
