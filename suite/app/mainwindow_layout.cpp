// The window's widget tree: queue panel and option tabs side by side, the run bar, the log pane.
#include "app/documents.h"
#include "app/mainwindow.h"
#include "flow_layout.h"
#include "queue/file_list_widget.h"
#include "seams/dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

// Creates the main window's widgets, nests them in layouts and computes the first split between
// queue and options. buildUi drives the construction: it calls the builders, joins their results
// under one central widget, sizes the splitter and then wires the queue's list. Two environment
// hooks run at fixed points in between, because each can only select among the tabs that exist
// when it is called. The remaining methods serve the finished window: the first visit of the
// recording page, the choice of a decoder library and a dump of widget positions to stderr.
QScrollArea* wrapInScrollArea(QWidget* page)
{
    auto* area = new QScrollArea;
    // The page is stretched to fill the area; scroll bars appear once the area is smaller than the
    // page's minimum size.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    // The area owns the page from here on, so deleting the area deletes the page too.
    area->setWidget(page);
    return area;
}

// The order of calls matters. The queue panel comes first because it creates fileList and
// removeBtn, which the connections at the end use, and applyInitialSplit comes after the last tab
// and after setCentralWidget because it measures the finished pages and panel.
void MainWindow::buildUi()
{
    queuePanel = buildQueuePanel();

    optionTabs = new QTabWidget;
    optionTabs->addTab(wrapInScrollArea(buildBasicPage()), tr("基本参数"));
    optionTabs->addTab(wrapInScrollArea(buildFilterPage()), tr("滤波"));
    optionTabs->addTab(wrapInScrollArea(buildEqualizerPage()), tr("均衡器"));
    optionTabs->addTab(wrapInScrollArea(buildSpatialPage()), tr("空间与音调"));
    optionTabs->addTab(wrapInScrollArea(buildChannelsPage()), tr("声道"));
    optionTabs->addTab(wrapInScrollArea(buildPlaybackPage()), tr("播放"));
    optionTabs->addTab(wrapInScrollArea(buildAdvancedPage()), tr("高级"));
    // Runs while only pages 0 to 6 exist, so it cannot pick the recording page.
    applyGuiTabHook();
    // The tab widget holds the scroll area and not the page inside it, so the area is the pointer
    // that onOptionPageChanged can compare with optionTabs->widget(index).
    recordingPageArea = wrapInScrollArea(buildRecordingPage());
    optionTabs->addTab(recordingPageArea, tr("录音"));
    // Being set is enough, even to an empty value. The dump waits 600 ms, so it runs from the
    // event loop after buildUi has returned. With the window as the timer's context, the call is
    // dropped if the window is gone by then.
    if (qEnvironmentVariableIsSet("QARN_AI_DUMPLAYOUT"))
        QTimer::singleShot(600, this, [this] { dumpLayout(); });
    // Runs with all eight tabs in place, so it can also pick the recording page. As the second
    // hook it overrides the page chosen by applyGuiTabHook when its title matches.
    applyAiTabHook();
    // Connected after the hooks: a page they choose does not start the probe.
    QObject::connect(optionTabs, &QTabWidget::currentChanged, this, [this](int index) { onOptionPageChanged(index); });

    QLayout* runBar = buildRunBar();
    buildLogPane();

    auto* tabPane = new QWidget;
    auto* tabLayout = new QVBoxLayout(tabPane);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    tabLayout->addWidget(optionTabs);

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(queuePanel);
    splitter->addWidget(tabPane);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    // Dragging the handle stops at a pane's minimum size instead of folding the pane away.
    splitter->setChildrenCollapsible(false);

    auto* central = new QWidget;
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(4, 4, 4, 4);
    // The queue's list and the option pages get the larger share of a taller window.
    centralLayout->addWidget(splitter, 3);
    // buildRunBar returns a layout without a parent; adding it here makes central the parent of
    // the widgets in it. With a stretch of 0 the bar keeps its own height while the splitter and
    // the log share spare height 3:2.
    centralLayout->addLayout(runBar, 0);
    centralLayout->addWidget(logPane, 2);
    // The window takes ownership of central, and with it of the splitter, the run bar's widgets
    // and the log pane.
    setCentralWidget(central);
    applyInitialSplit(splitter);

    // Evaluated on selection changes only; a change of converting does not by itself run this
    // handler.
    QObject::connect(fileList, &QListWidget::itemSelectionChanged, this,
                     [this] { removeBtn->setEnabled(!converting && !fileList->selectedItems().isEmpty()); });
    // No selection change has been signalled yet, so the state for the empty selection is set by
    // hand.
    removeBtn->setEnabled(false);
    // Dropped paths take the same way as chosen ones, so the checks for a running batch,
    // duplicates and non-files in addInputFiles apply to them as well.
    fileList->onFilesDropped = [this](const QStringList& paths) { addInputFiles(paths); };
}

