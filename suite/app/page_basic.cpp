// Option page: DSD rate, filter length, modulator, output modes.
#include "app/mainwindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QWidget>

// Builds the grid of main conversion settings, keeps its controls in window members and returns
// the page without a parent, for the caller to place. The two rate combos carry plain numbers as
// item data: updateDsdRateLabel multiplies them into the MHz text, and osIndexForMultiplier finds
// a combo row from such a number. The signals connected at the end keep dependent controls in
// step: reverse mode greys out encoder controls here and on other pages, DST and DXD exclude each
// other, and the harmonics box follows the denoise level.
QWidget* MainWindow::buildBasicPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);

    grid->addWidget(new QLabel(tr("DSD 采样率:")), 0, 0);
    osCombo = new QComboBox;
    // The multiplier is stored as item data beside the caption, so the label code and
    // osIndexForMultiplier work with the number and never parse "DSD-256".
    for (int multiplier : {64, 128, 256, 512, 1024, 2048, 4096, 8192})
        osCombo->addItem(QStringLiteral("DSD-%1").arg(multiplier), multiplier);
    grid->addWidget(osCombo, 0, 1);

    grid->addWidget(new QLabel(tr("输出基频")), 1, 0);
    famCombo = new QComboBox;
    // Data 0 marks the automatic choice; updateDsdRateLabel tests for it and then shows the result
    // for both families.
    famCombo->addItem(tr("自动 (跟随输入)"), 0);
    famCombo->addItem(tr("44.1 kHz 族"), 44100);
    famCombo->addItem(tr("48 kHz 族"), 48000);
    famCombo->setToolTip(tr("目标 DSD 族 = 基频 × 过采样倍数。44.1k 族 → 2.8224 / 5.6448 / 11.2896 MHz;\n"
                            "48k 族 → 3.072 / 6.144 / 12.288 MHz。多数 DAC 只接受 44.1k 族 —— 选 48k 前先确认设备。\n"
                            "自动 = 不转换 (44.1k 的输入仍留在 44.1k 族)。"));
    grid->addWidget(famCombo, 1, 1);

    dsdRateLabel = new QLabel;
    dsdRateLabel->setStyleSheet(QStringLiteral("color: palette(mid);"));
    grid->addWidget(dsdRateLabel, 2, 0, 1, 2);
    // The combos took their first index while being filled, before any handler was connected, so
    // the label needs this one direct call to have text at the start.
    updateDsdRateLabel();
    QObject::connect(famCombo, &QComboBox::currentIndexChanged, this, [this](int) { updateDsdRateLabel(); });
    QObject::connect(osCombo, &QComboBox::currentIndexChanged, this, [this](int) { updateDsdRateLabel(); });

    grid->addWidget(new QLabel(tr("Taps 数 (0=引擎默认):")), 3, 0);
    tapsSpin = new QSpinBox;
    // The range has to come before the value: a new QSpinBox ends at 99 and setValue clamps, so
    // 8192 set first would turn into 99.
    tapsSpin->setRange(0, 524288);
    tapsSpin->setSingleStep(16);
    tapsSpin->setValue(8192);
    // Qt shows the special text in place of the number when the value equals the minimum, so this
    // works only while the range starts at 0.
    tapsSpin->setSpecialValueText(tr("0=自动"));
    tapsSpin->setToolTip(tr("0 = 自动: Remez 时引擎在 512-2048 之间选 (收敛包络以内); 窗口法时按采样率取 2 的幂 "
                            "(DSD64=8192)。给 Remez 显式指定很大的 taps (如 8192) 会不收敛, 错误会如实报告。"));
    grid->addWidget(tapsSpin, 3, 1);

    grid->addWidget(new QLabel(tr("调制器:")), 4, 0);
    auto* modRow = new QWidget;
    auto* modLayout = new QHBoxLayout(modRow);
    modLayout->setContentsMargins(0, 0, 0, 0);
    // The group only manages which button is checked; the layout places the buttons. Its parent is
    // the row, so it is deleted along with it.
    modGroup = new QButtonGroup(modRow);
    modGroup->setExclusive(true);
    modSingleRadio = new QRadioButton(tr("单环 (NS, --order 9)"));
    modSingleRadio->setToolTip(tr("单环: 传 --order 9 (旧默认); 实测带内比 SOS-EF NS15 高 11.4 dB"));
    modMashRadio = new QRadioButton(QStringLiteral("MASH 4-2-1"));
    modSosEfRadio = new QRadioButton(QStringLiteral("SOS-EF"));
    modSosEfRadio->setToolTip(
        tr("SOS cascade + error feedback, NS15 profile (引擎默认): 实测带内噪声比单环 NS9 低 11.4 dB"));
    modCifbRadio = new QRadioButton(QStringLiteral("CIFB"));
    modCifbRadio->setToolTip(tr("CIFB 单环 9 阶: 探针 −162.7 dBFS, 但拓扑脆弱 —— 到 −6 dBFS 会退化到约 −31; "
                                "满幅素材请用 CRFB 或默认的 SOS-EF"));
    modCrfbRadio = new QRadioButton(tr("CRFB (9 阶)"));
    modCrfbRadio->setToolTip(tr("CRFB 单环 9 阶: 探针 −162.9 dBFS, −6 dBFS 时仍有 −161.8 (不像 CIFB 那样崩溃); "
                                "满幅素材的首选。命令行还可用 5/7/9/11 阶"));
    for (QRadioButton* radio : {modSingleRadio, modMashRadio, modSosEfRadio, modCifbRadio, modCrfbRadio}) {
        modGroup->addButton(radio);
        modLayout->addWidget(radio);
    }
    modLayout->addStretch(1);
    // One button is checked from the start, and an exclusive group does not let a click uncheck
    // it, so the user can change the modulator but not end up with none.
    modSosEfRadio->setChecked(true);
    grid->addWidget(modRow, 4, 1);

    polyCheck = new QCheckBox(tr("Chebyshev 多项式压缩 (可与 MASH 叠加)"));
    grid->addWidget(polyCheck, 5, 0, 1, 2);

    auto* masterRow = new QHBoxLayout;
    masterRow->addWidget(new QLabel(tr("母带预设:")));
    presetClassicBtn = new QPushButton(tr("古典"));
    presetClassicBtn->setToolTip(tr("古典: DSD-256, 131072 taps, 高带宽"));
    presetPopBtn = new QPushButton(tr("流行"));
    presetPopBtn->setToolTip(tr("流行: DSD-128, 65536 taps"));
    presetJazzBtn = new QPushButton(tr("爵士"));
    presetJazzBtn->setToolTip(tr("爵士: DSD-128, 65536 taps"));
    presetManagerBtn = new QPushButton(tr("预设管理器…"));
    masterRow->addWidget(presetClassicBtn);
    masterRow->addWidget(presetPopBtn);
    masterRow->addWidget(presetJazzBtn);
    masterRow->addStretch(1);
    masterRow->addWidget(presetManagerBtn);
    grid->addLayout(masterRow, 6, 0, 1, 2);

    dstCheck = new QCheckBox(tr("DST 压缩 (仅 .dff 输出)"));
    grid->addWidget(dstCheck, 7, 0, 1, 2);
    dxdCheck = new QCheckBox(tr("DXD 输出 (高解析 PCM)"));
    grid->addWidget(dxdCheck, 8, 0, 1, 2);
    reverseCheck = new QCheckBox(tr("逆向模式 (PDM2PCM)"));
    reverseCheck->setToolTip(tr("输入 DSD(DSF/DFF), 输出 PCM/WAV —— 与 PCM→PDM 无关"));
    grid->addWidget(reverseCheck, 9, 0, 1, 2);

    grid->addWidget(new QLabel(tr("DST 压缩等级 (0=关闭):")), 10, 0);
    dstCompSpin = new QSpinBox;
    dstCompSpin->setRange(0, 9);
    dstCompSpin->setValue(0);
    grid->addWidget(dstCompSpin, 10, 1);

    highBwCheck = new QCheckBox(tr("高带宽模式"));
    grid->addWidget(highBwCheck, 11, 0, 1, 2);
    openclCheck = new QCheckBox(tr("OpenCL 加速 (GPU)"));
    grid->addWidget(openclCheck, 12, 0, 1, 2);
    cudaCheck = new QCheckBox(tr("CUDA 加速 (GPU, NVIDIA)"));
    cudaCheck->setEnabled(false);
    cudaCheck->setToolTip(tr("当前引擎构建未编译 CUDA 支持"));
    grid->addWidget(cudaCheck, 13, 0, 1, 2);
    pdfCheck = new QCheckBox(tr("添加 PDF 报告"));
    pdfCheck->setEnabled(false);
    pdfCheck->setToolTip(tr("当前引擎构建未编译 PDF 报告 (需要 rsvg+cairo)"));
    grid->addWidget(pdfCheck, 14, 0, 1, 2);
    reportCheck = new QCheckBox(tr("分析报告 (--report)"));
    grid->addWidget(reportCheck, 15, 0, 1, 2);
    noiseProfCheck = new QCheckBox(tr("噪声本底分析 (需 PDF 报告)"));
    grid->addWidget(noiseProfCheck, 16, 0, 1, 2);

    denoiseCombo = new QComboBox;
    // These items carry no data, so a level is known by its position. Off has to stay at index 0,
    // because the handler below takes any index above 0 as denoising on.
    denoiseCombo->addItem(tr("降噪: 关"));
    denoiseCombo->addItem(tr("降噪: 轻 (-12dB 地板, 最保真)"));
    denoiseCombo->addItem(tr("降噪: 标准 (-18dB 地板)"));
    denoiseCombo->addItem(tr("降噪: 强 (感知加权地板, 最深)"));
    grid->addWidget(denoiseCombo, 17, 0, 1, 2);

    keepHarmCheck = new QCheckBox(tr("保留乐器泛音 (降噪时保住泛音与泛音列)"));
    keepHarmCheck->setToolTip(tr("与播放器同一个开关。开: 双层保护 (谱峰 + 基频), 峰与峰之间的嘶声照样降; "
                                 "关 (默认) = 旧行为, 泛音和嘶声一起被削掉。"));
    grid->addWidget(keepHarmCheck, 18, 0, 1, 2);

    const QString reportOnlyTip = tr("只改 PDF 报告, 音频码流不动 (实测: 开不开 dsf 逐字节相同); "
                                     "另在 PDF 旁写一份机器可读的 JSON (轮廓 / 驱动余量 / 文件指纹)");
    peakCheck = new QCheckBox(tr("报告里加峰值 (--peak)"));
    peakCheck->setToolTip(reportOnlyTip);
    grid->addWidget(peakCheck, 19, 0, 1, 2);
    rmsCheck = new QCheckBox(tr("报告里加 RMS (--rms)"));
    rmsCheck->setToolTip(reportOnlyTip);
    grid->addWidget(rmsCheck, 20, 0, 1, 2);
    noDynRangeCheck = new QCheckBox(tr("报告里不要动态范围一节 (--no-dynamic-range)"));
    grid->addWidget(noDynRangeCheck, 21, 0, 1, 2);
    // Row 22 is the first one after the last control and takes all spare height, which keeps the
    // rows above packed at the top.
    grid->setRowStretch(22, 1);

    // Reverse mode decodes DSD to PCM: the encoder's settings and the tags have nothing to do.
    QObject::connect(reverseCheck, &QCheckBox::toggled, this, [this](bool on) {
        // The members are read when the box is toggled, not when the signal is connected, so
        // controls that other page builders create later are included. One that does not exist at
        // that moment is null and is skipped by the loop.
        QWidget* const widgets[] = {osCombo,        tapsSpin,          pcSpin,        scSpin,       dstCheck,
                                    dxdCheck,       dstCompSpin,       highBwCheck,   predistCheck, polyCheck,
                                    modSingleRadio, modMashRadio,      modSosEfRadio, modCifbRadio, modCrfbRadio,
                                    algoCombo,      ftCombo,           windowGroup,   remezGroup,   openclCheck,
                                    pdfCheck,       noiseProfCheck,    peakCheck,     rmsCheck,     artistEdit,
                                    titleEdit,      albumEdit,         genreEdit,     yearEdit,     commentEdit,
                                    trackNumSpin,   metaFromInputCheck};
        for (QWidget* w : widgets)
            if (w)
                w->setEnabled(!on);
        // The loop has just enabled the level box with the rest. Leaving reverse mode with DST
        // unticked must grey it out again, so this has to run after the loop.
        if (!on && dstCompSpin)
            dstCompSpin->setEnabled(dstCheck && dstCheck->isChecked());
    });

    // DST and DXD are two different outputs.
    QObject::connect(dxdCheck, &QCheckBox::toggled, this, [this](bool on) {
        // Only ticking acts on the other box. With DST on, ticking DXD unticks DST, whose own
        // toggled(false) then does nothing, so the two handlers cannot call each other endlessly.
        // Both boxes may be off.
        if (on)
            dstCheck->setChecked(false);
    });
    QObject::connect(dstCheck, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            dxdCheck->setChecked(false);
    });

    QObject::connect(denoiseCombo, &QComboBox::currentIndexChanged, this,
                     [this](int index) { keepHarmCheck->setEnabled(index > 0); });
    // The combo already stands at index 0 and has sent no signal to the handler, so the matching
    // state is set by hand.
    keepHarmCheck->setEnabled(false);

    return page;
}

