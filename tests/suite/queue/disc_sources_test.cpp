// Disc sources: the URL of a source text, the two-call listing against a scripted library, the
// dialog's flows through the dialog seam, and a whole cue sheet listed and converted track by
// track by the engine stand-in.
#include "queue_test_support.h"

#include "queue/disc_sources.h"
#include "queue/queue_files.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>

#include <QDir>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace {

TEST(DiscSourceUrl, MapsTextsToUrls)
{
    // Drive texts are appended as they stand, so /dev/sr0 gives three slashes in a row. The ending
    // must be the final one: a.cue.txt is not a cue sheet.
    const struct {
        const char* text;
        const char* url;
    } cases[] = {
        {"  /m/Disc One.CUE  ", "cdda://cue:/m/Disc One.CUE"},
        {"/m/a.bin", "cdda://file:/m/a.bin"},
        {"/m/A.IMG", "cdda://file:/m/A.IMG"},
        {"/m/data.iso", "disc://file:/m/data.iso"},
        {"/m/data.UDF", "disc://file:/m/data.UDF"},
        {"D:", "cdda://D:"},
        {"/dev/sr0", "cdda:///dev/sr0"},
        {"dvda://D:", "dvda://D:"},
        {"cdda://cue:/x.cue?track=2", "cdda://cue:/x.cue?track=2"},
        {"disc://file:/x.iso?file=a.wav", "disc://file:/x.iso?file=a.wav"},
        // Scheme test is case-sensitive: an upper-case scheme is taken as a drive.
        {"CDDA://x", "cdda://CDDA://x"},
        {"/m/a.cue.txt", "cdda:///m/a.cue.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(discSourceUrl(QString::fromUtf8(c.text)), QString::fromUtf8(c.url)) << c.text;
}

// A scripted library: what each call saw, and what it answers.
struct FakeLibrary {
    // The state is static because the library is installed as a plain function pointer, which
    // cannot carry an object. It outlives a single test, so reset() has to run before a new
    // script.
    static inline std::vector<int> sizes;
    static inline std::vector<std::string> urls;
    static inline std::string reply;
    static inline int result = 0;        // 0: the reply's length
    static inline int secondResult = 0;  // when not 0, the result of every later call
    static inline bool writeNoNul = false;

    // This also empties the call log, so sizes and urls count from the last reset. Set result,
    // secondResult and writeNoNul after calling it, since it clears them.
    static void reset(const std::string& text)
    {
        sizes.clear();
        urls.clear();
        reply = text;
        result = 0;
        secondResult = 0;
        writeNoNul = false;
    }

    // As with snprintf, the reply is cut to fit but its full length is returned. For 9000 bytes
    // and a buffer of 8192 it writes 8191 bytes and a NUL and returns 9000, which tells the caller
    // how much room the next call needs.
    static int list(const char* url, char* buffer, int size)
    {
        // The text is copied into a std::string, so the test can read it after the caller's buffer
        // is gone.
        urls.emplace_back(url);
        sizes.push_back(size);
        if (writeNoNul) {
            // A careless library: the whole buffer written, no terminator.
            std::memset(buffer, 'x', size_t(size));
        } else if (size > 0) {
            // One byte is held back for the terminator. The subtraction cannot wrap, because this
            // branch requires size to be above 0.
            const size_t n = std::min(reply.size(), size_t(size) - 1);
            std::memcpy(buffer, reply.data(), n);
            buffer[n] = '\0';
        }
        // The current call is already logged, so the size is 2 on the second call, which is the
        // first one that secondResult affects.
        if (sizes.size() > 1 && secondResult != 0)
            return secondResult;
        return result != 0 ? result : int(reply.size());
    }
};

class DiscListing : public ::testing::Test {
protected:
    // The fake is installed for one test at a time and taken out again in TearDown, so that the
    // batch test at the end does not list through it.
    void SetUp() override { setDiscListFunction(&FakeLibrary::list); }
    void TearDown() override { setDiscListFunction(nullptr); }
};

// Numbers start at 1. A line has 42 bytes while the track number has one digit, 44 with two digits
// and 46 with three, so 400 tracks make 18184 bytes, well over the first buffer of 8192.
std::string trackLines(int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "TRACK\tTrack " + std::to_string(i) + "\tcdda://cue:/m/a.cue?track=" + std::to_string(i) + "\n";
    return text;
}

TEST_F(DiscListing, ALongReplyIsFetchedWithASecondCallOfItsLengthPlusOne)
{
    const std::string second = "TRACK\tTrack 2\tcdda://cue:/m/a.cue?track=2\n";
    std::string text = trackLines(1);
    // The filler is 9000 - 42 - 42 - 1 = 8915 letters, so the second track line starts at byte
    // 8958, past the first buffer. The filler has no tabs and is therefore dropped as a line with
    // too few fields.
    text += std::string(9000 - text.size() - second.size() - 1, 'z') + "\n" + second;
    ASSERT_EQ(text.size(), 9000u);
    FakeLibrary::reset(text);
    QList<DiscItem> items;
    QString error;
    ASSERT_TRUE(listDiscContents(QStringLiteral(" /m/a.cue "), items, error)) << error.toStdString();
    // The second size is 9001: the 9000 bytes that the first call reported, plus one for the
    // terminator.
    EXPECT_EQ(FakeLibrary::sizes, (std::vector<int>{8192, int(text.size()) + 1}));
    EXPECT_EQ(FakeLibrary::urls.front(), "cdda://cue:/m/a.cue");
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].url, QStringLiteral("cdda://cue:/m/a.cue?track=1"));
    // The last item sits beyond the first buffer.
    EXPECT_EQ(items[1].text, QStringLiteral("Track 2"));
    EXPECT_EQ(items[1].url, QStringLiteral("cdda://cue:/m/a.cue?track=2"));
}