// At the window's default size the option tabs get what their widest page and their tab row
// need, so that no page scrolls sideways and no tab hides behind the scroll arrows; the queue
// panel takes the rest. Where that is more than the default width and the screen has the room,
// the window grows. Later resizing shares out the difference 3:2.
void MainWindow::applyInitialSplit(QSplitter* splitter)
{
    // Style and font influence size hints, so the window and its children are polished before the
    // hints below are read.
    ensurePolished();
    // The tab row's width is the starting value; the loop raises it to the widest page, so pages
    // ends up as the larger of the two needs.
    int pages = optionTabs->tabBar()->sizeHint().width();
    for (int i = 0; i < optionTabs->count(); ++i) {
        auto* area = qobject_cast<QScrollArea*>(optionTabs->widget(i));
        if (!area || !area->widget())
            continue;
        // A page taller than its room also shows a vertical scroll bar.
        const int scrollBar =
            area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area->verticalScrollBar());
        // The page inside is measured, not the area: a scroll area's own minimum does not grow
        // with its content and would hide how wide the page is.
        pages = std::max(pages, area->widget()->minimumSizeHint().width() + scrollBar);
    }
    // The frame the tab widget draws around its pages (its pane adds a pixel on each side).
    pages += 2 * (optionTabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, optionTabs) + 1);
    const int queueMinimum = queuePanel->minimumSizeHint().width();
    // The 8 is the left and right margin of 4 that buildUi gives the central layout, so the two
    // must change together.
    const int margins = 8 + splitter->handleWidth();
    const int wanted = margins + queueMinimum + pages;
    if (wanted > width()) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // Without a screen this is 0 and the window keeps its width, because the resize below
        // never goes under width(). For example, with wanted 1500, a width of 1100 and a screen
        // offering 1366, available is 1350 and the window grows to 1350.
        const int available = screen ? screen->availableGeometry().width() - 16 : 0;
        resize(std::max(width(), std::min(wanted, available)), height());
    }
    // Read again after the resize, so that it counts the added width. With a width of 1213 and
    // margins of 13, room is 1200. Pages of 500 and a queue minimum of 400 give the queue 700 and
    // the tabs 500. Pages of 900 would leave the queue only 300, so it keeps its 400 and the tabs
    // get 800.
    const int room = width() - margins;
    const int queue = std::max(queueMinimum, room - pages);
    splitter->setSizes({queue, std::max(0, room - queue)});
}

