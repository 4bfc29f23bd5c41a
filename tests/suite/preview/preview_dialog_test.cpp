// The preview dialog and its openers: what it shows for a WAV file, another format and a broken
// file, its two pages, the waveform's pixel columns, the queue's preview button and the start-up
// hook.
#include "preview/preview_dialog.h"
#include "preview/spectrogram.h"
#include "preview/waveform_view.h"

#include "app/startup.h"
#include "preview_test_support.h"
#include "queue/file_list_widget.h"
#include "seams/dialogs.h"
#include "wav_fixture.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace pv {
// Opens the preview dialog on small generated WAV files, directly and through the main window, and
// checks its texts, pages and lifetime. One fixture writes the files to a temporary directory and
// waits for pool threads at the end; the openers' fixture builds on it. Spectrograms are computed
// in the background, so tests wait for isComputing to turn false before reading columns. Modal
// openings are answered by a script, apart from one test that runs the real modal loop. The
// waveform is checked by rendering the widget and reading pixel rows.
struct PreviewDialogTestAccess {
    // Keeps a reference, so the dialog must outlive this object.
    explicit PreviewDialogTestAccess(PreviewDialog& d) : dialog(d) {}
    QString label() const { return dialog.infoLabel->text(); }
    QLabel* labelWidget() const { return dialog.infoLabel; }
    QStackedWidget* stack() const { return dialog.viewStack; }
    QPushButton* waveformButton() const { return dialog.waveformBtn; }
    QPushButton* spectrumButton() const { return dialog.spectrumBtn; }
    SpectrogramView* spectrogram() const { return dialog.spectrogramView; }
    const DecodedAudio& decoded() const { return dialog.decoded; }
    PreviewDialog& dialog;
};
}  // namespace pv

namespace {

using pv::PreviewDialogTestAccess;

class PreviewDialogs : public ::testing::Test {
protected:
    void SetUp() override { previewtest::app(); }
    void TearDown() override
    {
        // Pool threads of spectrograms still computing end before the next test.
        QThreadPool::globalInstance()->waitForDone();
    }

    // A failed write is recorded but the path is still returned, so the test goes on and may
    // report further failures that follow from it.
    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(wavtest::writeFile(path, bytes));
        return path;
    }
    // `seconds` of 16-bit mono at 8 kHz.
    QString monoWav(const QString& name, double seconds)
    {
        return file(name, wavtest::pcmWav(1, 8000, wavtest::pcm16Frames(std::int64_t(seconds * 8000), 1)));
    }

    // Made anew for each test and deleted with the fixture, after TearDown has waited for the
    // pool.
    QTemporaryDir dir;
};

TEST_F(PreviewDialogs, ShowsAWavFileOnTheWaveformPage)
{
    // One second longer than the 30 s limit, so the label and the column count below show that the
    // preview is cut.
    const QString path = monoWav(QStringLiteral("voice.wav"), 31);
    pv::PreviewDialog dialog(path, nullptr, false);
    PreviewDialogTestAccess d(dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("预览: voice.wav"));
    EXPECT_EQ(dialog.size(), QSize(760, 440));
    EXPECT_EQ(d.label(), QStringLiteral("voice.wav — 8000 Hz / 1 ch, 预览 30.0 s (上限 30 s)"));
    ASSERT_TRUE(d.stack());
    EXPECT_EQ(d.stack()->currentIndex(), 0);
    EXPECT_TRUE(d.waveformButton()->isChecked());
    EXPECT_FALSE(d.spectrumButton()->isChecked());
    EXPECT_EQ(d.waveformButton()->text(), QStringLiteral("波形"));
    EXPECT_EQ(d.spectrumButton()->text(), QStringLiteral("频谱"));
    // Nothing computed for a page that is not shown.
    EXPECT_FALSE(d.spectrogram()->isComputing());
    EXPECT_TRUE(d.spectrogram()->spectrogramImage().isNull());

    d.spectrumButton()->click();
    EXPECT_EQ(d.stack()->currentIndex(), 1);
    EXPECT_FALSE(d.waveformButton()->isChecked());
    ASSERT_TRUE(previewtest::waitUntil([&] { return !d.spectrogram()->isComputing(); }));
    // Integer division: 240000 samples / 512 = 468 columns, the incomplete last one dropped.
    EXPECT_EQ(d.spectrogram()->columnCount(), 30 * 8000 / 512);
    d.waveformButton()->click();
    EXPECT_EQ(d.stack()->currentIndex(), 0);
    // Back to the spectrum: computed again.
    d.spectrumButton()->click();
    // Checked straight after the click: the earlier picture must already be cleared, not left up
    // until the new one is ready.
    EXPECT_TRUE(d.spectrogram()->spectrogramImage().isNull());
    ASSERT_TRUE(previewtest::waitUntil([&] { return !d.spectrogram()->isComputing(); }));
    EXPECT_EQ(d.spectrogram()->columnCount(), 30 * 8000 / 512);
}

