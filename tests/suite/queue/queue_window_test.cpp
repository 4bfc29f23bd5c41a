// The queue of the window: adding, duplicates, drops, removal, labels, the refusal while a batch
// runs, and the enabled states that follow.
#include "queue_test_support.h"

#include "queue/file_list_widget.h"
#include "queue/queue_files.h"

#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QUrl>

namespace {

// Drives a real MainWindow against files in a temporary folder and checks that the views of the
// queue agree: the path list, the set of path keys, the list rows, the count label and the
// buttons. Tests create files, change the queue through the window's methods, clicks or synthetic
// drop events, and then read the window's fields directly. Expected rows are the queued paths plus
// a state mark and a preset name. The last test leaves the fixture aside, posts engine output
// straight into the runner's event box and polls the window by hand, so that one turn of the drain
// can be looked at alone.
class QueueWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        apptest::app();
        ASSERT_TRUE(dir.isValid());
    }

    // Makes the file with a single byte in it, creating missing folders first. Being there and
    // having the right suffix is enough for the queue, so no test on this fixture needs real
    // audio.
    QString file(const QString& name)
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        queuetest::writeFile(path);
        return path;
    }

    QStringList rowTexts(const MainWindow& w)
    {
        QStringList texts;
        for (int i = 0; i < w.fileList->count(); ++i)
            texts << w.fileList->item(i)->text();
        return texts;
    }

    // A drop on the list's viewport, as the window system delivers it.
    static bool drop(MainWindow& w, const QList<QUrl>& urls, bool withUrls = true)
    {
        // Both events point at this local data. That holds because sendEvent delivers before it
        // returns; posted events would outlive the data.
        QMimeData data;
        if (withUrls)
            data.setUrls(urls);
        else
            data.setText(QStringLiteral("plain text"));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.fileList->viewport(), &enter);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Sent whether or not the enter event was accepted, so the drop handler itself is put to
        // the test with unsuitable data as well.
        QCoreApplication::sendEvent(w.fileList->viewport(), &event);
        // The answer is that of the drag's entry, not of the drop. What the drop did is read from
        // the window.
        return enter.isAccepted();
    }

    QTemporaryDir dir;
};

TEST_F(QueueWindow, AddsAbsolutePathsAndSkipsDuplicates)
{
    MainWindow w;
    const QString a = file("Music/A.WAV");
    const QString b = file("Music/b.flac");
    // Four paths go in and two come out: the missing file and the folder are passed over, and
    // neither is counted as added.
    w.addInputFiles({a, b, dir.filePath("missing.wav"), dir.path()});
    EXPECT_EQ(w.inputFiles, (QStringList{a, b}));
    EXPECT_EQ(rowTexts(w), (QStringList{a, b}));
    EXPECT_EQ(w.countLabel->text(), QStringLiteral("2 个文件"));
    EXPECT_EQ(w.statusBar()->currentMessage(), QStringLiteral("已添加 2 个文件"));
    // The keys must match the list entry for entry, since they decide what counts as a duplicate
    // later.
    EXPECT_EQ(w.inputKeys, (QSet<QString>{inputPathKey(a), inputPathKey(b)}));

    // A queued file again, and a new file twice in one call.
    const QString c = file("Music/c.dsf");
    // Two skips are expected here: a is queued already, and the second c repeats one accepted
    // earlier in the same call. Checking against the queue as it stood before the call would find
    // just one.
    w.addInputFiles({a, c, c});
    EXPECT_EQ(w.inputFiles, (QStringList{a, b, c}));
    EXPECT_EQ(apptest::paneLines(w).last(), QStringLiteral("已跳过 2 个重复文件"));
    // Skipping duplicates is a notice and not an error, so its line, the last one, keeps the
    // pane's normal colour.
    EXPECT_FALSE(apptest::lineHasOwnColour(w, int(apptest::paneLines(w).size()) - 1));

    // A relative path is stored as its absolute path.
    const QString saved = QDir::currentPath();
    // The current folder belongs to the whole process, so it is put back right after the call that
    // depends on it.
    QDir::setCurrent(dir.filePath("Music"));
    const QString d = file("Music/d.wav");
    w.addInputFiles({QStringLiteral("d.wav")});
    QDir::setCurrent(saved);
    EXPECT_EQ(w.inputFiles.last(), d);
}