// Stacks horizontal rows in one vertical layout in which only the file list takes spare height. Of
// the buttons made here, only the two for the decoder library are connected here; the others are
// just stored in members. The caller receives a panel without a parent and must place it in the
// window.
QWidget* MainWindow::buildQueuePanel()
{
    auto* panel = new QWidget;
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(6, 6, 6, 6);

    // The buttons wrap onto a second line where the language's texts are too long for one.
    auto* row1 = new QHBoxLayout;
    auto* row1Buttons = new QWidget;
    auto* row1Flow = new FlowLayout(row1Buttons);
    addFilesBtn = new QPushButton(tr("添加文件…"));
    addDirBtn = new QPushButton(tr("添加目录…"));
    addDiscBtn = new QPushButton(tr("添加光盘/镜像…"));
    addDiscBtn->setToolTip(tr("从音频 CD（光驱，或 .bin/.cue 镜像）或数据盘镜像（含 WAV/AIFF/FLAC 的 .iso）取音频\n"
                              "DSD 通路与普通文件完全相同（引擎用同样的读取器）"));
    removeBtn = new QPushButton(tr("移除选中"));
    clearBtn = new QPushButton(tr("清空列表"));
    previewBtn = new QPushButton(tr("波形/频谱预览…"));
    trackPresetBtn = new QPushButton(tr("逐轨预设…"));
    trackPresetBtn->setToolTip(tr("给队列里的每个文件单独指定预设\n"
                                  "预设只改编码/DSP 参数；输出目录/格式和标签仍取自面板"));
    countLabel = new QLabel(tr("0 个文件"));
    for (QWidget* w :
         {static_cast<QWidget*>(addFilesBtn), static_cast<QWidget*>(addDirBtn), static_cast<QWidget*>(addDiscBtn),
          static_cast<QWidget*>(removeBtn), static_cast<QWidget*>(clearBtn), static_cast<QWidget*>(previewBtn),
          static_cast<QWidget*>(trackPresetBtn)})
        row1Flow->addWidget(w);
    row1->addWidget(row1Buttons, 1);
    // Aligned to the top, the count stays beside the first line of buttons when they wrap.
    row1->addWidget(countLabel, 0, Qt::AlignTop);
    v->addLayout(row1);

    fileList = new FileListWidget;
    fileList->setToolTip(tr("支持拖入音频文件或文件夹"));
    v->addWidget(fileList, 1);

    auto* row3 = new QHBoxLayout;
    row3->addWidget(new QLabel(tr("输出文件:")));
    outEdit = new QLineEdit;
    outEdit->setPlaceholderText(tr("输出 .dsf / .dff 文件"));
    row3->addWidget(outEdit, 1);
    outBrowseBtn = new QPushButton(tr("浏览…"));
    row3->addWidget(outBrowseBtn);
    v->addLayout(row3);

    auto* row4 = new QHBoxLayout;
    row4->addWidget(new QLabel(tr("外部解码库:")));
    decLibPath = new QLineEdit;
    // The field cannot be typed in, so that its text and decoderLibraryPath change together
    // through chooseDecoderLibrary and clearDecoderLibrary. loadSettings takes the path back from
    // this text.
    decLibPath->setReadOnly(true);
    decLibPath->setPlaceholderText(
        tr("未设置（m4a/AAC/MP3/DTS/APE 需要它才能转换；%1）").arg(decoderLibrarySuffixText()));
    decLibPath->setToolTip(tr("由你自行提供的解码库（插件 ABI 或裸 ffmpeg）。本程序不捆绑、也不链接任何第三方解码器；\n"
                              "选定后，每次转换都带 -ext-decoder <路径> 运行。"));
    row4->addWidget(decLibPath, 1);
    decLibChooseBtn = new QPushButton(tr("选择…"));
    decLibClearBtn = new QPushButton(tr("清除"));
    row4->addWidget(decLibChooseBtn);
    row4->addWidget(decLibClearBtn);
    QObject::connect(decLibChooseBtn, &QPushButton::clicked, this, [this] { chooseDecoderLibrary(); });
    QObject::connect(decLibClearBtn, &QPushButton::clicked, this, [this] { clearDecoderLibrary(); });
    v->addLayout(row4);

    auto* row5 = new QHBoxLayout;
    row5->addWidget(new QLabel(tr("输出目录:")));
    outDirEdit = new QLineEdit;
    outDirEdit->setPlaceholderText(tr("留空 = 用上面的输出文件; 填了就按命名模板给每个输入算输出文件名"));
    outDirEdit->setToolTip(tr("批量输出: 所有输入写进这个目录, 文件名由下面的命名模板算"));
    row5->addWidget(outDirEdit, 1);
    outDirBrowseBtn = new QPushButton(tr("浏览目录…"));
    row5->addWidget(outDirBrowseBtn);
    row5->addWidget(new QLabel(tr("输出格式:")));
    fmtCombo = new QComboBox;
    // Add new formats at the end: the settings store a persisted combo that is not editable by its
    // index, so another order would change the meaning of a stored choice.
    fmtCombo->addItems({QStringLiteral("dsf"), QStringLiteral("dff"), QStringLiteral("wav"), QStringLiteral("w64"),
                        QStringLiteral("flac")});
    fmtCombo->setToolTip(tr("输出目录模式下每个文件的扩展名 (引擎按扩展名认格式)"));
    row5->addWidget(fmtCombo);
    v->addLayout(row5);

    auto* row6 = new QHBoxLayout;
    row6->addWidget(new QLabel(tr("命名模板:")));
    namePatternEdit = new QLineEdit;
    namePatternEdit->setPlaceholderText(QStringLiteral("{input}"));
    namePatternEdit->setToolTip(tr("变量: {input} 输入文件名  {ext} 输出格式  {track} / {track:02} 队列序号  "
                                   "{artist} {title} 界面字段\n"
                                   "留空 = {input}; 没有值的变量退回输入文件名; 模板里可以带子目录"));
    row6->addWidget(namePatternEdit, 1);
    v->addLayout(row6);

    auto* row7 = new QHBoxLayout;
    artistLabel = new QLabel(tr("艺术家:"));
    artistEdit = new QLineEdit;
    artistEdit->setPlaceholderText(tr("标签: DFF→COMT, DSF→ID3"));
    titleLabel = new QLabel(tr("标题:"));
    titleEdit = new QLineEdit;
    row7->addWidget(artistLabel);
    row7->addWidget(artistEdit, 1);
    row7->addWidget(titleLabel);
    row7->addWidget(titleEdit, 1);
    v->addLayout(row7);

    auto* row8 = new QHBoxLayout;
    albumLabel = new QLabel(tr("专辑:"));
    albumEdit = new QLineEdit;
    genreLabel = new QLabel(tr("流派:"));
    genreEdit = new QLineEdit;
    yearLabel = new QLabel(tr("年份:"));
    yearEdit = new QLineEdit;
    yearEdit->setMaximumWidth(70);
    trackNumSpin = new QSpinBox;
    trackNumSpin->setRange(0, 998);
    trackNumSpin->setValue(0);
    // Qt shows this text in place of the range's minimum, so the start value 0 appears as a dash.
    // With another minimum, 0 would no longer be the value shown that way.
    trackNumSpin->setSpecialValueText(QStringLiteral("—"));
    trackNumSpin->setMaximumWidth(70);
    trackNumSpin->setToolTip(tr("0 = 不写曲目号 (引擎只接受 1..998)"));
    row8->addWidget(albumLabel);
    row8->addWidget(albumEdit, 2);
    row8->addWidget(genreLabel);
    row8->addWidget(genreEdit, 1);
    row8->addWidget(yearLabel);
    row8->addWidget(yearEdit);
    row8->addWidget(new QLabel(tr("曲目号:")));
    row8->addWidget(trackNumSpin);
    v->addLayout(row8);

    auto* row9 = new QHBoxLayout;
    commentLabel = new QLabel(tr("备注:"));
    commentEdit = new QLineEdit;
    commentEdit->setPlaceholderText(tr("写入标签的说明文字"));
    metaFromInputCheck = new QCheckBox(tr("从输入文件读取标签"));
    metaFromInputCheck->setToolTip(tr("传 --metadata-from-input: 输入文件自带的标签填补上面留空的字段\n"
                                      "(上面填了的值优先, 绝不会被覆盖)"));
    row9->addWidget(commentLabel);
    row9->addWidget(commentEdit, 1);
    row9->addWidget(metaFromInputCheck);
    v->addLayout(row9);

    return panel;
}