TEST_F(PreviewDialogs, CanStartOnTheSpectrogram)
{
    // The upper-case extension is still taken as WAV. One second gives 8000 / 512 = 15 columns.
    pv::PreviewDialog dialog(monoWav(QStringLiteral("a.WAV"), 1), nullptr, true);
    PreviewDialogTestAccess d(dialog);
    EXPECT_EQ(d.stack()->currentIndex(), 1);
    EXPECT_TRUE(d.spectrumButton()->isChecked());
    ASSERT_TRUE(previewtest::waitUntil([&] { return !d.spectrogram()->isComputing(); }));
    EXPECT_EQ(d.spectrogram()->columnCount(), 8000 / 512);
}

TEST_F(PreviewDialogs, OtherFormatsAndBrokenFilesGetANotice)
{
    struct Case {
        QString name;
        QByteArray bytes;
        QString label;
    };
    // The extension picks the notice before the content counts: "noext" begins with RIFF and is
    // still refused as another format, with empty brackets. The two WAV names get as far as the
    // decoder and show its reason. The 12 given with the broken header is needed because its zero
    // bytes would otherwise end the literal early.
    const Case cases[] = {
        {QStringLiteral("song.flac"), QByteArray("fLaC"),
         QStringLiteral("该格式 (FLAC) 预览待后续 — 目前仅支持 WAV (DSD 解码属后续里程碑)")},
        {QStringLiteral("noext"), QByteArray("RIFF"),
         QStringLiteral("该格式 () 预览待后续 — 目前仅支持 WAV (DSD 解码属后续里程碑)")},
        {QStringLiteral("broken.Wav"), QByteArray("RIFF\0\0\0\0AVI ", 12), QStringLiteral("解码失败: not RIFF/WAVE")},
        {QStringLiteral("eight.wav"),
         wavtest::riff(wavtest::chunk("fmt ", wavtest::fmtBody(1, 1, 8000, 8)) + wavtest::chunk("data", "xx")),
         QStringLiteral("解码失败: unsupported depth 8")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // The spectrum page is asked for, yet a file that cannot be decoded must produce no pages
        // at all.
        pv::PreviewDialog dialog(file(c.name, c.bytes), nullptr, true);
        PreviewDialogTestAccess d(dialog);
        EXPECT_EQ(d.label(), c.label);
        EXPECT_EQ(d.stack(), nullptr);
        EXPECT_TRUE(dialog.findChildren<QStackedWidget*>().isEmpty());
        // The close button alone.
        const QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
        ASSERT_EQ(buttons.size(), 1);
        EXPECT_EQ(buttons.first()->text(), QStringLiteral("关闭"));
        dialog.switchView();  // no views: nothing to do

        // Read as easily as any text of the dialog, centred in the room the pictures would take.
        dialog.show();
        QCoreApplication::processEvents();
        const QLabel* notice = d.labelWidget();
        EXPECT_EQ(notice->palette().color(QPalette::WindowText), dialog.palette().color(QPalette::WindowText));
        EXPECT_EQ(notice->font().pointSizeF(), dialog.font().pointSizeF());
        EXPECT_EQ(notice->alignment(), Qt::AlignCenter);
        // Height and width limits make sure the label fills the dialog, because centred text in a
        // small label at the top would pass the alignment check alone.
        EXPECT_GT(notice->height(), dialog.height() / 2);
        EXPECT_GT(notice->width(), dialog.width() * 3 / 4);
        EXPECT_NEAR(notice->geometry().center().x(), dialog.rect().center().x(), dialog.width() / 20);
    }
    const QString missing = dir.filePath(QStringLiteral("gone.wav"));
    pv::PreviewDialog dialog(missing, nullptr, false);
    // Only the prefix is compared; the reason after it is left open.
    EXPECT_TRUE(PreviewDialogTestAccess(dialog).label().startsWith(QStringLiteral("解码失败: ")));
}

TEST_F(PreviewDialogs, CloseButtonAcceptsAndClosingWhileComputingIsSafe)
{
    const QString path = monoWav(QStringLiteral("long.wav"), 30);
    for (int i = 0; i < 5; ++i) {
        // WA_DeleteOnClose makes the dialog delete itself, so it has to come from new. The
        // QPointer turns null when that happens, which is how the test sees it.
        QPointer<pv::PreviewDialog> dialog = new pv::PreviewDialog(path, nullptr, true);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        // Confirms that work is under way, otherwise closing would not exercise the case this test
        // is for.
        EXPECT_TRUE(PreviewDialogTestAccess(*dialog).spectrogram()->isComputing());
        QPushButton* close = nullptr;
        // The page buttons are push buttons too, so the close button is picked by its text.
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("关闭"))
                close = b;
        ASSERT_TRUE(close);
        close->click();
        // The dialog can still be read here because Qt defers the deletion to the event loop; the
        // wait below gives it its turn.
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        ASSERT_TRUE(previewtest::waitUntil([&] { return dialog.isNull(); }));
    }
}

