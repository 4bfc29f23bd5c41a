// Option page: filter design.
#include "app/mainwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QWidget>

// Lays out the filter choices and their number boxes in titled groups, keeps the inputs in window
// members and returns the page. In several boxes the minimum, 0, stands for a choice left to the
// engine and is shown as text instead of a number. The one signal connected here changes the
// limits and precision of the gain box when its unit changes. The window and Remez groups are
// members because the reverse mode handler of the basic page disables them as a whole.
QWidget* MainWindow::buildFilterPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);

    grid->addWidget(new QLabel(tr("算法:")), 0, 0);
    algoCombo = new QComboBox;
    // The captions are partly translated and carry no data, so only the position identifies an
    // algorithm; inserting or reordering entries changes what a given index means.
    algoCombo->addItem(tr("窗口法 (Window Method)"));
    algoCombo->addItem(QStringLiteral("Remez (Parks-McClellan)"));
    algoCombo->addItem(tr("最小相位 (Min-Phase)"));
    grid->addWidget(algoCombo, 0, 1);

    grid->addWidget(new QLabel(tr("滤波类型:")), 1, 0);
    ftCombo = new QComboBox;
    // These words are not translated, so the current text is the same in every interface language
    // and can serve as a value. The window names below follow the same rule.
    ftCombo->addItems({QStringLiteral("standard"), QStringLiteral("slow"), QStringLiteral("minphase")});
    grid->addWidget(ftCombo, 1, 1);

    predistCheck = new QCheckBox(tr("应用预失真处理"));
    predistCheck->setChecked(true);
    grid->addWidget(predistCheck, 2, 0, 1, 2);

    windowGroup = new QGroupBox(tr("窗口法参数"));
    auto* windowGrid = new QGridLayout(windowGroup);
    windowGrid->addWidget(new QLabel(tr("窗口类型:")), 0, 0);
    winCombo = new QComboBox;
    winCombo->addItems({QStringLiteral("kaiser"), QStringLiteral("blackman"), QStringLiteral("flattop"),
                        QStringLiteral("bartlett"), QStringLiteral("hamming"), QStringLiteral("hanning")});
    windowGrid->addWidget(winCombo, 0, 1);
    windowGrid->addWidget(new QLabel(QStringLiteral("Beta (Kaiser):")), 1, 0);
    betaSpin = new QDoubleSpinBox;
    betaSpin->setRange(0, 100);
    betaSpin->setDecimals(1);
    betaSpin->setSingleStep(0.5);
    betaSpin->setValue(6.0);
    // Shown only at the minimum of 0; raising the lower limit would move this text to another
    // value.
    betaSpin->setSpecialValueText(tr("0=自动"));
    windowGrid->addWidget(betaSpin, 1, 1);
    grid->addWidget(windowGroup, 3, 0, 1, 2);

    remezGroup = new QGroupBox(tr("Remez 算法参数"));
    auto* remezGrid = new QGridLayout(remezGroup);
    remezGrid->addWidget(new QLabel(tr("最大迭代次数:")), 0, 0);
    maxIterSpin = new QSpinBox;
    // Unlike the boxes around it, this one and the grid density have no zero setting: their lower
    // limits are 1 and 16, so a usable number is present at all times.
    maxIterSpin->setRange(1, 1000);
    maxIterSpin->setValue(100);
    remezGrid->addWidget(maxIterSpin, 0, 1);
    remezGrid->addWidget(new QLabel(tr("网格密度:")), 1, 0);
    gridSpin = new QSpinBox;
    gridSpin->setRange(16, 256);
    gridSpin->setValue(32);
    remezGrid->addWidget(gridSpin, 1, 1);
    grid->addWidget(remezGroup, 4, 0, 1, 2);

    auto* stopGroup = new QGroupBox(tr("停止带衰减 (A_stop)"));
    auto* stopGrid = new QGridLayout(stopGroup);
    stopGrid->addWidget(new QLabel(tr("停止带衰减 (dB):")), 0, 0);
    sgaSpin = new QDoubleSpinBox;
    // The range has to be in place before any starting value above 99.99, the default maximum of a
    // QDoubleSpinBox, could be accepted.
    sgaSpin->setRange(0, 300);
    sgaSpin->setDecimals(1);
    sgaSpin->setSingleStep(5);
    sgaSpin->setValue(0);
    sgaSpin->setSpecialValueText(tr("0=不发"));
    sgaSpin->setToolTip(tr("发送 --stopgain-alpha (dB): 窗口法 (Kaiser/taps 估算) 与 Remez 模式 (权重与 taps 估算) "
                           "共用; 权重上限 180 dB。\n0 = 不发: 引擎按采样率/位深自己选。"));
    stopGrid->addWidget(sgaSpin, 0, 1);
    grid->addWidget(stopGroup, 5, 0, 1, 2);

    auto* transitionGroup = new QGroupBox(tr("过渡带 (截止频率)"));
    auto* transitionGrid = new QGridLayout(transitionGroup);
    transitionGrid->addWidget(new QLabel(tr("通带截止 (Hz):")), 0, 0);
    // Both edges use 0 for automatic, so comparing them makes sense only when neither is 0: a
    // passband of 20000 with a stopband of 0 is not a reversed pair.
    pcSpin = new QSpinBox;
    pcSpin->setRange(0, 2000000);
    pcSpin->setSingleStep(100);
    pcSpin->setValue(0);
    pcSpin->setSpecialValueText(tr("0=自动"));
    pcSpin->setToolTip(tr("发送 --passband-cutoff (Hz): 通带上沿。0 = 自动 (窗口法: 22050 Hz)。"
                          "过渡带越窄需要的 taps 越多; 不够时引擎会如实报告。"));
    transitionGrid->addWidget(pcSpin, 0, 1);
    transitionGrid->addWidget(new QLabel(tr("阻带截止 (Hz):")), 1, 0);
    scSpin = new QSpinBox;
    scSpin->setRange(0, 2000000);
    scSpin->setSingleStep(100);
    scSpin->setValue(0);
    scSpin->setSpecialValueText(tr("0=自动"));
    scSpin->setToolTip(tr("发送 --stopband-cutoff (Hz): 阻带下沿 (必须高于通带截止)。"
                          "0 = 自动 (窗口法: 通带+100 Hz; Remez: 通带+4096 Hz)。"));
    transitionGrid->addWidget(scSpin, 1, 1);
    grid->addWidget(transitionGroup, 6, 0, 1, 2);

    auto* gainGroup = new QGroupBox(tr("增益 (ABS)"));
    auto* gainGrid = new QGridLayout(gainGroup);
    gainGrid->addWidget(new QLabel(tr("绝对值增益:")), 0, 0);
    absSpin = new QDoubleSpinBox;
    // Range and decimals here equal the index 0 branch of the unit handler below. The combo starts
    // at index 0 without calling that handler, so the two places must be kept the same.
    absSpin->setRange(0, 20);
    absSpin->setDecimals(3);
    absSpin->setSingleStep(0.1);
    absSpin->setValue(0);
    absSpin->setSpecialValueText(tr("0=自动"));
    // The quoted log message stays outside tr(), so the tooltip shows the same words in every
    // language and they can be looked up in the log.
    absSpin->setToolTip(tr("输入绝对增益: 乘在整条 DSD 链上。0 = 自动 (−5.585 dB: 把 PCM 0 dBFS 校准到 SACD 0 dB "
                           "参考 = 一半调制深度)。推到 −5.5 dB 以上先碰到链首的限幅器 (上限 0.58 = −4.73 dBFS, "
                           "11 阶调制器的线性极限), 日志会打印 ") +
                        QStringLiteral("\"Input limiting engaged\"") +
                        tr("; 再往上就进入调制器的饱和区 (谐波崩塌 / 底噪抬升)。"
                           "右边的单位: x = 发送 --abs, dB = 发送 --absdb。"));
    gainGrid->addWidget(absSpin, 0, 1);
    absUnitCombo = new QComboBox;
    absUnitCombo->addItems({QStringLiteral("x"), QStringLiteral("dB")});
    absUnitCombo->setToolTip(tr("单位: x = 线性倍数 (--abs), dB = 分贝 (--absdb)。"));
    gainGrid->addWidget(absUnitCombo, 0, 2);
    grid->addWidget(gainGroup, 7, 0, 1, 2);
    grid->setRowStretch(8, 1);

    // A linear factor cannot be negative; decibels can. The spin box clamps on its own.
    QObject::connect(absUnitCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The number is kept, not converted: 2.000 as a factor becomes 2.00 dB. Going back from
        // -12.50 dB, the new lower limit moves it to 0.
        if (index == 0) {
            absSpin->setRange(0, 20);
            absSpin->setDecimals(3);
        } else {
            absSpin->setRange(-60, 20);
            // Fewer decimals round the value that is already there, so 1.234 becomes 1.23 and
            // returns as 1.230.
            absSpin->setDecimals(2);
        }
    });

    return page;
}