// The returned layout has no parent yet. The caller has to add it to the window's layout,
// otherwise the progress bar, the engine label and the group of buttons belong to no window.
QLayout* MainWindow::buildRunBar()
{
    auto* bar = new QHBoxLayout;
    startBtn = new QPushButton(tr("开始转换"));
    stopBtn = new QPushButton(tr("停止"));
    stopBtn->setEnabled(false);
    clearLogBtn = new QPushButton(tr("清空日志"));
    verboseCheck = new QCheckBox(tr("详细日志 (--verbose)"));
    verboseCheck->setToolTip(tr("给引擎加 --verbose: 日志从约 81 行增加到约 163 行 (实测)\n"
                                "(--quiet 实测只少 1 行, 所以不提供)"));
    keepLogCheck = new QCheckBox(tr("保留引擎日志（退出不删）"));
    keepLogCheck->setToolTip(tr("关（默认）：引擎日志写在系统临时目录里的一次性目录中，退出即清；\n"
                                "开：写到 %1 下并保留，便于把日志发给厂商排障。")
                                 .arg(persistentEngineLogDir()));
    // Set before the signal is connected, so that showing the stored choice does not write it
    // back.
    keepLogCheck->setChecked(keepEngineLog());
    QObject::connect(keepLogCheck, &QCheckBox::toggled, this, [](bool checked) { setKeepEngineLog(checked); });
    aboutBtn = new QPushButton(tr("关于/诊断…"));
    aboutBtn->setToolTip(tr("看引擎版本 / 列音频设备 / 显示引擎帮助"));
    noticesBtn = new QPushButton(tr("源码许可…"));
    noticesBtn->setToolTip(tr("第三方组件与开源许可清单"));
    // These texts are looked up in the translation context ReferencesGui; a plain tr would search
    // the window's own context and miss them.
    referencesBtn = new QPushButton(QCoreApplication::translate("ReferencesGui", "参考标准…"));
    referencesBtn->setToolTip(QCoreApplication::translate("ReferencesGui", "产品参照的公开标准与文献"));
    QObject::connect(referencesBtn, &QPushButton::clicked, this, [this] { showReferencesDialog(this); });
    progressBar = new QProgressBar;
    // A thousand steps let the bar move in tenths of a percent: a value of 500 shows as 50%.
    // WindowRunnerHost passes its values on unscaled, so they have to be on this scale.
    progressBar->setRange(0, 1000);
    progressBar->setValue(0);
    progressBar->setFormat(QStringLiteral("%p%"));
    // Mirrored, the style draws the bar but not its percentage.
    progressBar->setLayoutDirection(Qt::LeftToRight);
    auto* engineLabel = new QLabel(tr("子进程: QarnEngine"));
    engineLabel->setToolTip(tr("本界面通过 QProcess 调用同目录/环境变量指定的 QarnEngine"));

    // As in the queue panel's first row: long texts wrap the buttons onto a second line instead of
    // making the window wider than the screen.
    auto* buttons = new QWidget;
    auto* flow = new FlowLayout(buttons);
    // Buttons and check boxes are different pointer types, and the casts give the braced list the
    // single element type it needs. The list's order is the order on screen.
    for (QWidget* w :
         {static_cast<QWidget*>(startBtn), static_cast<QWidget*>(stopBtn), static_cast<QWidget*>(clearLogBtn),
          static_cast<QWidget*>(verboseCheck), static_cast<QWidget*>(keepLogCheck), static_cast<QWidget*>(aboutBtn),
          static_cast<QWidget*>(noticesBtn), static_cast<QWidget*>(referencesBtn)})
        flow->addWidget(w);
    bar->addWidget(buttons);
    // The buttons come first: the bar takes what they leave, down to 120 pixels.
    progressBar->setSizePolicy(QSizePolicy::Ignored, progressBar->sizePolicy().verticalPolicy());
    progressBar->setMinimumWidth(120);
    bar->addWidget(progressBar, 1);
    bar->addSpacing(6);
    bar->addWidget(engineLabel);
    return bar;
}