// Purple pixels of column x of a rendered waveform, as the rows they cover.
QList<int> lineRows(const QImage& image, int x)
{
    QList<int> rows;
    // The mask drops alpha, and the colour must match exactly, so a blended edge pixel would not
    // count as part of the line.
    for (int y = 0; y < image.height(); ++y)
        if ((image.pixel(x, y) & 0xffffff) == (qRgb(124, 58, 237) & 0xffffff))
            rows << y;
    return rows;
}

TEST(WaveformView, OneLinePerColumnFromMinimumToMaximum)
{
    previewtest::app();
    pv::WaveformView view;
    EXPECT_EQ(view.minimumSize(), QSize(360, 120));
    view.resize(400, 124);  // h = 120: y(1) = 2, y(-1) = 122
    // Two samples per column: columns 0-99 span -1..1, 100-199 are 0.5 twice, 200-299 are out
    // of range (5 and 3), 300-399 silent.
    QList<float> samples;
    // Row for a value v is 62 - 60 * v, from the mapping noted above. Each group of a hundred
    // columns tests one case: full span, a single level, clamping and a small span.
    for (int x = 0; x < 400; ++x) {
        if (x < 100)
            samples << -1.0f << 1.0f;
        else if (x < 200)
            samples << 0.5f << 0.5f;
        else if (x < 300)
            samples << 5.0f << 3.0f;
        else
            samples << -0.25f << 0.25f;
    }
    view.setData(samples, 0);
    const QImage image = view.grab().toImage();
    const int centre = 124 / 2;  // the dashed centre line is drawn over the waveform
    // Row 62 belongs to the dashed line, which may or may not cover the waveform in a given
    // column, so it is left out before rows are counted.
    auto without = [centre](QList<int> rows) {
        rows.removeAll(centre);
        return rows;
    };
    for (int x : {0, 57, 99}) {
        const QList<int> rows = lineRows(image, x);
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_EQ(rows.first(), 2);
        EXPECT_EQ(rows.last(), 122);
        // Rows 2 to 122 are 121 pixels; without the centre row 120 remain, so the line has no
        // holes.
        EXPECT_EQ(without(rows).size(), 120);
    }
    // Equal minimum and maximum still draw one pixel: 62 - 60 * 0.5 = 32.
    EXPECT_EQ(lineRows(image, 150), QList<int>{2 + 30});
    // 5 and 3 are both clamped to 1, which leaves only the top row.
    EXPECT_EQ(lineRows(image, 250), QList<int>{2});
    // From 62 - 15 = 47 to 62 + 15 = 77, without 62.
    EXPECT_EQ(without(lineRows(image, 350)), (QList<int>{47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61,
                                                         63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77}));
    // No duration without a sample rate: nothing but the background in the top-left corner.
    const QRgb base = view.palette().base().color().rgb();
    // The patch starts at column 110 because columns 0 to 99 are filled from top to bottom. Its
    // own columns have their line at row 32, below the patch.
    EXPECT_EQ(previewtest::countColour(image, base, QRect(110, 4, 60, 20)), 60 * 20);
}

