// The queue's file tests and the batch's output paths.
#include "queue/queue_files.h"

#include "queue_test_support.h"

#include <QDir>

namespace {

// The two tests are independent: `m4a` passes both, `mp3` needs the external decoder without being
// in the audio table, and `wav` is the reverse. For `C:/a.wav/file` the text after the last dot is
// `wav/file`, which matches no extension, so a dot in a folder name does no harm.
TEST(QueueFiles, ExtensionTablesComparedOnTheTextAfterTheLastDot)
{
    struct Row {
        const char* path;
        bool audio;
        bool external;
    } rows[] = {
        {"C:/Music/A.WAV", true, false}, {"x.FLAC", true, false},       {"song.m4a", true, true},
        {"song.mp3", false, true},       {"song.MKA", false, true},     {"disc.iso", true, false},
        {"noextension", false, false},   {"C:/a.b/file", false, false}, {"C:/a.wav/file", false, false},
        {"track.opus", false, true},     {"t.aif", true, false},        {"t.aiff.txt", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(isAudioFile(QString::fromUtf8(row.path)), row.audio);
        EXPECT_EQ(needsExternalDecoder(QString::fromUtf8(row.path)), row.external);
    }
}

TEST(QueueFiles, ScanFindsAudioFilesInSubfoldersButNotHiddenOnesOrLinks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath(QStringLiteral("sub/deeper"));
    queuetest::writeFile(dir.filePath("x.FLAC"));
    queuetest::writeFile(dir.filePath("y.txt"));
    queuetest::writeFile(dir.filePath("sub/deeper/z.dsf"));
    queuetest::writeFile(dir.filePath(".hidden.wav"));
    // The link has an audio name and a valid target, so it would be found if links were followed.
    // Its target is still listed once, under its own path.
    QFile::link(dir.filePath("x.FLAC"), dir.filePath("link.wav"));
    QStringList found = scanAudioFiles(dir.path());
    // The order of a folder scan is not part of what is tested, so the result is sorted before the
    // comparison.
    found.sort();
    EXPECT_EQ(found, (QStringList{dir.filePath("sub/deeper/z.dsf"), dir.filePath("x.FLAC")}));
}

TEST(QueueFiles, OutputExtensionComesFromTheLastPathComponentOnly)
{
    // In each row stem and extension put together give back the text. The extension keeps its dot
    // and its letter case, and a dot counts only behind the last slash or backslash.
    struct Row {
        const char* text;
        const char* ext;
        const char* stem;
    } rows[] = {
        {"E:/out/x.dff", ".dff", "E:/out/x"},
        {"E:/out/x", "", "E:/out/x"},
        {"E:/out.d/x", "", "E:/out.d/x"},
        {"E:\\out.d\\x", "", "E:\\out.d\\x"},
        {"song.tar.DSF", ".DSF", "song.tar"},
        {"E:/out/", "", "E:/out/"},
        {"E:/v1.2/take.wav", ".wav", "E:/v1.2/take"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(outputTextExtension(QString::fromUtf8(row.text)), QString::fromUtf8(row.ext));
        EXPECT_EQ(outputTextWithoutExtension(QString::fromUtf8(row.text)), QString::fromUtf8(row.stem));
    }
}

TEST(QueueFiles, BatchOutputsTakeTheTextsFolderAndExtension)
{
    // The folder and `.dff` come from the output text, the stem `a` from the input; the `x` in the
    // text is discarded.
    EXPECT_EQ(batchOutputPath("E:/out/x.dff", "D:/in/a.flac"), QStringLiteral("E:/out/a.dff"));
    EXPECT_EQ(batchOutputPath("E:/out/x.dff", "D:/in/b.wav"), QStringLiteral("E:/out/b.dff"));
    // Without an extension in the text the output becomes `.dsf`.
    EXPECT_EQ(batchOutputPath("E:/out/x", "D:/in/a.flac"), QStringLiteral("E:/out/a.dsf"));
    EXPECT_EQ(batchOutputPath("E:\\out\\", "D:/in/a.flac"), QStringLiteral("E:\\out\\a.dsf"));
    // A dot in the folder is no extension.
    EXPECT_EQ(batchOutputPath("E:/out.v2/x", "D:/in/a.flac"), QStringLiteral("E:/out.v2/a.dsf"));
    // A text without a folder gives a bare file name. Only the input's last extension is replaced,
    // so `live.take` stays whole.
    EXPECT_EQ(batchOutputPath("x.dsf", "D:/in/live.take.wav"), QStringLiteral("live.take.dsf"));
}

TEST(QueueFiles, ReservedOutputsGetANumberBeforeTheExtension)
{
    // Carries the names handed out from one call to the next. Each call adds its result, which is
    // why the same request below gets a new number each time, beginning with 2.
    QSet<QString> used;
    EXPECT_EQ(reserveBatchOutput("/o/a.dsf", used), QStringLiteral("/o/a.dsf"));
    EXPECT_EQ(reserveBatchOutput("/o/a.dsf", used), QStringLiteral("/o/a (2).dsf"));
    EXPECT_EQ(reserveBatchOutput("/o/a.dsf", used), QStringLiteral("/o/a (3).dsf"));
    // Names are compared as cleaned paths, so this one collides with the three before it and gets
    // 4. The returned text still keeps the `./` as it was given.
    EXPECT_EQ(reserveBatchOutput("/o/./a.dsf", used), QStringLiteral("/o/./a (4).dsf"));
    EXPECT_EQ(reserveBatchOutput("/o/b.dsf", used), QStringLiteral("/o/b.dsf"));
    EXPECT_EQ(reserveBatchOutput("/o.x/plain", used), QStringLiteral("/o.x/plain"));
    // The dot belongs to the folder, so the name has no extension and the number goes at its end.
    EXPECT_EQ(reserveBatchOutput("/o.x/plain", used), QStringLiteral("/o.x/plain (2)"));
}

// No output may name a queue entry's input, also through a link or a "." in its path.
TEST(QueueFiles, ReservedOutputsPassOverTheQueuesInputs)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString o = dir.filePath("o");
    QDir().mkpath(o);
    queuetest::writeFile(o + "/a.dsf", "the user's original");
    queuetest::writeFile(o + "/a (2).dsf", "another one");
    queuetest::writeFile(dir.filePath("real.dsf"));
    // The link lies in the output folder and leads to an input outside it. Writing to `b.dsf`
    // would overwrite `real.dsf`.
    QFile::link(dir.filePath("real.dsf"), o + "/b.dsf");
    const QSet<QString> inputs =
        inputFileKeys({o + "/a.dsf", o + "/a (2).dsf", dir.filePath("real.dsf"), dir.filePath("m/a.wav")});

    QSet<QString> used;
    // Both `a.dsf` and `a (2).dsf` are inputs, so numbered candidates have to be checked against
    // the inputs too, not just the first name. The search ends at 3.
    EXPECT_EQ(reserveBatchOutput(o + "/a.dsf", used, inputs), o + "/a (3).dsf");
    // Now the inputs and the names already handed out work together: 2 is an input and 3 was given
    // away by the line above.
    EXPECT_EQ(reserveBatchOutput(o + "/./a.dsf", used, inputs), o + "/./a (4).dsf");
    EXPECT_EQ(reserveBatchOutput(o + "/b.dsf", used, inputs), o + "/b (2).dsf");  // the link leads to an input
    EXPECT_EQ(reserveBatchOutput(o + "/c.dsf", used, inputs), o + "/c.dsf");
    EXPECT_TRUE(namesInputFile(o + "/b.dsf", inputs));
    EXPECT_FALSE(namesInputFile(o + "/c.dsf", inputs));
}

TEST(QueueFiles, SameFileSeesThroughRelativePathsAndLinks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    queuetest::writeFile(dir.filePath("a.wav"));
    QFile::link(dir.filePath("a.wav"), dir.filePath("alias.wav"));
    // There is no folder `sub`, so the `..` has to be resolved in the path's text and not by
    // walking the disk.
    EXPECT_TRUE(isSameFile(dir.filePath("a.wav"), dir.filePath("sub/../a.wav")));
    EXPECT_TRUE(isSameFile(dir.filePath("alias.wav"), dir.filePath("a.wav")));
    EXPECT_FALSE(isSameFile(dir.filePath("a.wav"), dir.filePath("a.dsf")));
    // Neither file exists. Two missing files must not count as the same merely because nothing can
    // be found out about either.
    EXPECT_FALSE(isSameFile(dir.filePath("b.dsf"), dir.filePath("c.dsf")));
}

}  // namespace
