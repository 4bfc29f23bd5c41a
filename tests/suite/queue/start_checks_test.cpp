// The start checks, each with its exact box, in their order; and the stop button while idle.
#include "queue_test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <functional>

namespace {

// One row of the table. setUp brings a new window into some state, and the other fields describe
// the one box that startConversion() must then show. The loop recognises a start that must pass by
// its empty title. An empty text beside a title only leaves the wording uncompared.
struct CheckRow {
    const char* name;
    // dir is a directory of the row's own, so rows can reuse names such as a.wav without meeting
    // each other's files.
    std::function<void(MainWindow&, const QString& dir)> setUp;
    QMessageBox::Icon icon;
    QString title;
    QString text;  // empty: the start passes
};

const QString kFormat = QStringLiteral("输出文件必须是 .dsf 或 .dff 格式");

// Several rows break more than one rule at once, and the box that appears then shows which check
// runs first. "format before empty queue", for example, has no input and an .mp3 output, and must
// get the format box. Moving a check inside startConversion() can therefore fail a row that seems
// to be about something else.
std::vector<CheckRow> checkRows()
{
    // Creates the named files in dir and adds them in a single call, so the window gets them in
    // the order given. Rows that use this helper capture it by copy, because their functions run
    // after checkRows() has returned and a reference to this local would dangle.
    auto queue = [](MainWindow& w, const QString& dir, const QStringList& names) {
        QStringList paths;
        for (const QString& n : names) {
            paths << dir + QLatin1Char('/') + n;
            queuetest::writeFile(paths.last());
        }
        w.addInputFiles(paths);
    };
    using W = MainWindow;
    const auto warn = QMessageBox::Warning;
    const auto crit = QMessageBox::Critical;
    return {
        {"busy", [](W& w, const QString&) { w.converting = true; }, warn, QStringLiteral("转换中"),
         QStringLiteral("已有转换任务正在进行中, 请等待完成。")},
        {"decoder needed, even with a bad output",
         [=](W& w, const QString& d) {
             // Ten files go in and the box names eight, in queue order: ok.wav and 9.dts are left
             // out because they need no outside decoder.
             queue(w, d, {"1.mp3", "2.m4a", "ok.wav", "3.ogg", "4.opus", "5.wma", "6.aac", "7.ape", "8.mka", "9.dts"});
             // An extension that the format check would refuse as well, so getting the decoder box
             // proves that the decoder check comes earlier.
             w.outEdit->setText(QStringLiteral("x.txt"));
         },
         warn, QStringLiteral("需要外部解码库"),
         QStringLiteral("这些文件本端不解码，需要外部解码库才能转换：\n  1.mp3\n  2.m4a\n  3.ogg\n  4.opus\n  5.wma\n  "
                        "6.aac\n  7.ape\n  8.mka\n\n请先在上面「外部解码库」选择用户自备的动态库（%1）。\n"
                        "没有它，引擎会以「本端不支持该容器」退出（退出码 -55），不会产生输出。")
             .arg(decoderLibrarySuffixes().join(QStringLiteral(" / ")))},
        {"decoder path missing",
         [](W& w, const QString& d) { w.decoderLibraryPath = QStringLiteral("  ") + d + QStringLiteral("/no.dll "); },
         warn, QStringLiteral("需要外部解码库"), QString()},
        {"reverse wants wav or flac",
         [](W& w, const QString&) {
             w.reverseCheck->setChecked(true);
             // The extension that ordinary conversion accepts is the one refused here, so reverse
             // mode has to be what changes the rule.
             w.outEdit->setText(QStringLiteral("a.dsf"));
         },
         warn, QStringLiteral("输出格式"), QStringLiteral("逆向模式 (PDM2PCM) 的输出必须是 .wav 或 .flac")},
        {"reverse wins over dxd and skips taps",
         [=](W& w, const QString& d) {
             // This start passes and really runs, so it needs an input that exists and an output
             // path inside the row's directory.
             queue(w, d, {"a.dsf"});
             w.dxdCheck->setChecked(true);
             w.reverseCheck->setChecked(true);
             // The row "taps 100" gets a box for this same value. Here it must pass, because
             // reverse mode does not use the taps check.
             w.tapsSpin->setValue(100);
             // The upper-case extension also shows that the comparison ignores case.
             w.outEdit->setText(d + QStringLiteral("/a.FLAC"));
         },
         QMessageBox::NoIcon, QString(), QString()},
        {"dxd formats",
         [](W& w, const QString&) {
             w.dxdCheck->setChecked(true);
             // A name that is valid for DSD output, so only the DXD rule can object to it.
             w.outEdit->setText(QStringLiteral("a.dff"));
         },
         warn, QStringLiteral("输出格式"), QStringLiteral("DXD 输出只支持 .wav / .w64 / .flac (引擎按扩展名认容器)")},
        {"dst wants dff",
         [](W& w, const QString&) {
             w.outEdit->setText(QStringLiteral("a.dff"));
             w.dstCheck->setChecked(true);  // the DST rule turns the name into a.dff
             // The .dsf name has to be set after the checkbox. Set before it, the name would be
             // changed to .dff and there would be no mismatch left to report.
             w.outEdit->setText(QStringLiteral("a.dsf"));
         },
         crit, QStringLiteral("错误"),
         QStringLiteral("错误: DST 压缩仅支持 DFF 格式输出\n请把输出格式/扩展名改为 .dff 或禁用 DST 压缩")},
        {"folder mode wav is no dsd output",
         [](W& w, const QString& d) {
             // With an output folder given, the format is taken from the combo box and not from
             // the extension in outEdit.
             w.outDirEdit->setText(d);
             w.fmtCombo->setCurrentText(QStringLiteral("wav"));
         },
         warn, QStringLiteral("输出格式"), kFormat},
        {"format before empty queue", [](W& w, const QString&) { w.outEdit->setText(QStringLiteral("a.mp3")); }, warn,
         QStringLiteral("输出格式"), kFormat},
        {"dot in a folder is no extension",
         [](W& w, const QString& d) { w.outEdit->setText(d + QStringLiteral("/v1.dsf/out")); }, warn,
         QStringLiteral("输出格式"), kFormat},
        {"dff needs artist and title",
         [](W& w, const QString&) {
             w.outEdit->setText(QStringLiteral("a.dff"));
             w.artistEdit->setText(QStringLiteral("A"));
             // Three spaces must count as an empty title. The artist is filled in, so the title
             // alone causes the box.
             w.titleEdit->setText(QStringLiteral("   "));
         },
         warn, QStringLiteral("元数据"),
         QStringLiteral(
             "输出 .dff 必须填「艺术家」和「标题」两个值\n(它们是 DFF 的 COMT 标签; 必填项, 不填不开始转换)")},
        {"taps 100",
         [](W& w, const QString&) { w.outEdit->setText(QStringLiteral("a.dsf")), w.tapsSpin->setValue(100); }, warn,
         QStringLiteral("Taps"), QStringLiteral("Taps 必须是偶数且不小于 512 (0 = 用引擎默认值)")},
        {"taps 513",
         [](W& w, const QString&) { w.outEdit->setText(QStringLiteral("a.dsf")), w.tapsSpin->setValue(513); }, warn,
         QStringLiteral("Taps"), QStringLiteral("Taps 必须是偶数且不小于 512 (0 = 用引擎默认值)")},
        {"transition band",
         [](W& w, const QString&) {
             // The upper-case name must get through the format check, or the row would never reach
             // the band check.
             w.outEdit->setText(QStringLiteral("OUT.DSF"));
             w.pcSpin->setValue(30);
             // Equal edges are the boundary case: 30 - 30 leaves a band of zero width, which is
             // refused just like a negative one.
             w.scSpin->setValue(30);
         },
         warn, QStringLiteral("过渡带"), QStringLiteral("阻带截止必须大于通带截止 (否则过渡带为零/负, 引擎会拒绝)")},
        {"empty queue", [](W& w, const QString&) { w.outEdit->setText(QStringLiteral("a.dsf")); }, warn,
         QStringLiteral("输入文件"), QStringLiteral("请选择输入文件")},
        {"folder cannot be made",
         [=](W& w, const QString& d) {
             // "blocker" is an ordinary file, so no directory can be created beneath it. The box
             // text contains a path, so it is left empty here and compared in
             // TextsOfThePathChecksNameThePath.
             queue(w, d, {"a.wav", "blocker"});
             w.outDirEdit->setText(d + QStringLiteral("/blocker/sub"));
         },
         crit, QStringLiteral("输出目录"), QString()},
        {"no output file for one input", [=](W& w, const QString& d) { queue(w, d, {"a.wav"}); }, warn,
         QStringLiteral("输出格式"), kFormat},
        {"no output file for several",
         [=](W& w, const QString& d) {
             // Two inputs and an empty output field give the missing-output box, while one input
             // with the same empty field gives the format box in the row above.
             queue(w, d, {"a.wav", "b.wav"});
         },
         warn, QStringLiteral("输出文件"), QStringLiteral("请选择输出文件")},
        {"noise profile without pdf",
         [=](W& w, const QString& d) {
             queue(w, d, {"a.wav"});
             w.outEdit->setText(QStringLiteral("a.dsf"));
             // With signals blocked, the handlers connected to the checkbox do not run, so the
             // option is on while the PDF option stays as it was. That is the combination the
             // start has to refuse.
             w.noiseProfCheck->blockSignals(true);
             w.noiseProfCheck->setChecked(true);
             w.noiseProfCheck->blockSignals(false);
         },
         warn, QStringLiteral("噪声本底分析"),
         QStringLiteral("噪声本底分析需要勾选 PDF 报告才能生效\n请启用「PDF 报告」开关")},
        {"equaliser without bands",
         [=](W& w, const QString& d) {
             queue(w, d, {"a.wav"});
             w.outEdit->setText(QStringLiteral("a.dsf"));
             w.eqCheck->setChecked(true);
             // The list is not empty, but a band with frequency 0 does not count as valid, so the
             // check must look at the values and not just at the number of bands.
             w.addEqBand(0, 3, 1, 'q');
         },
         warn, QStringLiteral("均衡器"),
         QStringLiteral("启用了均衡器但没有有效频段\n请添加至少一个频段 (中心频率 > 0), 或禁用均衡器")},
        {"several inputs named from a text without extension",
         [=](W& w, const QString& d) {
             queue(w, d, {"a.wav", "b.wav"});
             // The text ends in a slash and has no extension, which must not stop a start with two
             // inputs.
             w.outEdit->setText(d + QStringLiteral("/out/"));
         },
         QMessageBox::NoIcon, QString(), QString()},
    };
}

class StartChecks : public ::testing::Test {
protected:
    // The application object has to exist before a test constructs its MainWindow, since Qt
    // widgets cannot be created without one. A failed ASSERT here keeps the test body from
    // running.
    void SetUp() override
    {
        apptest::app();
        ASSERT_TRUE(dir.isValid());
        qputenv("QARN_GUI_INPROC", "1");
    }
    QTemporaryDir dir;
};

TEST_F(StartChecks, EachCheckShowsItsOwnBoxAndChangesNothing)
{
    for (const CheckRow& row : checkRows()) {
        // Adds the row's name to each failure message below, since all rows share the same lines.
        SCOPED_TRACE(row.name);
        // Not the state the previous row's window saved.
        apptest::FreshSettingsPerTest::removeSettingsFile();
        MainWindow w;
        // Every row starts from a start that would pass but for what the row sets.
        w.tapsSpin->setValue(0);
        QTemporaryDir rowDir(dir.filePath(QStringLiteral("row-XXXXXX")));
        row.setUp(w, rowDir.path());
        // The "busy" row sets converting itself, so the flag is compared with its value before the
        // start and not with false.
        const bool wasConverting = w.converting;
        // Taken after setUp, so lines logged while preparing the row are not blamed on the start.
        const QStringList paneBefore = apptest::paneLines(w);
        // Created after setUp as well, so asked holds only the boxes raised by the start.
        ScriptedDialogs answers;
        // A start that passes would run the engine; a queue of files that are no audio fails at
        // once, and the batch is over before the next row.
        w.startConversion();
        if (row.title.isEmpty()) {
            EXPECT_TRUE(answers.asked.isEmpty()) << answers.asked.value(0).text.toStdString();
            EXPECT_TRUE(w.converting);
            EXPECT_FALSE(w.startBtn->isEnabled());
            // The batch needs the event loop to finish, and it has to finish before w is destroyed
            // at the end of this iteration.
            EXPECT_TRUE(queuetest::pumpUntil([&] { return !w.converting; }));
            continue;
        }
        // Exactly one box: the start must stop at the first check that fails. Being an ASSERT, a
        // wrong count ends the whole test, because asked[0] below might not exist.
        ASSERT_EQ(answers.asked.size(), 1);
        EXPECT_EQ(answers.asked[0].kind, QStringLiteral("message"));
        EXPECT_EQ(answers.asked[0].icon, row.icon);
        EXPECT_EQ(answers.asked[0].title, row.title);
        if (!row.text.isEmpty()) {
            EXPECT_EQ(answers.asked[0].text, row.text);
        }
        EXPECT_EQ(w.converting, wasConverting);
        EXPECT_EQ(apptest::paneLines(w), paneBefore);
    }
}

// Two starts in one window share one recorder, so asked[0] belongs to the missing decoder library
// and asked[1] to the output folder.
TEST_F(StartChecks, TextsOfThePathChecksNameThePath)
{
    MainWindow w;
    ScriptedDialogs answers;
    w.decoderLibraryPath = dir.filePath("gone.so");
    w.startConversion();
    // Without this the second start would stop at the decoder check again and never reach the
    // folder.
    w.decoderLibraryPath.clear();
    queuetest::writeFile(dir.filePath("file"));
    queuetest::writeFile(dir.filePath("a.wav"));
    w.addInputFiles({dir.filePath("a.wav")});
    // The surrounding spaces must be trimmed: the box is expected to name the bare path. "file" is
    // an ordinary file, so creating "sub" under it fails.
    w.outDirEdit->setText(QStringLiteral(" ") + dir.filePath("file/sub") + QStringLiteral(" "));
    w.tapsSpin->setValue(0);
    w.startConversion();
    ASSERT_EQ(answers.asked.size(), 2);
    EXPECT_EQ(answers.asked[0].text,
              QStringLiteral("外部解码库的路径不存在：\n  %1\n\n请重新选择。").arg(dir.filePath("gone.so")));
    EXPECT_EQ(answers.asked[1].text, QStringLiteral("无法创建输出目录:\n%1").arg(dir.filePath("file/sub")));
}

TEST_F(StartChecks, StopWhileIdleOnlyLogs)
{
    MainWindow w;
    const QStringList before = apptest::paneLines(w);
    // click() does nothing on a disabled button, so it is enabled first to let the idle case reach
    // the handler.
    w.stopBtn->setEnabled(true);
    w.stopBtn->click();
    // Compares the whole pane, so exactly one line may be added and the earlier ones must stay as
    // they were.
    EXPECT_EQ(apptest::paneLines(w), before + QStringList{QStringLiteral("当前没有运行的进程")});
    EXPECT_FALSE(w.runner.batch.stopRequested);
}

}  // namespace