TEST(WaveformView, FewerSamplesThanColumnsLeaveGapsAndTheDurationIsShown)
{
    previewtest::app();
    pv::WaveformView view;
    view.resize(400, 124);
    view.setData(QList<float>(200, 0.9f), 100);  // half a sample per column: every other column empty
    const QImage image = view.grab().toImage();
    // With 200 samples on 400 columns, column 0 covers samples 0 to 0 and is empty, while column 1
    // covers 0 to 1 and draws one. The value 0.9 lands on row 62 - 54 = 8.
    EXPECT_TRUE(lineRows(image, 0).isEmpty());
    EXPECT_EQ(lineRows(image, 1), QList<int>{2 + 6});
    EXPECT_TRUE(lineRows(image, 398).isEmpty());
    EXPECT_EQ(lineRows(image, 399), QList<int>{2 + 6});
    // "2.0 s" in the text colour at the top left.
    const QRgb base = view.palette().base().color().rgb();
    // 200 samples at rate 100 last 2.0 s. More than 20 of the 640 pixels must differ from the
    // background, which proves text is there without depending on the font.
    EXPECT_LT(previewtest::countColour(image, base, QRect(4, 4, 40, 16)), 40 * 16 - 20);

    // Too small, or nothing to draw: the background alone.
    view.setData({}, 100);
    // Each pixel is counted, so the centre line and the duration must be gone as well, although
    // the rate is still 100.
    EXPECT_EQ(previewtest::countColour(view.grab().toImage(), base), 400 * 124);
}

// ---- The openers on the window.

class PreviewOpeners : public PreviewDialogs {
protected:
    // Searches the window's children, so a preview without the window as its parent is not found,
    // and a closed one is still counted until it is really deleted.
    static QList<pv::PreviewDialog*> dialogsOf(MainWindow& window)
    {
        QList<pv::PreviewDialog*> found;
        for (QDialog* d : window.findChildren<QDialog*>())
            if (auto* p = dynamic_cast<pv::PreviewDialog*>(d))
                found << p;
        return found;
    }
};

TEST_F(PreviewOpeners, PreviewButtonOpensTheCurrentEntryModally)
{
    MainWindow window;
    const QString first = monoWav(QStringLiteral("first.wav"), 0.5);
    const QString second = monoWav(QStringLiteral("second.wav"), 0.5);
    ScriptedDialogs scripted;
    QStringList seen;
    // Takes the place of the modal loop: it records the title, checks the dialog while it is
    // alive, and returns the result a user's acceptance would give.
    auto answer = [&seen](QDialog* dialog) {
        seen << dialog->windowTitle();
        EXPECT_TRUE(dialog->testAttribute(Qt::WA_DeleteOnClose));
        EXPECT_EQ(PreviewDialogTestAccess(*dynamic_cast<pv::PreviewDialog*>(dialog)).stack()->currentIndex(), 0);
        dialog->accept();
        return int(QDialog::Accepted);
    };

    // An empty queue.
    window.previewBtn->click();
    EXPECT_EQ(window.statusBar()->currentMessage(), QStringLiteral("请先添加文件"));
    EXPECT_TRUE(scripted.asked.isEmpty());

    window.addInputFiles({first, second});
    window.fileList->setCurrentRow(1);
    // One answer is queued before each opening that should reach a dialog. The refused openings
    // queue none and must leave the list of asked dialogs alone.
    scripted.answerDialog(answer);
    window.previewBtn->click();
    // No current row while the queue has entries: the preview falls back to the first file, as the
    // second title shows.
    window.fileList->setCurrentRow(-1);
    scripted.answerDialog(answer);
    window.previewCurrent();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("预览: second.wav"), QStringLiteral("预览: first.wav")}));
    ASSERT_TRUE(previewtest::waitUntil([&] { return dialogsOf(window).isEmpty(); }));

    // While a batch converts.
    window.converting = true;
    window.previewCurrent();
    window.converting = false;
    EXPECT_EQ(window.statusBar()->currentMessage(), QStringLiteral("转换进行中, 不能预览"));
    EXPECT_EQ(scripted.asked.size(), 2);

    window.openPreview(QString(), true);
    EXPECT_EQ(window.statusBar()->currentMessage(), QStringLiteral("没有可预览的文件"));
    // Still the two openings from above; neither the running batch nor the empty path reached a
    // dialog.
    EXPECT_EQ(scripted.asked.size(), 2);
}