void MainWindow::buildLogPane()
{
    logPane = new QPlainTextEdit;
    logPane->setReadOnly(true);
    // Past this many blocks the oldest are dropped, which bounds the memory a long batch can take.
    // The limit also turns off the undo history.
    logPane->setMaximumBlockCount(20000);
    QFont font(QStringLiteral("monospace"));
    // The hint counts where no font family has the name given above: Qt then looks for a
    // typewriter face.
    font.setStyleHint(QFont::TypeWriter, QFont::PreferDefault);
    logPane->setFont(font);
}

// Picks the start page by its index, counted from 0. "2" opens the third page, "3abc" the fourth,
// and text without a leading number reads as 0 and opens the first. A negative index or one past
// the last tab leaves the selection alone.
void MainWindow::applyGuiTabHook()
{
    const char* value = std::getenv("QARN_GUI_TAB");
    if (!value)
        return;
    // Leading blanks, a sign and the digits up to the first other character, as atoi reads
    // them; a number too large for a long selects nothing instead of an arbitrary page.
    errno = 0;
    char* end = nullptr;
    const long index = std::strtol(value, &end, 10);
    // strtol reports an overflow through errno but does not reset it on success, which is why it
    // is cleared before the call.
    if (errno == ERANGE)
        return;
    if (index >= 0 && index < optionTabs->count())
        optionTabs->setCurrentIndex(int(index));
}