TEST_F(DiscListing, KeepsOnlyFileAndTrackLinesOfThreeOrMoreFields)
{
    // Two of these lines survive: the FILE line, whose fourth field is ignored, and the TRACK line
    // with an empty name. The two-field line, the blank lines, the OTHER line and the lower-case
    // "track" are dropped.
    FakeLibrary::reset(
        "TRACK\tonly two\n\n\nOTHER\ta\tcdda://x\nFILE\tdir/a.wav\tdisc://file:/i.iso?file=dir/a.wav\textra\n"
        "TRACK\t\tcdda://cue:/c.cue?track=3\ntrack\tlower\tcdda://y\n");
    // The list starts with a stale entry to show that a listing replaces the caller's items
    // instead of adding to them.
    QList<DiscItem> items{{QStringLiteral("stale"), QStringLiteral("stale")}};
    QString error;
    ASSERT_TRUE(listDiscContents(QStringLiteral("/i.iso"), items, error));
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].text, QStringLiteral("dir/a.wav"));
    EXPECT_EQ(items[0].url, QStringLiteral("disc://file:/i.iso?file=dir/a.wav"));
    EXPECT_EQ(items[1].text, QString());
    EXPECT_EQ(FakeLibrary::sizes.size(), 1u);

    // A call that succeeds but yields no usable line counts as a failure. The items of the
    // previous listing must be gone, and the message is the dialog's own text, not the library's.
    FakeLibrary::reset("NOTE\tnothing here\n");
    EXPECT_FALSE(listDiscContents(QStringLiteral("/i.iso"), items, error));
    EXPECT_TRUE(items.isEmpty());
    EXPECT_EQ(error, QStringLiteral("这张盘/镜像里没有可转的音频"));
}