TEST_F(PreviewOpeners, RealModalRunEndsWithTheDialogGone)
{
    MainWindow window;
    window.show();
    window.addInputFiles({monoWav(QStringLiteral("real.wav"), 0.5)});
    QString title;
    // Has to be queued before previewCurrent, which does not return while the dialog is open. The
    // timer fires inside the modal loop and closes the dialog from there. Capturing the title by
    // reference works because that happens before this scope ends.
    QTimer::singleShot(0, [&title] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_TRUE(modal);
        title = modal->windowTitle();
        modal->close();
    });
    window.previewCurrent();
    EXPECT_EQ(title, QStringLiteral("预览: real.wav"));
    // No waiting here: the dialog must already be deleted when the modal call returns.
    EXPECT_TRUE(dialogsOf(window).isEmpty());
}

TEST_F(PreviewOpeners, NonModalDialogBelongsToTheWindowAndGoesWhenClosed)
{
    MainWindow window;
    ScriptedDialogs scripted;
    // The second argument asks for a modal run and the third for the spectrum page; here false and
    // true, so the script is not asked and page 1 is shown.
    window.openPreview(monoWav(QStringLiteral("x.wav"), 0.5), false, true);
    EXPECT_TRUE(scripted.asked.isEmpty());
    const QList<pv::PreviewDialog*> open = dialogsOf(window);
    ASSERT_EQ(open.size(), 1);
    QPointer<pv::PreviewDialog> dialog = open.first();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(PreviewDialogTestAccess(*dialog).stack()->currentIndex(), 1);
    dialog->close();
    ASSERT_TRUE(previewtest::waitUntil([&] { return dialog.isNull(); }));
}

// Restores one environment variable when the test ends.
class EnvVar {
public:
    // A null value removes the variable, while a pointer to an empty one sets it to nothing. The
    // old state is read in the initialiser list, before the body overwrites it.
    EnvVar(const char* name, const QByteArray* value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~EnvVar()
    {
        // Unset and empty are kept apart: qgetenv returns an empty array for both, so had_ decides
        // which one to restore.
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

TEST_F(PreviewOpeners, StartupHookOpensAnExistingFileWithoutBlocking)
{
    const QByteArray existing = monoWav(QStringLiteral("hook.wav"), 0.5).toLocal8Bit();
    const QByteArray missing = dir.filePath(QStringLiteral("missing.wav")).toLocal8Bit();
    const QByteArray empty;
    struct Case {
        const char* what;
        const QByteArray* file;
        const QByteArray* spectro;
        int dialogs;
        int page;
    };
    // The second variable only chooses the page. Without the first one, or with a path that does
    // not exist, no dialog opens.
    const Case cases[] = {
        {"waveform", &existing, nullptr, 1, 0},
        {"spectrogram", &existing, &empty, 1, 1},
        {"missing file", &missing, &empty, 0, 0},
        {"spectrogram alone", nullptr, &empty, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both variables are in place before the hook runs. Destruction goes in reverse order, so
        // the window and its preview are gone before the environment is restored.
        EnvVar file("QARN_PREVIEW_FILE", c.file);
        EnvVar spectro("QARN_PREVIEW_SPECTRO", c.spectro);
        ScriptedDialogs scripted;
        MainWindow window;
        runStartupHook(window);
        // The hook must open the preview without a modal run, otherwise start-up would stop until
        // it was closed.
        EXPECT_TRUE(scripted.asked.isEmpty());
        const QList<pv::PreviewDialog*> open = dialogsOf(window);
        ASSERT_EQ(open.size(), c.dialogs);
        // The cases without a dialog stop here, since first() needs a non-empty list; their page
        // value is not used.
        if (c.dialogs) {
            EXPECT_TRUE(open.first()->isVisible());
            EXPECT_TRUE(open.first()->testAttribute(Qt::WA_DeleteOnClose));
            EXPECT_EQ(PreviewDialogTestAccess(*open.first()).stack()->currentIndex(), c.page);
        }
    }
}

}  // namespace
