// Option page: space and tone.
#include "app/mainwindow.h"
#include "app/page_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

// Builds the page from top to bottom in one vertical layout and stores the input widgets in
// MainWindow fields, which is how they stay reachable after the return. HRTF, surround, reverb and
// DSRE each pair a check box with a group of settings that starts disabled; the tone group has no
// check box and starts enabled, with its values at 0. No signal is connected here, so the function
// fixes just the starting state.
QWidget* MainWindow::buildSpatialPage()
{
    // The page has no parent, so the caller has to place or delete it. Most widgets below are
    // created without a parent too: adding them to a layout installed on the page or on a group
    // hands them over, and destroying the page destroys them.
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);

    hrtfCheck = new QCheckBox(tr("启用 HRTF 空间音频 (--hrtf)"));
    // The engine's message is joined on outside tr(), so a translated tooltip still quotes it
    // exactly.
    hrtfCheck->setToolTip(tr("实测: 三种模式各自产生不同的输出; 省略模式词或传数字 → 引擎 rc=255\n") +
                          QStringLiteral("\"Error: --hrtf needs mono, ms, or stereo\"") + tr(" (模式词区分大小写)。"));
    v->addWidget(hrtfCheck);

    hrtfGroup = new QGroupBox(tr("HRTF 空间音频"));
    auto* hrtfGrid = new QGridLayout(hrtfGroup);
    hrtfGrid->addWidget(new QLabel(tr("模式:")), 0, 0);
    hrtfModeCombo = new QComboBox;
    // These are the engine's own mode words, which are case sensitive, so they are not passed
    // through tr().
    hrtfModeCombo->addItems({QStringLiteral("mono"), QStringLiteral("ms"), QStringLiteral("stereo")});
    // Row 1 is "ms". The items must already be there, since an empty combo has no row 1 to select.
    hrtfModeCombo->setCurrentIndex(1);
    hrtfModeCombo->setToolTip(tr("mono = 单声道→双耳 (正前方 HRIR)\n"
                                 "ms   = M/S + HRTF (中→前方, 侧→扩散)\n"
                                 "stereo = 独立立体声 + 空间扩展"));
    hrtfGrid->addWidget(hrtfModeCombo, 0, 1);
    hrtfGrid->addWidget(new QLabel(tr("干湿比 (dry/wet):")), 1, 0);
    // The arguments are minimum, maximum, decimals, step and value: 0 to 1 in steps of 0.05,
    // starting at 1.0. Two decimals are needed because the spin box rounds to its decimals, and
    // one decimal could not hold 0.05.
    hrtfMixSpin = makeDoubleSpin(0, 1, 2, 0.05, 1.0);
    hrtfMixSpin->setToolTip(tr("--hrtf-mix [0,1]: 实测 0.4 与默认 1.0 不同。"));
    hrtfGrid->addWidget(hrtfMixSpin, 1, 1);
    hrtfGrid->addWidget(new QLabel(tr("侧向扩散比:")), 2, 0);
    hrtfSideMixSpin = makeDoubleSpin(0, 1, 2, 0.05, 1.0);
    hrtfSideMixSpin->setToolTip(tr("--hrtf-side-mix [0,1]: 实测 0.3 与默认不同。"));
    hrtfGrid->addWidget(hrtfSideMixSpin, 2, 1);
    hrtfGrid->addWidget(new QLabel(tr("深度 (+1前 / 0耳位 / -1后):")), 3, 0);
    // Unlike the two mixes above, the range is signed; the starting value 1.0 is the "front" end
    // of the scale given in the label.
    hrtfDepthSpin = makeDoubleSpin(-1, 1, 2, 0.1, 1.0);
    hrtfDepthSpin->setToolTip(tr("--hrtf-depth [-1,1]: 实测在 mono/ms 下会改变输出;\n"
                                 "stereo 模式下测不出差别 (那里请改用模式/扩散)。"));
    hrtfGrid->addWidget(hrtfDepthSpin, 3, 1);
    auto* hrtfNote = new QLabel(tr("注: 没有提供自定义 .sofa HRIR (--hrtf-load) —— Windows 构建没有 libmysofa\n"
                                   "(0 个符号), 选了也不起作用; 一套一致的说法胜过两套不同的。"));
    hrtfNote->setWordWrap(true);
    hrtfGrid->addWidget(hrtfNote, 4, 0, 1, 2);
    // A new check box is unticked, so the group starts disabled to agree with hrtfCheck.
    hrtfGroup->setEnabled(false);
    v->addWidget(hrtfGroup);

    surroundCheck = new QCheckBox(tr("启用环绕 (--surround)"));
    surroundCheck->setToolTip(tr("注意: 需要配套的引擎版本才生效 —— 旧引擎里整个 --surround 选项是死的\n"
                                 "(输出与基线逐字节相同); 配套的引擎修复在同一批提交里。"));
    v->addWidget(surroundCheck);

    surroundGroup = new QGroupBox(tr("环绕"));
    auto* surroundGrid = new QGridLayout(surroundGroup);
    surroundGrid->addWidget(new QLabel(tr("延迟 (ms):")), 0, 0);
    surroundDelaySpin = makeSpin(0, 500, 1, 15);
    surroundDelaySpin->setToolTip(tr("--surround 的第一个参数 delayMs (帮助里的例子用 15)。"));
    surroundGrid->addWidget(surroundDelaySpin, 0, 1);
    surroundGrid->addWidget(new QLabel(tr("混合 (%):")), 1, 0);
    surroundMixSpin = makeSpin(0, 100, 1, 80);
    surroundGrid->addWidget(surroundMixSpin, 1, 1);
    surroundSideCheck = new QCheckBox(tr("侧向 (side)"));
    surroundSideCheck->setChecked(true);
    surroundGrid->addWidget(surroundSideCheck, 2, 0, 1, 2);
    surroundGrid->addWidget(new QLabel(tr("平衡 (-100~100, 0=不发):")), 3, 0);
    // 0 doubles as "do not send the parameter", so the starting value leaves the balance off the
    // command line.
    surroundBalSpin = makeSpin(-100, 100, 1, 0);
    surroundBalSpin->setToolTip(tr("0 = 不发送这个参数。\n"
                                   "引擎那边它是**可选的位置参数**, 会吞掉紧跟其后的第一个非选项词 ——\n"
                                   "本界面把整组参数放在输出文件之后发送, 所以是安全的。"));
    surroundGrid->addWidget(surroundBalSpin, 3, 1);
    // Disabling a group leaves the values inside it alone, so 15 ms, 80 % and the ticked side box
    // are already in place when the group is enabled.
    surroundGroup->setEnabled(false);
    v->addWidget(surroundGroup);

    toneGroup = new QGroupBox(tr("音调 (shelving)"));
    auto* toneGrid = new QGridLayout(toneGroup);
    toneGrid->addWidget(new QLabel(tr("低音 (dB):")), 0, 0);
    bassSpin = makeDoubleSpin(-24, 24, 1, 0.5, 0);
    bassSpin->setToolTip(tr("--bass: 实测 +6 / -6 确实改变输出; 0 与基线逐字节相同。\n"
                            "引擎帮助写的是 -24 ~ +24 dB。"));
    toneGrid->addWidget(bassSpin, 0, 1);
    toneGrid->addWidget(new QLabel(tr("高音 (dB):")), 1, 0);
    trebleSpin = makeDoubleSpin(-24, 24, 1, 0.5, 0);
    trebleSpin->setToolTip(tr("--treble: 实测 +6 确实改变输出 (0 = 不发这个参数)。"));
    toneGrid->addWidget(trebleSpin, 1, 1);
    toneGrid->addWidget(new QLabel(tr("EQ 前置衰减 (dB):")), 2, 0);
    // The maximum is 0, so the field can attenuate but never boost; it starts at that upper end,
    // which means no cut.
    eqPrecutSpin = makeDoubleSpin(-24, 0, 1, 0.5, 0);
    eqPrecutSpin->setToolTip(tr("--eq-precut: 实测**单独使用时不起作用** (与基线逐字节相同);\n"
                                "只有均衡器开着时才生效 ⇒ 本界面只在勾选 EQ 时才发送它。"));
    toneGrid->addWidget(eqPrecutSpin, 2, 1);
    v->addWidget(toneGroup);

    trimTailCheck = new QCheckBox(tr("丢掉 DSD 尾部填充 (--trim-tail-padding)"));
    trimTailCheck->setToolTip(
        tr("SACD 抽取工具按整块写入并把它们计进 sampleCount, 所以文件结尾常有几百字节全是 0x00/0xFF\n"
           "不处理的话, 这段填充会在输出末尾留下约 0.6 ms 的直流台阶 (有实测样例为证)\n"
           "开启后, 播放前先预扫最后一个 DSD 块, 这一段 (连同滤波器的前导瞬态) 不输出。\n"
           "默认关: 它会让输出短几十到几百帧。只对 PDM2PCM 逆向解码有意义。"));
    v->addWidget(trimTailCheck);

    headroomCheck = new QCheckBox(tr("头空间: 解码后不硬削 (--headroom)"));
    headroomCheck->setToolTip(tr("解码增益之后样本不再被钳在 ±1.0; 只留一道 ±4.0 的护栏, 过冲留在浮点输出里\n"
                                 "交给下游的真峰值限幅器 (−1.00 dBTP)。\n"
                                 "整数容器 (WAV 16/24/32) 仍在满幅处钳位, 整数不会溢出。\n"
                                 "默认关: 不勾选时命令行与以前的构建逐字节相同。只对 PDM2PCM 逆向解码有意义。"));
    v->addWidget(headroomCheck);

    reverbCheck = new QCheckBox(tr("启用混响 (--reverb)"));
    reverbCheck->setToolTip(tr("PCM2DSD 转换和 PDM2PCM 逆向解码都适用; 七个旋钮与录音机/播放器一致。\n"
                               "关, 或混合比为 0 ⇒ 不发送任何参数, 输出与不带混响播放逐字节相同。\n"
                               "DSD 直通/原生输出从不经过 PCM 效果链 —— 这里只影响 PCM 域。"));
    v->addWidget(reverbCheck);

    reverbGroup = new QGroupBox(tr("混响 (七件)"));
    auto* reverbGrid = new QGridLayout(reverbGroup);
    // Creates one label and spin box row. `member` is a reference to the pointer, so the
    // assignment inside fills the MainWindow field named in the call; a plain pointer parameter
    // would leave that field unset. Note the order of the last two arguments: value, then step,
    // the reverse of makeDoubleSpin. Both are doubles, so the compiler does not notice a swap.
    auto addConvReverbRow = [&](int row, const QString& label, QDoubleSpinBox*& member, double minimum, double maximum,
                                double value, double step) {
        reverbGrid->addWidget(new QLabel(label, reverbGroup), row, 0);
        member = new QDoubleSpinBox(reverbGroup);
        // Must come before setValue: a new QDoubleSpinBox ends at 99.99, and the wet value of 100
        // would be cut to fit.
        member->setRange(minimum, maximum);
        // The fields are double spin boxes but show and hold whole numbers.
        member->setDecimals(0);
        member->setSingleStep(step);
        member->setValue(value);
        reverbGrid->addWidget(member, row, 1);
    };
    // Reads as row 0, range 0 to 200, starting at 100 and moving by 5. It is the one knob here
    // whose range goes beyond 100.
    addConvReverbRow(0, tr("潮湿 (0-200, 100=标称):"), convRvWetSpin, 0, 200, 100, 5);
    addConvReverbRow(1, tr("过滤 (0-100, 高频衰减):"), convRvFilterSpin, 0, 100, 50, 5);
    addConvReverbRow(2, tr("淡入淡出 (0-100):"), convRvFadeSpin, 0, 100, 0, 5);
    addConvReverbRow(3, tr("预延时 (0-100):"), convRvPreSpin, 0, 100, 0, 5);
    addConvReverbRow(4, tr("预延时混合 (0-100):"), convRvPremixSpin, 0, 100, 50, 5);
    addConvReverbRow(5, tr("大小 (0-100):"), convRvSizeSpin, 0, 100, 50, 5);
    // Starts at 25 rather than 0, because a mix of 0 sends no reverb parameters even with the box
    // ticked.
    addConvReverbRow(6, tr("混合比 (0-100, 0=全干):"), convRvMixSpin, 0, 100, 25, 5);
    reverbGroup->setEnabled(false);
    v->addWidget(reverbGroup);

    dsreCheck = new QCheckBox(tr("启用 DSRE 数字频谱共振增强 (--dsre)"));
    v->addWidget(dsreCheck);
    dsreGroup = new QGroupBox(QStringLiteral("DSRE"));
    auto* dsreGrid = new QGridLayout(dsreGroup);
    dsreGrid->addWidget(new QLabel(tr("干湿比 (0=dry, 1=全效果):")), 0, 0);
    dsreMixSpin = makeDoubleSpin(0, 1, 2, 0.05, 0.35);
    dsreMixSpin->setToolTip(tr("--dsre [mix]: 实测 --dsre 0.3 与 --dsre-mix 0.3 结果相同\n"
                               "(在引擎里走同一个分支), 且与关闭 DSRE 不同。"));
    dsreGrid->addWidget(dsreMixSpin, 0, 1);
    dsreGroup->setEnabled(false);
    v->addWidget(dsreGroup);
    // The stretch takes the spare height, which keeps the groups together at the top of a tall
    // window.
    v->addStretch(1);
    return page;
}