TEST_F(DiscListing, FailuresAndCarelessLibrariesStayInsideTheBuffer)
{
    QList<DiscItem> items;
    QString error;

    // An error text ends at its NUL.
    FakeLibrary::reset(std::string("[engine] no such image\0trailing", 31));
    // A negative result means failure, and the buffer then holds the error text instead of a
    // listing.
    FakeLibrary::result = -10;
    EXPECT_FALSE(listDiscContents(QStringLiteral("/x.iso"), items, error));
    // The scripted reply is 22 characters, a NUL and 8 more. Only the part before the NUL may show
    // up.
    EXPECT_EQ(error, QStringLiteral("[engine] no such image"));

    // A failure text without a terminator is cut at the buffer's end.
    FakeLibrary::reset("");
    FakeLibrary::writeNoNul = true;
    FakeLibrary::result = -1;
    EXPECT_FALSE(listDiscContents(QStringLiteral("/x.iso"), items, error));
    // All 8192 bytes were filled with x and there is no NUL, so the message must have exactly that
    // length; a longer one would have been read from beyond the buffer.
    EXPECT_EQ(error, QString(8192, QLatin1Char('x')));

    // The second call fails.
    FakeLibrary::reset(trackLines(400));
    // 400 tracks need a second call, and this failure applies to that call alone. The first one
    // still returns the length 18184.
    FakeLibrary::secondResult = -30;
    EXPECT_FALSE(listDiscContents(QStringLiteral("/x.cue"), items, error));
    EXPECT_EQ(FakeLibrary::sizes.size(), 2u);

    // A length whose buffer could not be sized is refused without a second call.
    FakeLibrary::reset(trackLines(1));
    // One more byte for the terminator would overflow an int, so such a length cannot be turned
    // into a buffer size.
    FakeLibrary::result = INT_MAX;
    EXPECT_FALSE(listDiscContents(QStringLiteral("/x.cue"), items, error));
    EXPECT_EQ(FakeLibrary::sizes.size(), 1u);
    EXPECT_FALSE(error.isEmpty());

    // A reply that grew between the calls, written without a terminator, is read up to the
    // second buffer only.
    FakeLibrary::reset(trackLines(400));
    // The second call claims 1048576 bytes although its buffer has 18185. Reading has to stop at
    // the buffer's size, not at the claimed length, and the 400 lines must still parse.
    FakeLibrary::secondResult = 1 << 20;
    EXPECT_TRUE(listDiscContents(QStringLiteral("/x.cue"), items, error));
    EXPECT_EQ(FakeLibrary::sizes.size(), 2u);
    EXPECT_EQ(items.size(), 400);
}

// The dialog, driven through the seam: the handler sees the real dialog and clicks in it.
class DiscDialog : public DiscListing {
protected:
    // The base SetUp must be called explicitly, since this one overrides it and the fake library
    // is installed there. TearDown is inherited and removes the fake.
    void SetUp() override
    {
        DiscListing::SetUp();
        apptest::app();
        FakeLibrary::reset(trackLines(3));
    }

    // Buttons are found by their visible text, so a changed label breaks these tests. The failure
    // is recorded before null is returned, which puts the missing label into the log.
    static QPushButton* button(QDialog* d, const char* text)
    {
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->text() == QString::fromUtf8(text))
                return b;
        ADD_FAILURE() << "no button " << text;
        return nullptr;
    }

    // findChild without a name returns a match by type alone, so this relies on the dialog having
    // a single list.
    static QListWidget* list(QDialog* d) { return d->findChild<QListWidget*>(); }

    // Fills the source, lists, runs `more`, then presses OK (or Cancel).
    static std::function<int(QDialog*)> run(const QString& source, std::function<void(QDialog*)> more, bool ok = true)
    {
        // The captures are copies because the handler runs later, when the dialog opens and run()
        // has long returned.
        return [=](QDialog* d) {
            d->findChild<QLineEdit*>()->setText(source);
            button(d, "列出内容")->click();
            // Calling an empty std::function throws, so a test that passes nullptr for `more`
            // depends on this check.
            if (more)
                more(d);
            auto* box = d->findChild<QDialogButtonBox*>();
            box->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
            // The handler's return value stands for the dialog's exit code. QDialog uses 1 for
            // accepted and 0 for rejected, and these numbers appear in the log lines checked
            // below.
            return d->result();
        };
    }

    static QStringList lastLines(const MainWindow& w, int n)
    {
        return apptest::paneLines(w).mid(apptest::paneLines(w).size() - n);
    }
};