// Letter case tells files apart exactly where the file system does: on Linux A.WAV and a.wav are
// two files and two entries, on Windows one.
TEST_F(QueueWindow, LetterCaseMakesAnotherEntryWhereTheFileSystemSaysSo)
{
    MainWindow w;
    const QString upper = file("Case/A.WAV");
    const QString lower = dir.filePath("Case/a.wav");
    // Where case matters, the lower-case file does not exist yet, so this call queues upper alone.
    // Where it does not, lower names the file that is already queued and counts as the duplicate.
    w.addInputFiles({upper, lower});
#ifdef _WIN32
    EXPECT_EQ(w.inputFiles, QStringList{upper});
    EXPECT_EQ(apptest::paneLines(w).last(), QStringLiteral("已跳过 1 个重复文件"));
#else
    queuetest::writeFile(lower);
    // Now lower is new and upper is the repeat, which leaves upper, lower in the order of adding
    // and one skipped file.
    w.addInputFiles({lower, upper});
    EXPECT_EQ(w.inputFiles, (QStringList{upper, lower}));
    EXPECT_EQ(apptest::paneLines(w).last(), QStringLiteral("已跳过 1 个重复文件"));
    // Removing one leaves the other's key.
    w.fileList->item(0)->setSelected(true);
    w.removeSelectedInputs();
    EXPECT_EQ(w.inputKeys, QSet<QString>{inputPathKey(lower)});
    // Accepted again because its key went with its row, and appended at the end instead of
    // returning to its old place.
    w.addInputFiles({upper});
    EXPECT_EQ(w.inputFiles, (QStringList{lower, upper}));
#endif
}

TEST_F(QueueWindow, DropsQueueAudioFilesAndFoldersOnly)
{
    MainWindow w;
    const QString x = file("drop/x.FLAC");
    file("drop/y.txt");
    const QString z = file("drop/sub/z.dsf");
    const QString mp3 = file("other/song.mp3");
    QStringList called;
    int calls = 0;
    // The wrapper counts the calls and passes the paths on to the window's own handler; without
    // that hand-over the queue checks below would find nothing.
    const auto real = w.fileList->onFilesDropped;
    w.fileList->onFilesDropped = [&](const QStringList& paths) {
        ++calls;
        called = paths;
        real(paths);
    };

    // One drop mixes a folder, a web address and an unsupported file. Of these the folder alone
    // yields entries, searched through its subfolders and with the suffix compared without regard
    // to case: x.FLAC and sub/z.dsf, but not y.txt.
    EXPECT_TRUE(drop(w, {QUrl::fromLocalFile(dir.filePath("drop")), QUrl(QStringLiteral("https://example.org/a.wav")),
                         QUrl::fromLocalFile(mp3)}));
    EXPECT_EQ(calls, 1);
    // The order in which a folder is read is not part of the check. Sorted, drop/sub/z.dsf comes
    // before drop/x.FLAC.
    called.sort();
    EXPECT_EQ(called, (QStringList{z, x}));
    EXPECT_EQ(w.inputFiles.size(), 2);

    // Nothing acceptable, or no URLs at all: nothing is called.
    drop(w, {QUrl::fromLocalFile(dir.filePath("drop/y.txt"))});
    EXPECT_FALSE(drop(w, {}, /*withUrls=*/false));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(w.inputFiles.size(), 2);
}

TEST_F(QueueWindow, RemovingRowsKeepsTheRestInOrderAndFreesTheirKeysAndPresets)
{
    MainWindow w;
    QStringList paths;
    for (int i = 0; i < 5; ++i)
        paths << file(QStringLiteral("r%1.wav").arg(i));
    w.addInputFiles(paths);
    // Written straight into the map, which does not touch the rows. The name shows up once
    // something rebuilds the label, here the state change of row 2.
    w.trackPresets.insert(paths[1], dir.filePath("p.json"));
    w.trackPresets.insert(paths[2], dir.filePath("keep.json"));
    EXPECT_EQ(w.fileList->item(2)->text(), paths[2]);  // labels are set when rows are made
    w.setQueueItemState(2, QueueRowState::Waiting);
    EXPECT_EQ(w.fileList->item(2)->text(), paths[2] + QStringLiteral("  ◇ 预设: keep"));

    EXPECT_FALSE(w.removeBtn->isEnabled());
    w.fileList->item(1)->setSelected(true);
    // Rows 1 and 3 are apart on purpose. Once row 1 is gone the old row 3 is row 2, so a removal
    // from the top with the old numbers would take r4 instead of r3.
    w.fileList->item(3)->setSelected(true);
    EXPECT_TRUE(w.removeBtn->isEnabled());
    w.removeBtn->click();
    EXPECT_EQ(w.inputFiles, (QStringList{paths[0], paths[2], paths[4]}));
    EXPECT_EQ(rowTexts(w), (QStringList{paths[0], paths[2] + QStringLiteral("  ◇ 预设: keep"), paths[4]}));
    EXPECT_FALSE(w.trackPresets.contains(paths[1]));
    EXPECT_EQ(w.countLabel->text(), QStringLiteral("3 个文件"));
    // Goes from three entries back to five only if the keys of the removed rows were dropped too.
    w.addInputFiles({paths[1], paths[3]});
    EXPECT_EQ(w.inputFiles.size(), 5);

    w.clearBtn->click();
    EXPECT_TRUE(w.inputFiles.isEmpty());
    EXPECT_TRUE(w.inputKeys.isEmpty());
    EXPECT_TRUE(w.trackPresets.isEmpty());
    EXPECT_EQ(w.fileList->count(), 0);
    EXPECT_EQ(w.countLabel->text(), QStringLiteral("0 个文件"));
}

