// Option page: recording and monitoring.
#include "app/mainwindow.h"
#include "app/page_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>

// Builds the recording and monitoring page as one long grid: input device and format, DSD output,
// effects, backing track, monitor output, then the start and stop buttons. The controls live in
// window members, and two local lambdas place the repeated caption and field pairs. Device combos
// are created empty and accept typed names. Three signals are connected at the end: the probe
// button starts the support check, the exclusive switch refills the device list, and direct DSD
// takes over the sample rate.
QWidget* MainWindow::buildRecordingPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    // Captures the grid pointer by value and puts the caption in column 0 and the field in column
    // 1. Row numbers are passed by hand, so inserting a field means renumbering the rows after it,
    // or two widgets will overlap in one cell.
    auto labelled = [grid](int row, const QString& label, QWidget* field) {
        grid->addWidget(new QLabel(label), row, 0);
        grid->addWidget(field, row, 1);
    };

    auto* probeRow = new QHBoxLayout;
    recBackendLabel = new QLabel(tr("录音后端: 未检测"));
    recBackendLabel->setWordWrap(true);
    recProbeBtn = new QPushButton(tr("检测录音支持 / 列出输入设备"));
    recProbeBtn->setToolTip(tr("在库内列出可用输入/输出设备(不启动外部程序), 并判断本构建有没有录音后端"));
    probeRow->addWidget(recBackendLabel, 1);
    probeRow->addWidget(recProbeBtn);
    grid->addLayout(probeRow, 0, 0, 1, 2);

    recDevCombo = new QComboBox;
    recDevCombo->setEditable(true);
    // A typed device name stays in the edit field only. With the default policy, pressing Enter
    // would add it to the list as if it had been found by enumeration.
    recDevCombo->setInsertPolicy(QComboBox::NoInsert);
    // An editable combo is needed first: lineEdit() returns null until setEditable(true) has been
    // called.
    recDevCombo->lineEdit()->setPlaceholderText(QStringLiteral("default"));
    recDevCombo->setToolTip(tr("采集设备(留空=default)。别选系统输出环回/立体声混音 —— 那里没有人声"));
    labelled(1, tr("录音设备 (空=默认):"), recDevCombo);

    recBackendNoteLabel = new QLabel(tr("录音后端: WASAPI —— 默认共享；勾选「直通模式」= PCM 独占；"
                                        "DSD 直录 = DoP 独占（设备须支持）"));
    recBackendNoteLabel->setWordWrap(true);
    grid->addWidget(recBackendNoteLabel, 2, 0, 1, 2);

    recChSpin = makeSpin(0, 8, 1, 2);
    labelled(3, tr("声道数 (0=自动):"), recChSpin);
    recGainSpin = makeDoubleSpin(-24, 24, 1, 1, 0);
    recGainSpin->setToolTip(tr("软件增益, 监听与录音都吃。设备没有硬件旋钮就用它(推高会抬底噪)"));
    labelled(4, tr("麦克风输入增益 (dB):"), recGainSpin);
    recRateSpin = makeSpin(0, 384000, 1000, 0);
    labelled(5, tr("采样率 Hz (0=自动):"), recRateSpin);
    recDurSpin = makeSpin(0, 86400, 1, 0);
    labelled(6, tr("时长秒 (0=手动):"), recDurSpin);
    recHeadSpin = makeDoubleSpin(0, 24, 1, 0.5, 3.0);
    labelled(7, tr("头空间 dB:"), recHeadSpin);
    recBufSpin = makeSpin(64, 8192, 64, 512);
    labelled(8, tr("缓冲帧:"), recBufSpin);

    recExclCheck = new QCheckBox(tr("直通模式 (--record-exclusive)"));
    recExclCheck->setToolTip(tr("独占采集: 绕过系统混音, 位完美; 设备不支持独占时引擎会如实失败"));
    grid->addWidget(recExclCheck, 9, 0, 1, 2);

    recDsdCheck = new QCheckBox(tr("DSD 直录 (否则 PCM2PDM)"));
    grid->addWidget(recDsdCheck, 10, 0);
    recDsdModeCombo = new QComboBox;
    recDsdModeCombo->addItems({QStringLiteral("dop"), QStringLiteral("native")});
    grid->addWidget(recDsdModeCombo, 10, 1);

    recDsdRateCombo = new QComboBox;
    // The data is the bit rate in Hz for the 44.1 kHz family: 64 × 44100 = 2822400. By the rule in
    // the tooltip, direct recording at this rate needs a carrier of 2822400 / 16 = 176400 Hz with
    // DoP, or 2822400 / 32 = 88200 Hz with native.
    recDsdRateCombo->addItem(QStringLiteral("DSD64 (2.8224 MHz)"), 2822400);
    recDsdRateCombo->addItem(QStringLiteral("DSD128 (5.6448 MHz)"), 5644800);
    recDsdRateCombo->addItem(QStringLiteral("DSD256 (11.2896 MHz)"), 11289600);
    recDsdRateCombo->addItem(QStringLiteral("DSD512 (22.5792 MHz)"), 22579200);
    recDsdRateCombo->setCurrentIndex(0);
    recDsdRateCombo->setToolTip(tr("PCM2PDM 录音: 按这个倍数调制 (64/128/256/512)。DSD 直录: 采集载波率由它推出 "
                                   "(DoP = DSD/16, Native = DSD/32); 太高时设备会拒绝, 引擎把原因写进日志。"
                                   "48k 族的输入按同样的倍数得到 3.072 MHz 系列。"));
    labelled(11, tr("DSD 输出率:"), recDsdRateCombo);

    recFxCheck = new QCheckBox(tr("启用效果 (降噪→EQ→宽度→混响)"));
    recFxCheck->setToolTip(tr("顺序由引擎固定: 降噪 → EQ → 宽度 → 混响; 全关时与不启用逐字节相同"));
    labelled(12, tr("录音效果:"), recFxCheck);

    recDenoiseCombo = new QComboBox;
    // The levels stand in the same order as in the denoise combo of the basic page, off first.
    // They carry no data, so here too the index is what tells them apart.
    recDenoiseCombo->addItem(tr("关"));
    recDenoiseCombo->addItem(tr("轻 (-12dB 地板, 最保真)"));
    recDenoiseCombo->addItem(tr("标准 (-18dB 地板)"));
    recDenoiseCombo->addItem(tr("强 (感知加权, 最深)"));
    recDenoiseCombo->setToolTip(tr("流式降噪: 开头 1.5 s 学噪声, 之后冻结(学噪期先不降噪)"));
    labelled(13, tr("降噪:"), recDenoiseCombo);

    recEqCheck = new QCheckBox(tr("应用「均衡器」页的频段"));
    recEqCheck->setToolTip(tr("直接把均衡器页当前的频段表传给录音链(与转换同一套段表)"));
    grid->addWidget(recEqCheck, 14, 0, 1, 2);

    recWidthSpin = makeDoubleSpin(0, 2, 2, 0.05, 1.0);
    labelled(15, tr("宽度 (1.00=原样):"), recWidthSpin);

    recReverbCheck = new QCheckBox(tr("混响"));
    grid->addWidget(recReverbCheck, 16, 0, 1, 2);

    auto* reverbGrid = new QGridLayout;
    reverbGrid->setContentsMargins(0, 0, 0, 0);
    reverbGrid->setHorizontalSpacing(10);
    reverbGrid->setVerticalSpacing(2);
    reverbGrid->setColumnMinimumWidth(0, 100);
    // The reverb cells use columns 0 to 2; the empty column 3 takes the spare width, so the cells
    // stay together at the left.
    reverbGrid->setColumnStretch(3, 1);
    // Creates one reverb control and stores it through the reference, so the window member itself
    // is set. Cells run three to a line, and each line takes two grid rows, caption above box.
    // Index 5 gives row 2 × (5 / 3) = 2 and column 2, with the box in row 3; index 6 starts the
    // next line at row 4, column 0.
    auto addRecReverbCell = [reverbGrid](int index, QDoubleSpinBox*& member, double minimum, double maximum,
                                         double value, const QString& label, const QString& toolTip) {
        const int row = 2 * (index / 3);
        const int column = index % 3;
        auto* caption = new QLabel(label);
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        reverbGrid->addWidget(caption, row, column, Qt::AlignLeft);
        member = new QDoubleSpinBox;
        member->setDecimals(1);
        // The limits are set before the value because setValue clamps to the range in force at
        // that moment.
        member->setRange(minimum, maximum);
        member->setValue(value);
        member->setToolTip(toolTip);
        member->setFixedWidth(88);
        reverbGrid->addWidget(member, row + 1, column, Qt::AlignLeft);
    };
    // The indices must be distinct, since each one is a position in the grid. The wet level is the
    // one control here that goes to 200, with 100 as its nominal point.
    addRecReverbCell(0, recRvWetSpin, 0, 200, 100, tr("潮湿"), tr("湿声电平 0..200; 100 = 标称, 还能往上推"));
    addRecReverbCell(1, recRvFilterSpin, 0, 100, 50, tr("过滤"), tr("混响回路的一阶低通 = 高频衰减(阻尼) 0..100"));
    addRecReverbCell(2, recRvFadeSpin, 0, 100, 0, tr("淡入淡出"), tr("湿声进入/离开的过渡 0..100 (映射 0..2000 ms)"));
    addRecReverbCell(3, recRvPreSpin, 0, 100, 0, tr("预延时"), tr("干声先走多久再进混响 0..100 (映射 0..120 ms)"));
    addRecReverbCell(4, recRvPremixSpin, 0, 100, 50, tr("预延时混合"),
                     tr("进混响的输入里预延时那份的占比 0..100 (50 = 一半, 100 = 纯预延时)"));
    addRecReverbCell(5, recRvSizeSpin, 0, 100, 50, tr("大小"), tr("房间大小/反馈量 0..100"));
    addRecReverbCell(6, recRvMixSpin, 0, 100, 25, tr("混合比"), tr("干湿比 0..100 (0 = 全干 = 原样)"));
    grid->addLayout(reverbGrid, 17, 1);

    auto* backingRow = new QHBoxLayout;
    recBackingEdit = new QLineEdit;
    recBackingEdit->setPlaceholderText(tr("WAV 文件; 播放给监听, 默认不进录音"));
    recBackingBrowseBtn = new QPushButton(tr("选择…"));
    backingRow->addWidget(recBackingEdit, 1);
    backingRow->addWidget(recBackingBrowseBtn);
    grid->addWidget(new QLabel(tr("伴奏 (只听不录):")), 18, 0);
    grid->addLayout(backingRow, 18, 1);

    recBackingGain = makeDoubleSpin(-40, 12, 1, 1, 0);
    labelled(19, tr("伴奏电平 dB:"), recBackingGain);

    recBackingIntoRec = new QCheckBox(tr("伴奏也进录音"));
    recBackingIntoRec->setChecked(true);
    recBackingIntoRec->setToolTip(tr("勾选(默认): 录音里有人声+伴奏; 取消: 录音里只有人声, 伴奏仅监听。"
                                     "伴奏进录音后无法事后分离"));
    grid->addWidget(recBackingIntoRec, 20, 0, 1, 2);

    recMonitorCheck = new QCheckBox(tr("监听输入"));
    // Row 21 is left empty, as is row 28 further down; a grid row without content takes no height,
    // so only the order of the numbers matters.
    grid->addWidget(recMonitorCheck, 22, 0, 1, 2);

    monVolSpin = makeDoubleSpin(-60, 12, 1, 1, 0);
    monVolSpin->setMaximumWidth(120);
    monVolSpin->setToolTip(tr("只改**监听**这一路的音量, 录音文件不受影响; 运行中拖动立刻生效"));
    labelled(23, tr("监听音量 (dB):"), monVolSpin);

    monLatSpin = makeSpin(0, 500, 5, 0);
    monLatSpin->setMaximumWidth(120);
    monLatSpin->setToolTip(tr("监听输出缓冲。0 = 自动 (经系统混音约 20 ms / 独占 120 ms)。\n"
                              "要低延迟, 就和录音缓冲一起调小 (例如 128 / 10 ms ⇒ 总共约 30 ms);\n"
                              "开降噪时再加一个 FFT 块 (44.1k 下约 46 ms)。\n"
                              "缓冲太小会让 USB DAC 间歇地喷白噪声。"));
    labelled(24, tr("监听缓冲 ms (0=自动):"), monLatSpin);

    auto* monDevRow = new QHBoxLayout;
    recMonDevCombo = new QComboBox;
    // Names can be typed before any list has been fetched. As with the input device, they are not
    // added to the items.
    recMonDevCombo->setEditable(true);
    recMonDevCombo->setInsertPolicy(QComboBox::NoInsert);
    recMonDevCombo->setToolTip(tr("点 \"刷新\" 从引擎拉取输出设备列表; 也可以手动输入设备名 (引擎按名字精确匹配)"));
    monTestBtn = new QPushButton(tr("检测"));
    monTestBtn->setToolTip(tr("检测: 只放 1 秒 1 kHz, 用来确认这台监听设备能不能出声(不是听音乐)"));
    monToggleBtn = new QPushButton(tr("监听"));
    // A checkable button keeps its pressed state, so it can show whether monitoring is on. A click
    // flips that state before clicked is sent, so a handler sees the new one.
    monToggleBtn->setCheckable(true);
    monToggleBtn->setChecked(false);
    monToggleBtn->setToolTip(tr("不录音, 只把麦克风+伴奏送到监听设备(排练/试音/测麦克风通不通)"));
    devRefreshBtn = new QPushButton(tr("刷新"));
    devRefreshBtn->setToolTip(tr("重新枚举音频设备 (调引擎 list-devices)"));
    monDevRow->addWidget(recMonDevCombo, 1);
    monDevRow->addWidget(monTestBtn);
    monDevRow->addWidget(monToggleBtn);
    monDevRow->addWidget(devRefreshBtn);
    grid->addWidget(new QLabel(tr("监听输出设备:")), 25, 0);
    grid->addLayout(monDevRow, 25, 1);

    monBackendNoteLabel = new QLabel(tr("监听后端: WASAPI 共享 (系统混音) 或 ASIO (低延迟, 需要装好 ASIO 驱动)。"
                                        "录音本身仍走 WASAPI; ASIO 只用于**监听输出** "
                                        "(多数 DAC 的 ASIO 驱动只提供输出)。"));
    monBackendNoteLabel->setWordWrap(true);
    grid->addWidget(monBackendNoteLabel, 26, 0, 1, 2);

    auto* backendRow = new QHBoxLayout;
    monBackendCombo = new QComboBox;
    // The backend is told by the item data, not by the caption, which changes with the language.
    monBackendCombo->addItem(tr("WASAPI 共享（默认，系统混音）"), QString());
    monBackendCombo->addItem(tr("ASIO（低延迟，需 ASIO 驱动）"), QStringLiteral("asio"));
    monBackendCombo->setToolTip(
        tr("ASIO 只切换**监听输出**这一侧; 录音仍走 WASAPI。\n"
           "选 ASIO 时由引擎打开驱动; 打不开就退回 WASAPI 并在日志里说明原因 —— 绝不悄无声息。"));
    monAsioDriver = new QLineEdit;
    monAsioDriver->setPlaceholderText(tr("留空 = 第一个可用的 ASIO 驱动（见 --list-devices）"));
    backendRow->addWidget(new QLabel(tr("监听后端:")));
    backendRow->addWidget(monBackendCombo, 1);
    backendRow->addWidget(new QLabel(tr("ASIO 驱动:")));
    backendRow->addWidget(monAsioDriver, 2);
    grid->addLayout(backendRow, 27, 0, 1, 2);

    recPdfCheck = new QCheckBox(tr("添加 PDF 报告"));
    grid->addWidget(recPdfCheck, 29, 0, 1, 2);

    auto* startRow = new QHBoxLayout;
    recStartBtn = new QPushButton(tr("开始录音"));
    recStopBtn = new QPushButton(tr("停止录音"));
    // No recording runs when the page is created, so there is nothing to stop.
    recStopBtn->setEnabled(false);
    startRow->addWidget(recStartBtn);
    startRow->addWidget(recStopBtn);
    startRow->addStretch(1);
    grid->addLayout(startRow, 30, 0, 1, 2);

    auto* note = new QLabel(tr("录音输出 = 上方「输出文件」(必须 .dsf); 停止时进程内发 stop、子进程发 'q' 优雅收尾"));
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: palette(mid); font-size: 10px;"));
    grid->addWidget(note, 31, 0, 1, 2);
    // The row after the last note takes the spare height and keeps the form at the top.
    grid->setRowStretch(32, 1);

    // A click while a probe is in flight is dropped by the probe itself.
    QObject::connect(recProbeBtn, &QPushButton::clicked, this, [this] {
        // The flag is read at click time, so capture must exist by then but is not needed while
        // the page is being built. Once the flag is set, a click does nothing until it is cleared
        // again.
        if (!capture->probeStarted)
            probeRecordingSupport();
    });
    // toggled is also sent when code changes the box, for example while restoring a saved state,
    // so the device list is refilled then too. Setting it to the state it already has sends
    // nothing.
    QObject::connect(recExclCheck, &QCheckBox::toggled, this,
                     [this](bool exclusive) { refillRecordDevices(exclusive); });
    // The DSD direct rule (second on recDsdCheck) and the
    // live effect and mix lines are connected here with the recording code.
    QObject::connect(recDsdCheck, &QCheckBox::toggled, this, [this](bool on) {
        // In direct mode the rate follows from the DSD rate combo, so the box is greyed out, but
        // its number is kept and is there again when the mode is turned off. Both start in
        // agreement: the switch is off and the box enabled.
        recRateSpin->setEnabled(!on);
        // The explanation is shown only while the box is disabled; the empty string removes the
        // tooltip again.
        recRateSpin->setToolTip(on ? tr("DSD 直录: 采样率由上面的「DSD 输出率」决定(设备给的是载波帧)") : QString());
    });

    return page;
}