// Picks the start page by its title, compared whole and with case. The titles are translated, so
// the value that matches depends on the interface language. Without a match the current page
// stays.
void MainWindow::applyAiTabHook()
{
    if (!qEnvironmentVariableIsSet("QARN_AI_TAB") || optionTabs->count() == 0)
        return;
    const QString wanted = QString::fromUtf8(qgetenv("QARN_AI_TAB"));
    // The last page whose shown title matches wins.
    for (int i = 0; i < optionTabs->count(); ++i) {
        if (optionTabs->tabText(i) == wanted)
            optionTabs->setCurrentIndex(i);
    }
}

// Two flags hold the probe back: with probeDone set the handler returns at once, and with
// probeStarted set a further visit does not call probeRecordingSupport again. Neither flag is set
// here. An index of -1, sent when no tab is left, yields a null widget and so does not match the
// page.
void MainWindow::onOptionPageChanged(int index)
{
    if (capture->probeDone)
        return;
    // The first visit of the recording page lists the input devices by itself.
    if (optionTabs->widget(index) == recordingPageArea && !capture->probeStarted)
        probeRecordingSupport();
}

void MainWindow::chooseDecoderLibrary()
{
    const QString chosen = dialogs().openFileName(this, tr("选择外部解码库"), decoderLibraryPath,
                                                  tr("动态库 (%1);;所有文件 (*)").arg(decoderLibraryFileFilter()));
    // A cancelled dialog returns an empty string and leaves the current library in place.
    if (chosen.isEmpty())
        return;
    decoderLibraryPath = chosen;
    decLibPath->setText(chosen);
    // saveSettings reads the widgets and not decoderLibraryPath, so the field has to hold the new
    // path before this call.
    saveSettings();
}

// Empties the member and the field before saving, since the save takes its values from the
// widgets.
void MainWindow::clearDecoderLibrary()
{
    decoderLibraryPath.clear();
    decLibPath->clear();
    saveSettings();
}

// Prints one line per widget, such as "[layout] rv_wet     x=812 y=340 w=90 h=28", with the key
// padded to ten characters. Widgets that were not created are left out.
void MainWindow::dumpLayout()
{
    const struct {
        const char* key;
        QWidget* widget;
    } rows[] = {
        {"rv_wet", recRvWetSpin}, {"rv_filter", recRvFilterSpin}, {"rv_fade", recRvFadeSpin},
        {"rv_pre", recRvPreSpin}, {"rv_premix", recRvPremixSpin}, {"rv_size", recRvSizeSpin},
        {"rv_mix", recRvMixSpin}, {"mon_vol", monVolSpin},        {"mon_dev", recMonDevCombo},
    };
    for (const auto& row : rows) {
        if (!row.widget)
            continue;
        // The widget's top left corner in screen coordinates. On a page that has not been shown
        // the layout may not have run yet, so the numbers are meaningful once the widget's tab is
        // in front.
        const QPoint at = row.widget->mapToGlobal(QPoint(0, 0));
        std::fprintf(stderr, "[layout] %-10s x=%d y=%d w=%d h=%d\n", row.key, at.x(), at.y(), row.widget->width(),
                     row.widget->height());
    }
    std::fflush(stderr);
}
