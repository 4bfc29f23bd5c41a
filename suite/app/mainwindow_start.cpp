// Start of a batch (every check in its order, each with its own box) and the stop button.
#include "app/mainwindow.h"
#include "queue/queue_files.h"
#include "seams/dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>

// Takes the window's state through a chain of checks and hands it to the runner as one batch. A
// failed check shows one box and returns, so the user meets one problem at a time and converting
// stays false. Once the checks have passed, the runner gets the batch, converting is set, the
// controls are switched and runNext takes over. stopConversion reads the same flag and only passes
// the request on to the runner.
void MainWindow::startConversion()
{
    auto refuse = [this](QMessageBox::Icon icon, const QString& title, const QString& text) {
        dialogs().message(icon, this, title, text, QMessageBox::Ok, QMessageBox::NoButton);
    };
    const QMessageBox::Icon warn = QMessageBox::Warning;
    const QMessageBox::Icon crit = QMessageBox::Critical;

    if (converting) {
        refuse(warn, tr("转换中"), tr("已有转换任务正在进行中, 请等待完成。"));
        return;
    }
    const QString decoder = decoderLibraryPath.trimmed();
    if (decoder.isEmpty()) {
        QStringList names;
        for (const QString& entry : inputFiles)
            if (needsExternalDecoder(entry) && names.size() < 8)
                names.append(QFileInfo(entry).fileName());
        if (!names.isEmpty()) {
            refuse(warn, tr("需要外部解码库"),
                   tr("这些文件本端不解码，需要外部解码库才能转换：\n  %1\n\n"
                      "请先在上面「外部解码库」选择用户自备的动态库（%2）。\n"
                      "没有它，引擎会以「本端不支持该容器」退出（退出码 -55），不会产生输出。")
                       .arg(names.join(QStringLiteral("\n  ")), decoderLibrarySuffixes().join(QStringLiteral(" / "))));
            return;
        }
    } else if (!QFileInfo::exists(decoder)) {
        refuse(warn, tr("需要外部解码库"), tr("外部解码库的路径不存在：\n  %1\n\n请重新选择。").arg(decoder));
        return;
    }

    const QString outDir = outDirEdit->text().trimmed();
    const QString outFile = outEdit->text().trimmed();
    // A folder takes the extension from the format box, where "dff" becomes ".dff"; otherwise
    // "Song.DFF" gives ".dff". The box's text is not lowered, so its entries must be lower case to
    // match the checks below.
    QString ext =
        !outDir.isEmpty() ? QLatin1Char('.') + fmtCombo->currentText() : outputTextExtension(outFile).toLower();
    // Several entries named from an output text without extension become .dsf files.
    if (outDir.isEmpty() && ext.isEmpty() && inputFiles.size() > 1)
        ext = QStringLiteral(".dsf");
    // The first mode that is on decides the allowed extensions: with both DXD and DST ticked, only
    // the DXD list is tested.
    const bool reverse = reverseCheck->isChecked();
    if (reverse) {
        if (ext != QLatin1String(".wav") && ext != QLatin1String(".flac")) {
            refuse(warn, tr("输出格式"), tr("逆向模式 (PDM2PCM) 的输出必须是 .wav 或 .flac"));
            return;
        }
    } else if (dxdCheck->isChecked()) {
        if (ext != QLatin1String(".wav") && ext != QLatin1String(".w64") && ext != QLatin1String(".flac")) {
            refuse(warn, tr("输出格式"), tr("DXD 输出只支持 .wav / .w64 / .flac (引擎按扩展名认容器)"));
            return;
        }
    } else if (dstCheck->isChecked()) {
        if (ext != QLatin1String(".dff")) {
            refuse(crit, tr("错误"),
                   tr("错误: DST 压缩仅支持 DFF 格式输出\n请把输出格式/扩展名改为 .dff 或禁用 DST 压缩"));
            return;
        }
    } else if (ext != QLatin1String(".dsf") && ext != QLatin1String(".dff")) {
        refuse(warn, tr("输出格式"), tr("输出文件必须是 .dsf 或 .dff 格式"));
        return;
    }
    // Only the DST and the plain branch let .dff through, so reverse and DXD runs never need the
    // two tags.
    if (ext == QLatin1String(".dff") &&
        (artistEdit->text().trimmed().isEmpty() || titleEdit->text().trimmed().isEmpty())) {
        refuse(warn, tr("元数据"),
               tr("输出 .dff 必须填「艺术家」和「标题」两个值\n(它们是 DFF 的 COMT 标签; 必填项, 不填不开始转换)"));
        return;
    }
    if (!reverse) {
        const int taps = tapsSpin->value();
        // 0 and 512 pass; 510 is too small and 513 is odd, so both are refused.
        if (taps != 0 && (taps < 512 || taps % 2 != 0)) {
            refuse(warn, QStringLiteral("Taps"), tr("Taps 必须是偶数且不小于 512 (0 = 用引擎默认值)"));
            return;
        }
        const int pass = pcSpin ? pcSpin->value() : 0;
        const int stop = scSpin ? scSpin->value() : 0;
        // A box that is absent or at 0 switches the comparison off. 20000 against 20000 is
        // refused, since equal edges leave no band between them.
        if (pass > 0 && stop > 0 && pass >= stop) {
            refuse(warn, tr("过渡带"), tr("阻带截止必须大于通带截止 (否则过渡带为零/负, 引擎会拒绝)"));
            return;
        }
    }
    if (inputFiles.isEmpty()) {
        refuse(warn, tr("输入文件"), tr("请选择输入文件"));
        return;
    }
    if (!outDir.isEmpty()) {
        if (!QDir().mkpath(outDir)) {
            refuse(crit, tr("输出目录"), tr("无法创建输出目录:\n%1").arg(outDir));
            return;
        }
    } else if (outFile.isEmpty()) {
        // Reached with several entries and a blank output text: the .dsf default above let the
        // blank pass the format check.
        refuse(warn, tr("输出文件"), tr("请选择输出文件"));
        return;
    }
    // The box's own handler looks at the PDF switch only while being ticked; this also catches a
    // PDF switch turned off afterwards.
    if (noiseProfCheck->isChecked() && !pdfCheck->isChecked()) {
        refuse(warn, tr("噪声本底分析"), tr("噪声本底分析需要勾选 PDF 报告才能生效\n请启用「PDF 报告」开关"));
        return;
    }
    if (eqCheck->isChecked() && eqBandCount() == 0) {
        refuse(warn, tr("均衡器"), tr("启用了均衡器但没有有效频段\n请添加至少一个频段 (中心频率 > 0), 或禁用均衡器"));
        return;
    }
    // A path found once stays in enginePath, so later starts skip the search; a failed search
    // leaves it empty and is repeated.
    if (!useInProcEngine() && enginePath.isEmpty()) {
        enginePath = findEngineProgram();
        if (enginePath.isEmpty()) {
            refuse(crit, tr("引擎缺失"),
                   tr("未找到 QarnEngine。请将其放在程序同目录、或加入 PATH,\n"
                      "也可设置环境变量 QARN_ENGINE_BIN 指向其完整路径。"));
            return;
        }
    }

    runner.begin({inputFiles, trackPresets, outFile, outDir, enginePath});
    converting = true;
    setRunning(true);
    logPane->clear();
    prepareSessionDirs();
    appendLog(tr("引擎日志: %1").arg(engineLogFile.isEmpty() ? tr("(交给引擎默认)") : engineLogFile));
    appendLog(tr("待转换文件: %1 个").arg(runner.batch.totalCount));
    if (!outDir.isEmpty()) {
        const QString templ = namePatternEdit->text().trimmed();
        appendLog(tr("输出目录: %1 (命名模板: %2, 格式: %3)")
                      .arg(outDir, templ.isEmpty() ? QStringLiteral("{input}") : templ, fmtCombo->currentText()));
    }
    progressBar->setValue(0);
    runNext();
}

// With no batch running it writes a log line and never reaches the runner. The buttons are not
// switched back here either.
void MainWindow::stopConversion()
{
    if (!converting) {
        appendLog(tr("当前没有运行的进程"));
        return;
    }
    appendLog(tr("正在停止转换进程…"));
    runner.requestStop();
}
