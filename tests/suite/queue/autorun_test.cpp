// Corvelle as a program driven by QARN_AI_AUTORUN: the batch runs unattended and, with
// QARN_AI_AUTOCLOSE, the program ends by itself; the log mirror is checked line by line.
#include "queue_test_support.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSettings>

namespace {

class Autorun : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        apptest::app();
        ASSERT_TRUE(dir.isValid());
        env = apptest::programEnvironment(dir.path());
        env.insert(QStringLiteral("QARN_AI_GUI_LOG"), mirror());
        env.insert(QStringLiteral("QARN_GUI_INPROC"), QString::fromLatin1(GetParam()));
#ifdef QARN_ENGINE_PROGRAM
        env.insert(QStringLiteral("QARN_ENGINE_BIN"), QStringLiteral(QARN_ENGINE_PROGRAM));
#endif
    }

    QString mirror() const { return dir.filePath(QStringLiteral("gui.log")); }

    // The mirror's lines without their line feeds.
    // The mirror without the start-up device listing, which lands wherever its answer comes.
    QStringList mirrorLines() const
    {
        QStringList lines;
        for (const QString& line : apptest::fileLines(mirror()))
            if (!isDeviceListingLine(line))
                lines << line;
        return lines;
    }
    static bool isDeviceListingLine(const QString& line)
    {
        static const QRegularExpression listing(
            QStringLiteral("^(\\[log\\] (监听输出设备|录音设备|Available audio)|\\[\\d+\\] |\\s+- |Available audio)"));
        return listing.match(line).hasMatch();
    }

    // Runs Corvelle; whether it ended by itself within the time.
    bool run(int timeoutMs)
    {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(CORVELLE_PATH), {});
        if (!process.waitForStarted(10000))
            return false;
        const bool ended = process.waitForFinished(timeoutMs);
        if (!ended) {
            process.kill();
            process.waitForFinished(5000);
        } else {
            exitCode = process.exitCode();
        }
        return ended;
    }

    QTemporaryDir dir;
    QProcessEnvironment env;
    int exitCode = -1;
};

TEST_P(Autorun, RunsTheBatchAndClosesItself)
{
#ifndef QARN_ENGINE_PROGRAM
    GTEST_SKIP() << "no engine stand-in in this build";
#endif
    const QString a = dir.filePath("in/a.wav");
    const QString c = dir.filePath("in/c.wav");
    QDir().mkpath(dir.filePath("in"));
    queuetest::writeWav(a);
    queuetest::writeWav(c);
    const QString out = dir.filePath("out") + QLatin1Char('/');
    // A missing input is dropped; the empty part between the bars is no part.
    env.insert(QStringLiteral("QARN_AI_AUTORUN"), a + QStringLiteral("||") + dir.filePath("in/missing.wav") +
                                                      QLatin1Char('|') + c + QLatin1Char('|') + out);
    env.insert(QStringLiteral("QARN_AI_AUTOCLOSE"), QString());
    ASSERT_TRUE(run(60000)) << mirrorLines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(exitCode, 0);

    const QStringList lines = mirrorLines();
    const bool child = QByteArray(GetParam()) == "0";
    // The window's settings name options that the stand-in does not apply: one plain note per job says so,
    // and nothing of the engine's shows as an error.
    EXPECT_EQ(lines.filter(QStringLiteral("[err] [engine]")), QStringList()) << lines.join('\n').toStdString();
    const QStringList notes = lines.filter(QStringLiteral("[engine] note: accepted but not applied by this engine: "));
    EXPECT_EQ(notes.size(), 2) << lines.join('\n').toStdString();
    for (const QString& note : notes)
        EXPECT_TRUE(note.startsWith(QStringLiteral("[log] [engine] note: "))) << note.toStdString();
    // The lines the window and the runner write, in order; the engine's own lines between them
    // are left out.
    QStringList mine;
    for (const QString& line : lines)
        if (!line.startsWith(QLatin1String("[log] [engine]")) && !line.startsWith(QLatin1String("[err] [engine]")) &&
            !line.startsWith(QLatin1String("[log] [inproc]")) && !line.startsWith(QLatin1String("[log] [host]")) &&
            !line.contains(QLatin1String("propagateSizeHints")) && !line.startsWith(QStringLiteral("[log] 使用")))
            mine << line;
    const QString oa = out + QStringLiteral("a.dsf"), oc = out + QStringLiteral("c.dsf");
    ASSERT_GE(mine.size(), 14) << lines.join(QLatin1Char('\n')).toStdString();
    int i = 0;
    EXPECT_EQ(mine[i++], QStringLiteral("[log] 参数保存位置: %1").arg(dir.filePath("settings/QARN/Corvelle.ini")));
    EXPECT_TRUE(mine[i++].startsWith(child ? QStringLiteral("[log] 找到 QarnEngine (音频转换引擎): ")
                                           : QStringLiteral("[log] 引擎核: 进程内")));
    EXPECT_EQ(mine[i++], QStringLiteral("[log] AUTORUN: 3 个输入 → %1").arg(out));
    EXPECT_TRUE(mine[i++].startsWith(QStringLiteral("[log] 引擎日志: %1/qarn-log-").arg(dir.path())));
    EXPECT_EQ(mine[i++], QStringLiteral("[log] 待转换文件: 2 个"));
    for (const auto& [input, output, n] : {std::tuple{a, oa, 1}, std::tuple{c, oc, 2}}) {
        EXPECT_EQ(mine[i++], QStringLiteral("[log] ━━━ [%1/2] %2 → %3").arg(n).arg(input, output));
        const QString args = mine[i++];
        EXPECT_TRUE(
            args.startsWith(child ? QStringLiteral("[log] 执行: ") : QStringLiteral("[log] [DLL 进程内] 参数: ")))
            << args.toStdString();
        EXPECT_TRUE(args.contains(QStringLiteral("\"-i\" \"%1\"").arg(input))) << args.toStdString();
        EXPECT_TRUE(args.endsWith(QStringLiteral("\"%1\"").arg(output))) << args.toStdString();
        EXPECT_EQ(mine[i++], child ? QStringLiteral("[log] 转换会话: 子进程(起 CLI)")
                                   : QStringLiteral("[log] 转换会话: 进程内(直接调库)"));
        EXPECT_EQ(mine[i++], QStringLiteral("[log] ✓ %1 完成").arg(output));
    }
    EXPECT_EQ(mine[i++], QStringLiteral("[log] "));
    EXPECT_EQ(mine[i++], QStringLiteral("全部完成: 2 OK"));
    EXPECT_EQ(mine.size(), i) << mine.join(QLatin1Char('\n')).toStdString();
    for (const QString& path : {oa, oc}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_EQ(file.read(4), QByteArray("DSD "));
    }
}