TEST_F(QueueWindow, EveryChangeIsRefusedWhileABatchRuns)
{
    MainWindow w;
    const QString a = file("a.wav");
    w.addInputFiles({a});
    w.fileList->item(0)->setSelected(true);
    // The flag and setRunning together put the window in the state of a running batch without
    // starting an engine.
    w.converting = true;
    w.setRunning(true);
    w.addInputFiles({file("b.wav")});
    EXPECT_EQ(w.statusBar()->currentMessage(), QStringLiteral("转换进行中, 不能修改文件列表"));
    w.removeSelectedInputs();
    w.clearInputs();
    EXPECT_EQ(w.inputFiles, QStringList{a});
    EXPECT_EQ(w.fileList->count(), 1);
    // Selecting rows while a batch runs leaves the remove button off.
    w.fileList->item(0)->setSelected(false);
    w.fileList->item(0)->setSelected(true);
    EXPECT_FALSE(w.removeBtn->isEnabled());
    for (QPushButton* b : {w.startBtn, w.addFilesBtn, w.addDirBtn, w.clearBtn, w.previewBtn, w.trackPresetBtn})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    EXPECT_TRUE(w.stopBtn->isEnabled());

    w.converting = false;
    w.setRunning(false);
    EXPECT_TRUE(w.removeBtn->isEnabled());  // the selection is still there
    EXPECT_FALSE(w.stopBtn->isEnabled());
    w.fileList->clearSelection();
    w.setRunning(false);
    EXPECT_FALSE(w.removeBtn->isEnabled());
}

TEST_F(QueueWindow, RowLabelsOfFilesAndDiscSources)
{
    MainWindow w;
    // The entries go straight to the label function and are never queued, so they need not exist.
    // Two rows hold the fallbacks: a track that is no number, x7, reads as track 0, and a state
    // outside the enum, 9, gets no mark.
    struct Row {
        const char* entry;
        QueueRowState state;
        QString label;
    } rows[] = {
        {"cdda://D:?track=7", QueueRowState::Done, QStringLiteral("✓ CD 第 7 轨")},
        {"cdda://D:", QueueRowState::Waiting, QStringLiteral("CD 整盘")},
        {"cdda://cue:/x/a.cue?track=x7", QueueRowState::Failed, QStringLiteral("✗ CD 第 0 轨")},
        {"disc://file:/images/album.iso", QueueRowState::Waiting, QStringLiteral("镜像: album.iso")},
        {"disc://file:/images/album.iso?file=dir/a.wav", QueueRowState::Converting, QStringLiteral("▸ 镜像: a.wav")},
        {"dvda://D:", QueueRowState::Waiting, QStringLiteral("DVD-Audio")},
        {"dvda://D:?track=3", static_cast<QueueRowState>(9), QStringLiteral("DVD-Audio 第 3 轨")},
        {"/music/a.wav", QueueRowState::Converting, QStringLiteral("▸ /music/a.wav")},
    };
    for (const Row& row : rows)
        EXPECT_EQ(w.queueItemLabel(QString::fromUtf8(row.entry), row.state), row.label) << row.entry;
    // Just the last suffix is cut from the preset's name: warm.v2.json shows as warm.v2.
    w.trackPresets.insert(QStringLiteral("/music/a.wav"), QStringLiteral("/p/warm.v2.json"));
    EXPECT_EQ(w.queueItemLabel(QStringLiteral("/music/a.wav"), QueueRowState::Done),
              QStringLiteral("✓ /music/a.wav  ◇ 预设: warm.v2"));
    // Outside the queue nothing happens.
    w.setQueueItemState(0, QueueRowState::Done);
    w.setQueueItemState(-1, QueueRowState::Done);
    EXPECT_EQ(w.fileList->count(), 0);
}