// Rewrites the rate line from the current rows of both combos. It is called while the page is
// built and on each change of either combo.
void MainWindow::updateDsdRateLabel()
{
    if (!dsdRateLabel)
        return;
    // A missing combo counts as automatic family and multiplier 64, so the method can run before
    // the combos exist.
    const int base = famCombo ? famCombo->currentData().toInt() : 0;
    int multiplier = osCombo ? osCombo->currentData().toInt() : 64;
    // A combo with no current row gives an invalid variant, whose toInt() is 0; the floor of 1
    // then makes the label show the bare base rate instead of zero.
    if (multiplier < 2)
        multiplier = 1;
    if (base != 0) {
        // For 44100 and 64 this is 2822400 Hz, shown as 2.8224 MHz. The family figure uses integer
        // division, so 44100 appears as 44.
        const qint64 hz = qint64(base) * multiplier;
        dsdRateLabel->setText(tr("预计 %1 MHz（DSD%2 · %3k 族）")
                                  .arg(QString::number(double(hz) / 1000000.0, 'f', 4))
                                  .arg(multiplier)
                                  .arg(base / 1000));
    } else {
        // The input's family is not known here, so both results are given: 64 yields 2.8224 and
        // 3.0720 MHz.
        dsdRateLabel->setText(tr("预计 %1 / %2 MHz（44.1k / 48k 源）")
                                  .arg(QString::number(multiplier * 44.1 / 1000.0, 'f', 4),
                                       QString::number(multiplier * 48.0 / 1000.0, 'f', 4)));
    }
}

// Looks the number up in the item data: 256 gives row 2, while a multiplier not in the list, or a
// missing combo, gives -1. Callers should check for that, since setting a combo to index -1 clears
// its selection.
int MainWindow::osIndexForMultiplier(int multiplier) const { return osCombo ? osCombo->findData(multiplier) : -1; }