TEST_F(DiscDialog, ListsTicksAllAndQueuesTheTickedItems)
{
    MainWindow w;
    ScriptedDialogs answers;
    QSize size;
    QString title;
    // The handler is stored here and runs during the click on addDiscBtn. Size and title are
    // copied out because the dialog is checked after it has closed.
    answers.answerDialog(run(QStringLiteral("/m/a.cue"), [&](QDialog* d) {
        size = d->size();
        title = d->windowTitle();
        QListWidget* l = list(d);
        // Inside the lambda a failed ASSERT leaves just the lambda, not the test. It also requires
        // a void return type, which is why run() supplies the exit code.
        ASSERT_EQ(l->count(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(l->item(i)->checkState(), Qt::Checked);
        EXPECT_EQ(l->item(1)->text(), QStringLiteral("Track 2"));
        button(d, "全不选")->click();
        EXPECT_EQ(l->item(0)->checkState(), Qt::Unchecked);
        button(d, "全选")->click();
        // After select-all, the middle item is unticked, so tracks 1 and 3 should be queued. This
        // separates "ticked items" from "all items".
        l->item(1)->setCheckState(Qt::Unchecked);
    }));
    w.addDiscBtn->click();
    EXPECT_EQ(title, QStringLiteral("从光盘/镜像添加音源"));
    EXPECT_EQ(size, QSize(720, 460));
    const QString t1 = QStringLiteral("cdda://cue:/m/a.cue?track=1"),
                  t3 = QStringLiteral("cdda://cue:/m/a.cue?track=3");
    EXPECT_EQ(w.inputFiles, (QStringList{t1, t3}));
    EXPECT_EQ(w.inputKeys, (QSet<QString>{inputPathKey(t1), inputPathKey(t3)}));
    ASSERT_EQ(w.fileList->count(), 2);
    // The row text is built from the track number in the URL, not from the listed "Track 1". The
    // full URL is kept in the tool tip.
    EXPECT_EQ(w.fileList->item(0)->text(), QStringLiteral("CD 第 1 轨"));
    EXPECT_EQ(w.fileList->item(1)->text(), QStringLiteral("CD 第 3 轨"));
    EXPECT_EQ(w.fileList->item(1)->toolTip(), t3);
    EXPECT_EQ(w.countLabel->text(), QStringLiteral("2 个文件"));
    EXPECT_EQ(w.statusBar()->currentMessage(), QStringLiteral("已添加 2 个光盘音源"));
    EXPECT_EQ(lastLines(w, 3),
              (QStringList{QStringLiteral("光盘/镜像对话框: 关闭返回码=1（1=OK、0=Cancel），列表 3 项"),
                           QStringLiteral("光盘/镜像对话框: 勾选 2 项"),
                           QStringLiteral("光盘音源入列: 新增 2 / 重复 0 / 收到 2（列表现有 2）")}));

    // The same items again add only the new one; another letter case is a duplicate exactly where
    // file names ignore case, as for files.
    const QString upper = QStringLiteral("cdda://cue:/M/A.CUE?track=1");
    // Whether keys fold case is asked at run time, because it depends on the platform. When they
    // do, t1, t3 and upper are duplicates and the queue grows from 2 to 3. Otherwise two items are
    // duplicates, two are new, and the queue ends at 4.
    const bool foldsCase = inputPathKey(upper) == inputPathKey(t1);
    w.addDiscSources({t1, QStringLiteral("cdda://cue:/m/a.cue?track=2"), t3, upper});
    EXPECT_EQ(w.inputFiles.size(), foldsCase ? 3 : 4);
    const int dup = foldsCase ? 3 : 2;
    EXPECT_EQ(lastLines(w, 2), (QStringList{QStringLiteral("光盘音源入列: 新增 %1 / 重复 %2 / 收到 4（列表现有 %3）")
                                                .arg(4 - dup)
                                                .arg(dup)
                                                .arg(w.inputFiles.size()),
                                            QStringLiteral("已跳过 %1 个重复项").arg(dup)}));
    // Removed disc rows can come back: their keys went with them.
    w.fileList->item(0)->setSelected(true);
    w.removeSelectedInputs();
    EXPECT_EQ(w.inputKeys.size(), w.inputFiles.size());
    // t1 was row 0 and has just been removed. Had its key stayed behind, this call would skip it
    // as a duplicate and the last input would be another URL.
    w.addDiscSources({t1});
    EXPECT_EQ(w.inputFiles.last(), t1);
    EXPECT_EQ(w.inputKeys.size(), w.inputFiles.size());
}

TEST_F(DiscDialog, CancelNothingTickedEmptySourceAndReadFailures)
{
    MainWindow w;
    ScriptedDialogs answers;
    // Cancel.
    answers.answerDialog(run(QStringLiteral("/m/a.cue"), nullptr, false));
    w.showDiscSourceDialog();
    EXPECT_TRUE(w.inputFiles.isEmpty());
    // The listing had filled the list with 3 items, but exit code 0 keeps them all out of the
    // queue.
    EXPECT_EQ(lastLines(w, 1),
              QStringList{QStringLiteral("光盘/镜像对话框: 关闭返回码=0（1=OK、0=Cancel），列表 3 项")});

    // OK with nothing ticked.
    answers.answerDialog(run(QStringLiteral("/m/a.cue"), [](QDialog* d) { button(d, "全不选")->click(); }));
    // Pressing OK with nothing ticked differs from Cancel: the queue is unchanged in both cases,
    // but here the user is told so in an information box.
    w.showDiscSourceDialog();
    EXPECT_TRUE(w.inputFiles.isEmpty());
    ASSERT_FALSE(answers.asked.isEmpty());
    EXPECT_EQ(answers.asked.last().title, QStringLiteral("没有选中项"));
    EXPECT_EQ(answers.asked.last().text, QStringLiteral("一个都没勾选，队列保持不变。"));
    EXPECT_EQ(answers.asked.last().icon, QMessageBox::Information);

    // An empty source asks nothing of the library.
    FakeLibrary::reset(trackLines(1));
    answers.answerDialog(run(
        QStringLiteral("   "), [](QDialog* d) { EXPECT_EQ(list(d)->count(), 0); }, false));
    w.showDiscSourceDialog();
    // The log was emptied by the reset just before, so an empty list of sizes proves that pressing
    // the list button with a blank source did not call the library.
    EXPECT_TRUE(FakeLibrary::sizes.empty());
    // The dialog is asked first, then its boxes.
    const auto& empty = answers.asked.last();
    // The reference points into the list of asked dialogs, so it has to be read before another
    // dialog is recorded there.
    EXPECT_EQ(empty.title, QStringLiteral("来源为空"));
    EXPECT_EQ(empty.text, QStringLiteral("先选一个光驱或镜像。"));
    EXPECT_EQ(empty.icon, QMessageBox::Warning);

    // The library's failure text reaches the box unchanged, and a second listing clears the first.
    answers.answerDialog([](QDialog* d) {
        d->findChild<QLineEdit*>()->setText(QStringLiteral("/m/a.cue"));
        button(d, "列出内容")->click();
        // The reply set before the empty-source case is still in force, which gives one item. The
        // script is then swapped while the dialog stays open, so the second listing fails in the
        // same dialog.
        EXPECT_EQ(list(d)->count(), 1);
        FakeLibrary::reset("[engine] cannot read '/m/b.iso'");
        FakeLibrary::result = -10;
        d->findChild<QLineEdit*>()->setText(QStringLiteral("/m/b.iso"));
        button(d, "列出内容")->click();
        EXPECT_EQ(list(d)->count(), 0);
        return int(QDialog::Rejected);
    });
    w.showDiscSourceDialog();
    const auto& failed = answers.asked.last();
    EXPECT_EQ(failed.title, QStringLiteral("读取失败"));
    EXPECT_EQ(failed.text, QStringLiteral("[engine] cannot read '/m/b.iso'"));
    EXPECT_EQ(FakeLibrary::urls.back(), "disc://file:/m/b.iso");
}

TEST_F(DiscDialog, DriveAndImageButtonsReplaceTheSource)
{
    MainWindow w;
    ScriptedDialogs answers;
    QStringList seen;
    answers.answerText(QStringLiteral("/dev/sr1"));
    // The false marks this answer as cancelled. Answers are consumed in order, so the first click
    // on the drive button gets /dev/sr1 and the second one gets the cancellation.
    answers.answerText(QString(), false);
    answers.answerPath(QStringLiteral("/m/other/b.bin"));
    answers.answerDialog([&](QDialog* d) {
        auto* edit = d->findChild<QLineEdit*>();
        EXPECT_EQ(edit->placeholderText(), QStringLiteral("光驱 /dev/sr0，或镜像 .iso / .bin / .cue"));
        button(d, "光驱…")->click();
        seen << edit->text();
        button(d, "光驱…")->click();  // cancelled: unchanged
        seen << edit->text();
        // The edit is given an image path so that the chooser has a folder to start from: /m/disc
        // is expected as its starting place below.
        edit->setText(QStringLiteral("/m/disc/a.cue"));
        button(d, "镜像…")->click();
        seen << edit->text();
        return int(QDialog::Rejected);
    });
    w.showDiscSourceDialog();
    EXPECT_EQ(seen,
              (QStringList{QStringLiteral("/dev/sr1"), QStringLiteral("/dev/sr1"), QStringLiteral("/m/other/b.bin")}));
    // The entries are the dialog itself, two text prompts and one file chooser, which puts the
    // prompts at indexes 1 and 2 and the chooser at 3.
    ASSERT_EQ(answers.asked.size(), 4);
    EXPECT_EQ(answers.asked[1].kind, QStringLiteral("text"));
    EXPECT_EQ(answers.asked[1].title, QStringLiteral("光驱"));
    EXPECT_EQ(answers.asked[1].text, QStringLiteral("设备路径"));
    EXPECT_EQ(answers.asked[3].kind, QStringLiteral("open"));
    EXPECT_EQ(answers.asked[3].title, QStringLiteral("选择镜像/镜像索引"));
    EXPECT_EQ(answers.asked[3].text, QStringLiteral("/m/disc"));
    EXPECT_EQ(answers.asked[3].extra, QStringLiteral("光盘镜像 (*.iso *.bin *.img *.cue *.udf);;所有文件 (*)"));
}

TEST_F(DiscDialog, RefusedWhileABatchRuns)
{
    MainWindow w;
    ScriptedDialogs answers;
    // The flag is set by hand to stand for a running batch. Both ways into the queue are tried,
    // the dialog and a direct call to addDiscSources, as each must refuse on its own.
    w.converting = true;
    w.showDiscSourceDialog();
    EXPECT_TRUE(answers.asked.isEmpty());
    EXPECT_EQ(w.statusBar()->currentMessage(), QStringLiteral("转换进行中, 不能修改文件列表"));
    // Without this, the second check could pass on the message left by the first refusal.
    w.statusBar()->clearMessage();
    w.addDiscSources({QStringLiteral("cdda://cue:/m/a.cue?track=1")});
    EXPECT_TRUE(w.inputFiles.isEmpty());
    EXPECT_EQ(w.statusBar()->currentMessage(), QStringLiteral("转换进行中, 不能修改文件列表"));
    w.converting = false;
}

// The DSD samples per channel that a DSF file's header announces.
qint64 dsfSamples(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray head = file.read(80);
    // The sample count is the 8 bytes at offset 64, so 72 bytes are the least that will do. In a
    // DSF file the DSD chunk takes 28 bytes and the count sits 36 bytes into the fmt chunk after
    // it.
    if (head.size() < 72 || !head.startsWith("DSD "))
        return -1;
    qint64 n = 0;
    // The count is little-endian, so the loop starts at the highest byte. The quint8 cast matters
    // because a plain char of 0x80 or more may be negative and would set all the upper bits.
    for (int i = 7; i >= 0; --i)
        n = (n << 8) | quint8(head[64 + i]);
    return n;
}

// Three tracks of one cue sheet, listed by the real engine library and converted in one batch
// into one folder: each gets its own file, of its own track's length.
TEST(DiscBatch, ThreeTracksOfOneCueWriteThreeFiles)
{
    // This test uses no fixture, so it has to request the application itself, and the fake library
    // is not installed.
    apptest::app();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    queuetest::writeWav(dir.filePath("disc.wav"), 0.9);
    // Tracks at 0, 0.2 s and 0.4 s (CD frames of 1/75 s); the last runs to the end of the file.
    queuetest::writeFile(dir.filePath("disc.cue"), "FILE \"disc.wav\" WAVE\n"
                                                   "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                                                   "  TRACK 02 AUDIO\n    INDEX 01 00:00:15\n"
                                                   "  TRACK 03 AUDIO\n    INDEX 01 00:00:30\n");
    QList<DiscItem> items;
    QString error;
    ASSERT_TRUE(listDiscContents(dir.filePath("disc.cue"), items, error)) << error.toStdString();
    ASSERT_EQ(items.size(), 3);

    qputenv("QARN_GUI_INPROC", "1");
    {
        MainWindow w;
        // Index 0 gives the rate of 64 x 44100 Hz from which the expected lengths below are worked
        // out.
        w.osCombo->setCurrentIndex(0);
        w.tapsSpin->setValue(0);
        QStringList urls;
        for (const DiscItem& item : items)
            urls << item.url;
        w.addDiscSources(urls);
        w.outDirEdit->setText(dir.filePath("out"));
        ScriptedDialogs answers;
        w.startConversion();
        // startConversion returns before the batch is done, so events must be pumped until the
        // window clears its flag. The time limit turns a hung batch into a failure.
        ASSERT_TRUE(queuetest::pumpUntil([&] { return !w.converting; }, 60000)) << "the batch did not end";
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(w.fileList->item(i)->text().startsWith(QStringLiteral("✓ ")))
                << w.fileList->item(i)->text().toStdString();

        const QStringList outputs = QDir(dir.filePath("out")).entryList(QDir::Files, QDir::Name);
        // The three tracks share one cue sheet and one output folder. If two of them got the same
        // file name, fewer than three files would be left here.
        ASSERT_EQ(outputs.size(), 3) << outputs.join(QLatin1Char(',')).toStdString();
        QList<qint64> lengths;
        for (const QString& name : outputs)
            lengths << dsfSamples(dir.filePath("out/") + name);
        // Sorting by length removes any dependence on how file names map to tracks. The two short
        // tracks come first and the long one last.
        std::sort(lengths.begin(), lengths.end());
        // 0.2 s, 0.2 s and 0.5 s at 64 x 44100 Hz.
        const qint64 rate = 64 * 44100;
        // One second is 2822400 samples, so 0.2 s is 564480, and a difference of up to 28224
        // samples, or 0.01 s, is accepted.
        EXPECT_NEAR(double(lengths[0]), 0.2 * rate, 0.01 * rate);
        EXPECT_NEAR(double(lengths[1]), 0.2 * rate, 0.01 * rate);
        // The last track starts at 0.4 s of a 0.9 s file, which leaves 0.5 s or 1411200 samples. A
        // whole disc written for one track would be 2540160 and fail.
        EXPECT_NEAR(double(lengths[2]), 0.5 * rate, 0.01 * rate);
    }
    // The inner block has destroyed the window by now, so the variable stays set for as long as
    // the window exists and is gone for later tests.
    qunsetenv("QARN_GUI_INPROC");
}

}  // namespace