TEST_F(QueueWindow, ChoosersGoThroughTheDialogSeam)
{
    MainWindow w;
    ScriptedDialogs answers;
    const QString a = file("pick/a.wav");
    file("pick/deep/b.dsf");
    file("empty/readme.txt");
    file("pick/notes.txt");
    answers.answerPaths({a, dir.filePath("pick/notes.txt")});
    w.addFilesBtn->click();
    // This folder holds a.wav again, which is queued already, so b.dsf in its subfolder is the one
    // new entry.
    answers.answerPath(dir.filePath("pick"));
    w.addDirBtn->click();
    answers.answerPath(dir.filePath("empty"));
    w.addDirBtn->click();
    w.addDirBtn->click();  // cancelled

    ASSERT_EQ(answers.asked.size(), 4);
    EXPECT_EQ(answers.asked[0].kind, QStringLiteral("openMany"));
    EXPECT_EQ(answers.asked[0].title, QStringLiteral("选择输入文件"));
    EXPECT_EQ(answers.asked[0].extra,
              QStringLiteral("音频文件 (*.wav *.flac *.aiff *.aif *.m4a *.mp4 *.caf *.ape *.wv *.tta *.dsf *.dff *.dst "
                             "*.wsd *.iso);;所有文件 (*)"));
    EXPECT_EQ(answers.asked[1].kind, QStringLiteral("dir"));
    EXPECT_EQ(answers.asked[1].title, QStringLiteral("选择目录"));
    // The chooser's "all files" entry lets any existing file in; the folder adds b.dsf only.
    EXPECT_EQ(w.inputFiles, (QStringList{a, dir.filePath("pick/notes.txt"), dir.filePath("pick/deep/b.dsf")}));
    // Left by the empty folder; the cancelled chooser after it does not replace the message.
    EXPECT_EQ(w.statusBar()->currentMessage(), QStringLiteral("目录中没有音频文件"));
}

}  // namespace

namespace {

// The conversion box's drain: split lines come out whole, and a flood of lines is handled over
// several turns of the event loop with the end after the last line.
TEST(ConversionDrain, SplitLinesAndAFloodKeepTheirOrderAndTheEndComesLast)
{
    apptest::app();
    MainWindow w;
    w.capture->probeStarted = true;  // the start-up device listing stays out of the pane
    w.logPane->clear();
    w.runner.conversionEvents.postText(QStringLiteral("first ha"), false);
    // Completes the half line posted before it. The progress line is taken out of the stream and
    // does not reach the pane, and its carriage return leaves nothing behind.
    w.runner.conversionEvents.postText(QStringLiteral("lf\n[PROGRESS] 50%\r\n"), false);
    // The true flag marks error output, which is why this line is checked for the error colour.
    w.runner.conversionEvents.postText(QStringLiteral("oops\n"), true);
    MainWindowTestAccess::poll(w);
    EXPECT_EQ(apptest::paneLines(w), (QStringList{QStringLiteral("first half"), QStringLiteral("oops")}));
    EXPECT_EQ(apptest::lineColour(w, 1), QColor(200, 60, 60));

    w.logPane->clear();
    // Far more than one drain's time budget takes, even on a fast machine.
    const int flood = 200000;
    for (int i = 0; i < flood; ++i)
        w.runner.conversionEvents.postText(QStringLiteral("line %1\n").arg(i), false);
    w.runner.conversionEvents.postEnd(0, false);
    MainWindowTestAccess::poll(w);
    // One turn does not take them all; the end waits for the last line.
    EXPECT_FALSE(w.runner.batch.conversionBacklog.isEmpty());
    EXPECT_TRUE(w.runner.batch.conversionEndPending);
    ASSERT_TRUE(queuetest::pumpUntil([&] { return !w.runner.batch.conversionEndPending; }));
    const QStringList lines = apptest::paneLines(w);
    EXPECT_EQ(lines.last(), QStringLiteral("line %1").arg(flood - 1));
    // The last two lines, 199998 and 199999, must stand next to each other in this order; a turn
    // that lost or swapped lines at the tail would show here.
    EXPECT_EQ(lines.at(lines.size() - 2), QStringLiteral("line %1").arg(flood - 2));
    EXPECT_TRUE(w.runner.batch.conversionBacklog.isEmpty());
}

}  // namespace