// The last entry fails before any session starts (its output would be its own input): the
// unattended run still ends.
TEST_P(Autorun, EndsAlsoWhenTheLastEntryNeverStarts)
{
#ifndef QARN_ENGINE_PROGRAM
    GTEST_SKIP() << "no engine stand-in in this build";
#endif
    const QString a = dir.filePath("a.wav");
    const QString self = dir.filePath("self.dsf");
    queuetest::writeWav(a);
    queuetest::writeFile(self, "a DSD file of its own");
    env.insert(QStringLiteral("QARN_AI_AUTORUN"), a + QLatin1Char('|') + self + QLatin1Char('|') + dir.path() + "/");
    env.insert(QStringLiteral("QARN_AI_AUTOCLOSE"), QStringLiteral("1"));
    ASSERT_TRUE(run(60000)) << mirrorLines().join(QLatin1Char('\n')).toStdString();
    const QStringList lines = mirrorLines();
    EXPECT_TRUE(lines.contains(QStringLiteral("[err] ✗ 输出文件就是输入文件本身, 不转换: %1").arg(self)));
    EXPECT_EQ(lines.last(), QStringLiteral("完成: 1 OK, 1 失败"));
}

// The unattended run takes the options of a settings file written by hand, and the program writes
// back every key when it closes.
TEST_P(Autorun, UsesTheSettingsFileWrittenByHand)
{
#ifndef QARN_ENGINE_PROGRAM
    GTEST_SKIP() << "no engine stand-in in this build";
#endif
    const QString ini = dir.filePath("settings/QARN/Corvelle.ini");
    QDir().mkpath(QFileInfo(ini).absolutePath());
    queuetest::writeFile(ini, "[ui]\nosCombo=0\ntapsSpin=2048\nfmtCombo=1\n");
    const QString a = dir.filePath("a.wav");
    queuetest::writeWav(a);
    const QString out = dir.filePath("a.dsf");
    env.insert(QStringLiteral("QARN_AI_AUTORUN"), a + QLatin1Char('|') + out);
    env.insert(QStringLiteral("QARN_AI_AUTOCLOSE"), QString());
    ASSERT_TRUE(run(60000)) << mirrorLines().join(QLatin1Char('\n')).toStdString();
    const QStringList args = mirrorLines().filter(QStringLiteral("\"-i\" \"%1\"").arg(a));
    ASSERT_EQ(args.size(), 1) << mirrorLines().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(args[0].contains(QStringLiteral("\"--oversampling\" \"64\""))) << args[0].toStdString();
    EXPECT_TRUE(args[0].contains(QStringLiteral("\"--taps\" \"2048\""))) << args[0].toStdString();
    EXPECT_EQ(mirrorLines().last(), QStringLiteral("[log] ✓ %1 完成").arg(out));

    QSettings written(ini, QSettings::IniFormat);
    written.beginGroup(QStringLiteral("ui"));
    EXPECT_EQ(written.childKeys().size(), 87);
    EXPECT_EQ(written.value(QStringLiteral("tapsSpin")).toInt(), 2048);
    EXPECT_EQ(written.value(QStringLiteral("fmtCombo")).toInt(), 1);
}

// Neither an incomplete value nor a start check that fails closes the window.
TEST_P(Autorun, StaysOpenWhenNothingStarts)
{
    const QString input = dir.filePath("a.wav");
    queuetest::writeWav(input);
    struct Case {
        QString value;
        QString lastLine;
    } cases[] = {
        {input + QStringLiteral("|"), QStringLiteral("[log] AUTORUN 参数不完整")},
        {input + QStringLiteral("|") + dir.filePath("out.txt"),
         QStringLiteral("[log] AUTORUN: 1 个输入 → %1").arg(dir.filePath("out.txt"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        QFile::remove(mirror());
        env.insert(QStringLiteral("QARN_AI_AUTORUN"), c.value);
        env.insert(QStringLiteral("QARN_AI_AUTOCLOSE"), QStringLiteral("1"));
        // Nothing closes the window: it runs until it is ended here.
        EXPECT_FALSE(run(3000));
        const QStringList lines = mirrorLines();
        ASSERT_EQ(lines.size(), 3) << lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(lines.at(2), c.lastLine);
    }
}

INSTANTIATE_TEST_SUITE_P(Both, Autorun, ::testing::Values("1", "0"),
                         [](const auto& info) { return QByteArray(info.param) == "1" ? "InProcess" : "Child"; });

}  // namespace
