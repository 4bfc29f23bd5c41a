// The window itself: widgets, layout and style, the frameless drag, the advanced panel, the room name,
// the language choice, the address line, the device list, the settings, the status texts and what the
// receive control shows (the running state and the banners).
#include "bridge_window.h"

#include "autostart.h"
#include "device_list.h"
#include "flow_layout.h"
#include "interface_language.h"
#include "media_overlay.h"
#include "status_panel.h"
#include "tray_icon.h"
#include "window_labels.h"
#include "window_settings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QHostInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QNetworkInterface>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSizeGrip>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

// The "#name" selectors match the object names given in the code, so a name must be changed in
// both places. The first rule paints a background on every widget, which is why labels and rows
// that lie on a card or banner are set to transparent here; without that they would show as darker
// boxes.
const char kStyle[] = R"(
QWidget { background: #08080A; color: #EDEAE3; font-size: 13px; }
QFrame#card { background: #0C0C0F; border: 1px solid #1F1F26; border-radius: 8px; }
QWidget#flowRow { background: transparent; }
QFrame#hdr { background: #0C0C0F; border: none; border-bottom: 1px solid #1F1F26; }
QLabel#hdrTitle { color: #E0C896; font-size: 14px; font-weight: 600; background: transparent; }
QLabel#hdrSub { color: #8A857C; font-size: 11px; background: transparent; }
QLabel#dot { color: #5C5866; font-size: 15px; background: transparent; }
QLabel#heroState { color: #EDEAE3; font-size: 16px; font-weight: 600; background: transparent; }
QFrame#banner { background: #2A2118; border: 1px solid #6B4E24; border-radius: 8px; }
QLabel#bannerText { color: #E0C896; background: transparent; }
QLabel#cardTitle { color: #C9A96E; font-size: 12px; font-weight: 600; background: transparent; }
QLabel#k { color: #B9B3A8; background: transparent; }
QLabel#v { color: #EDEAE3; background: transparent; font-family: Consolas, "DejaVu Sans Mono", monospace; }
QLabel#muted { color: #8A857C; background: transparent; font-size: 11px; }
QComboBox, QLineEdit, QSpinBox { background: #121216; border: 1px solid #2C2C35; border-radius: 6px;
  padding: 4px 7px; color: #EDEAE3; selection-background-color: #C9A96E; selection-color: #08080A; min-height: 18px; }
QComboBox:hover, QLineEdit:hover, QSpinBox:hover { border-color: #3A3A46; }
QComboBox:focus, QLineEdit:focus, QSpinBox:focus { border-color: #C9A96E; }
QComboBox::drop-down { border: 0; width: 18px; }
QComboBox QAbstractItemView { background: #121216; color: #EDEAE3; border: 1px solid #2C2C35;
  selection-background-color: #C9A96E; selection-color: #08080A; }
QPushButton { background: #1B1B22; border: 1px solid #2C2C35; border-radius: 6px; padding: 6px 14px; color: #EDEAE3; }
QPushButton:hover { border-color: #C9A96E; color: #E0C896; }
QPushButton:disabled { background: #121216; color: #5C5866; border-color: #1F1F26; }
QPushButton#primary { background: #C9A96E; color: #08080A; border: 0; font-weight: 600; }
QPushButton#primary:hover { background: #E0C896; }
QPushButton#primary:disabled { background: #3A3428; color: #8A857C; }
QPushButton#winBtn { background: transparent; border: 0; border-radius: 4px; padding: 2px 10px; color: #B9B3A8; font-size: 14px; }
QPushButton#winBtn:hover { background: #1F1F26; color: #EDEAE3; }
QPushButton#winBtn[closeBtn="true"]:hover { background: #7A2E2E; color: #FFFFFF; }
QCheckBox { color: #B9B3A8; spacing: 7px; background: transparent; }
QCheckBox::indicator { width: 14px; height: 14px; border: 1px solid #2C2C35; border-radius: 3px; background: #121216; }
QCheckBox::indicator:hover { border-color: #C9A96E; }
QCheckBox::indicator:checked { background: #C9A96E; border-color: #C9A96E; }
QPlainTextEdit { background: #08080A; border: 1px solid #1F1F26; border-radius: 6px; color: #CFC9BF;
  selection-background-color: #C9A96E; selection-color: #08080A; font-family: Consolas, "DejaVu Sans Mono", monospace; font-size: 11px; }
QScrollBar:vertical { background: transparent; width: 9px; margin: 2px; }
QScrollBar::handle:vertical { background: #2C2C35; border-radius: 4px; min-height: 24px; }
QScrollBar::handle:vertical:hover { background: #3A3A46; }
QScrollBar:horizontal { background: transparent; height: 9px; margin: 2px; }
QScrollBar::handle:horizontal { background: #2C2C35; border-radius: 4px; min-width: 24px; }
QScrollBar::add-line, QScrollBar::sub-line { height: 0; width: 0; }
QScrollArea, QWidget#body { background: #08080A; }
QLabel#addr { background: #121216; border: 1px solid #2C2C35; border-radius: 6px; padding: 4px 7px; color: #EDEAE3; }
QSpinBox { padding-right: 22px; }
QSpinBox::up-button, QSpinBox::down-button { subcontrol-origin: border; width: 20px; background: #1B1B22;
  border-left: 1px solid #2C2C35; }
QSpinBox::up-button { subcontrol-position: top right; border-top-right-radius: 6px; }
QSpinBox::down-button { subcontrol-position: bottom right; border-bottom-right-radius: 6px; }
QSpinBox::up-button:hover, QSpinBox::down-button:hover { background: #2C2C35; }
QSpinBox::up-arrow { image: url(:/bridge/arrow_up.png); width: 9px; height: 5px; }
QSpinBox::down-arrow { image: url(:/bridge/arrow_down.png); width: 9px; height: 5px; }
QSpinBox::up-arrow:disabled, QSpinBox::up-arrow:off { image: url(:/bridge/arrow_up_off.png); }
QSpinBox::down-arrow:disabled, QSpinBox::down-arrow:off { image: url(:/bridge/arrow_down_off.png); }
)";

}  // namespace

// Builds the window first, then connects the signals, then fills the device list and loads the
// settings. This order matters: the load needs finished widgets and a filled list, and what it
// sets must not trigger the handlers that save settings or write the autostart entry.
BridgeWindow::BridgeWindow()
{
    // Kept as a callable member, so the modal box can be exchanged for something that does not
    // block. onLanguageChosen uses it.
    showInformation = [](QWidget* parent, const QString& title, const QString& text) {
        QMessageBox::information(parent, title, text, QMessageBox::Ok);
    };
    statusTimer.setInterval(400);

    setWindowTitle(tr("QARN 输出桥 · 接收端（输出机）"));
    resize(820, 460);
    setMinimumSize(560, 320);
    auto* grip = new QSizeGrip(this);
    grip->setFixedSize(16, 16);
    grip->setStyleSheet(QStringLiteral("background:transparent;"));
    // Takes away the system's title bar. The header built below replaces it: its buttons minimise
    // and close, and the mouse handlers move the window while it is dragged.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground, false);
    setStyleSheet(QLatin1String(kStyle));

    header = new QFrame;
    header->setObjectName(QStringLiteral("hdr"));
    header->setFixedHeight(44);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(14, 0, 8, 0);
    headerRow->setSpacing(8);
    headerRow->addWidget(namedLabel(tr("QARN 输出桥"), "hdrTitle"));
    headerRow->addWidget(namedLabel(tr("接收端 · 输出机"), "hdrSub"));
    headerRow->addStretch();
    auto* minimiseButton = new QPushButton(QStringLiteral("—"));
    minimiseButton->setObjectName(QStringLiteral("winBtn"));
    minimiseButton->setFixedWidth(34);
    minimiseButton->setToolTip(tr("最小化（关窗口 = 收起到托盘）"));
    connect(minimiseButton, &QPushButton::clicked, this, &QWidget::showMinimized);
    headerRow->addWidget(minimiseButton);
    auto* closeButton = new QPushButton(QStringLiteral("✕"));
    closeButton->setObjectName(QStringLiteral("winBtn"));
    // A dynamic property that the style reads as closeBtn="true" for the red hover colour. Both
    // window buttons share the name winBtn, so the name alone could not tell them apart.
    closeButton->setProperty("closeBtn", true);
    closeButton->setFixedWidth(34);
    closeButton->setToolTip(tr("收到托盘（托盘右键可退出）"));
    // Goes through closeEvent, which decides between hiding to the tray and quitting.
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    headerRow->addWidget(closeButton);

    QFormLayout* form = buildAdvancedForm();
    buildMainCard();
    buildBanner();
    auto [advanced, advancedLayout] = makeCard(tr("高级设置"));
    advancedCard = advanced;
    // The form's widgets were made without a parent. Adding the layout to the card's layout makes
    // the card their parent and owner.
    advancedLayout->addLayout(form);
    advancedCard->hide();
    statusCard = new StatusCard;
    statusCard->hide();

    logView = new QPlainTextEdit;
    logView->setReadOnly(true);
    // The log drops its oldest lines beyond 500, so a long run does not let it grow without end.
    logView->setMaximumBlockCount(500);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(9);
    logView->setFont(fixed);
    logView->setMinimumHeight(110);
    logView->setMaximumHeight(150);

    auto* footer = plainLabel(
        QStringLiteral("接收端：收 → 缓冲 → 送设备，不解码、不做 DSP；声音由运算机上的播放器决定。"), "muted");
    footer->setWordWrap(true);

    auto* cardRow = new QHBoxLayout;
    cardRow->setSpacing(10);
    // The stretch factors share the width 3 to 4 while both cards show. While the status card is
    // hidden the main card gets the whole row.
    cardRow->addWidget(mainCard, 3);
    cardRow->addWidget(statusCard, 4);
    content = new QWidget;
    content->setObjectName(QStringLiteral("body"));
    auto* body = new QVBoxLayout(content);
    body->setContentsMargins(14, 12, 14, 12);
    body->setSpacing(10);
    body->addLayout(cardRow);
    body->addWidget(banner);
    body->addWidget(advancedCard);
    body->addWidget(logView);
    body->addStretch();
    body->addWidget(footer);
    // On a screen too low for everything the form scrolls rather than squeezing its rows.
    scrollArea = new QScrollArea;
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true);
    scrollArea->setWidget(content);
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    top->addWidget(header);
    top->addWidget(scrollArea, 1);

    // From here on changes to these widgets have effects. The room name and the language were put
    // in while the widgets were built, before these connections, so filling them in neither saves
    // anything nor opens the message box.
    connect(startButton, &QPushButton::clicked, this, &BridgeWindow::startRx);
    connect(stopButton, &QPushButton::clicked, this, &BridgeWindow::stopRx);
    connect(advancedButton, &QPushButton::toggled, this, &BridgeWindow::toggleAdvanced);
    connect(nameEdit, &QLineEdit::textChanged, this, &BridgeWindow::onNameEdited);
    connect(portSpin, &QSpinBox::valueChanged, this, &BridgeWindow::updateAddressHint);
    connect(backendCombo, &QComboBox::currentIndexChanged, this, &BridgeWindow::refreshDevices);
    connect(refreshButton, &QPushButton::clicked, this, &BridgeWindow::refreshDevices);
    connect(langCombo, &QComboBox::currentIndexChanged, this, &BridgeWindow::onLanguageChosen);
    connectBannerButtons();
    connect(&statusTimer, &QTimer::timeout, this, &BridgeWindow::refreshStatus);

    // Must come before loadSettings, which looks for the saved device in the filled list.
    refreshDevices();
    loadSettings();
    // Connected after the load, which sets them with no side effect.
    connect(useTrayCheck, &QCheckBox::toggled, this, &BridgeWindow::onUseTrayToggled);
    connect(autostartCheck, &QCheckBox::toggled, this, &BridgeWindow::onAutostartToggled);
    connect(autoRxCheck, &QCheckBox::toggled, this, [this](bool on) { tray.setAutoRx(on); });
    setupTray();
    if (autoRxCheck->isChecked() && qEnvironmentVariableIsEmpty("QARN_BRIDGE_GUI_SELFTEST"))
        QTimer::singleShot(600, this, &BridgeWindow::startRx);
    updateAddressHint();
}

BridgeWindow::~BridgeWindow()
{
    // quitApp may already have shut the receiver down by the time the window is destroyed, so both
    // calls here have to work with no receiver left.
    stopRx();
    // Joins the receiver's threads: no log callback runs once the window's members start to go.
    receive.shutdown();
}

// Returns the card together with its layout so that the caller can go on filling it. The card has
// no parent yet; the caller must put it into a layout, which then owns it. An empty title adds no
// title label, as for the main card.
std::pair<QFrame*, QVBoxLayout*> BridgeWindow::makeCard(const QString& title)
{
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("card"));
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(8);
    if (!title.isEmpty())
        layout->addWidget(namedLabel(title, "cardTitle"));
    return {card, layout};
}

// Creates the controls of the advanced panel and returns their layout, which belongs to nobody
// until the constructor adds it to a card. The values set here are the defaults; loadSettings
// replaces those for which a key is stored. Combo boxes carry a fixed code as item data beside the
// translated text, and the rest of the class works with the codes.
QFormLayout* BridgeWindow::buildAdvancedForm()
{
    // Straight in the card, its labels styled like the card's other keys, so that nothing paints the
    // window's darker background over the card.
    auto* layout = new QFormLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    const auto key = [](const QString& text) { return namedLabel(text, "k"); };

    portSpin = new QSpinBox;
    // The range also guards the load: a spin box clamps what it is given, so a stored port of
    // 70000 becomes 65535 and 0 becomes 1.
    portSpin->setRange(1, 65535);
    portSpin->setValue(7400);
    layout->addRow(key(tr("监听端口")), portSpin);

    // Wraps its explanation onto further lines rather than cutting off the address to type in.
    addressLabel = plainLabel(QString(), "addr");
    addressLabel->setWordWrap(true);
    addressLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    addressLabel->setToolTip(
        QStringLiteral("把这行填到运算机播放器的「输出桥 (UDP → 输出机)…」里。\n"
                       "多网卡时按顺序列出：非回环地址在前，127.0.0.1 在后（只在本机自环时用）。"));
    layout->addRow(key(tr("本机地址")), addressLabel);

    bufferSpin = new QSpinBox;
    // Clamps stored values the same way, so 5 becomes 20. The step of 10 applies to the arrows
    // only; 65 can still be typed.
    bufferSpin->setRange(20, 500);
    bufferSpin->setSingleStep(10);
    bufferSpin->setValue(60);
    bufferSpin->setSuffix(QStringLiteral(" ms"));
    layout->addRow(key(tr("抖动缓冲")), bufferSpin);

    backendCombo = new QComboBox;
    // The order of these items is part of the stored settings, since the index is saved beside the
    // code. A new item belongs at the end, or a stored index without a name would select another
    // backend.
    backendCombo->addItem(tr("自动（平台默认）"), QStringLiteral("auto"));
    backendCombo->addItem(QStringLiteral("WASAPI（Windows）"), QStringLiteral("wasapi"));
    backendCombo->addItem(tr("ASIO（Windows，需装驱动）"), QStringLiteral("asio"));
    backendCombo->setToolTip(QStringLiteral("ASIO: 高端声卡拿 native DSD 与更低延迟的路子；驱动程序自带、装好才有。\n"
                                            "Linux 上没有 ASIO —— 那边用 ALSA(hw:) 就是直出。"));
    layout->addRow(key(tr("后端")), backendCombo);

    exclusiveCheck = new QCheckBox(tr("独占（直出）"));
    exclusiveCheck->setChecked(true);
    exclusiveCheck->setToolTip(QStringLiteral("勾上 = 让输出机直开设备（不经系统混音）。\n"
                                              "Windows 走 WASAPI 独占；Linux 请选 hw: 开头的设备。\n"
                                              "共享通道（pulse/default）与独占互斥。"));
    layout->addRow(exclusiveCheck);

    bitsCombo = new QComboBox;
    // The data are integers, which loadSettings looks up and receiveRequest passes on; 0 stands
    // for automatic.
    bitsCombo->addItem(tr("自动（源位深，不行降 16）"), 0);
    bitsCombo->addItem(QStringLiteral("16-bit"), 16);
    bitsCombo->addItem(QStringLiteral("24-bit"), 24);
    bitsCombo->addItem(QStringLiteral("32-bit"), 32);
    bitsCombo->setToolTip(QStringLiteral("输出到设备的位深。\n"
                                         "· 32-bit 共享通道(WASAPI shared)是系统混音格式, 24→32 是系统决定的;\n"
                                         "· 想真的要 24-bit 直出, 请勾「独占（直出）」并选支持 24-bit 的设备;\n"
                                         "· 选了具体位深但设备开不了 ⇒ 如实报错, 不会偷偷换档。"));
    layout->addRow(key(tr("输出位深")), bitsCombo);

    langCombo = new QComboBox;
    // The shown names are not translated, so that a user can find their own language whatever the
    // interface speaks. The second string is the code that is saved.
    const std::pair<const char*, const char*> languages[] = {
        {"跟随系统", "system"}, {"中文（简体）", "zh"}, {"繁體中文", "hant"}, {"English", "en"}, {"日本語", "ja"},
        {"한국어", "ko"},       {"Deutsch", "de"},      {"Français", "fr"},   {"Español", "es"}, {"Português", "pt"},
        {"Русский", "ru"},      {"العربية", "ar"},      {"Polski", "pl"},
    };
    for (const auto& [text, code] : languages)
        langCombo->addItem(QString::fromUtf8(text), QLatin1String(code));
    // findData gives -1 for a code that is not listed, which max turns into 0, the entry that
    // follows the system.
    langCombo->setCurrentIndex(std::max(0, langCombo->findData(loadUiLanguage())));
    langCombo->setToolTip(tr("界面语言（与播放器/打包器共用同一个设置）; 改完重启输出桥生效。"));
    layout->addRow(key(tr("界面语言")), langCombo);

    autostartCheck = new QCheckBox(tr("开机自启动"));
    autostartCheck->setToolTip(QStringLiteral("Windows: 写 HKCU 的 ...CurrentVersion\\Run(不需要管理员);\n"
                                              "Linux: 写 ~/.config/autostart/qarn-bridge.desktop。\n"
                                              "取消勾选就删掉这项, 不动其它启动项。"));
    autoRxCheck = new QCheckBox(tr("启动后自动开始接收"));
    autoRxCheck->setToolTip(QStringLiteral("勾上 ⇒ 程序一启动就自动监听(否则要手动点「开始接收」)。\n"
                                           "配合「开机自启动」= 开机即作为输出机在线。"));
    useTrayCheck = new QCheckBox(tr("使用系统托盘（关窗口时收起到托盘）"));
    useTrayCheck->setChecked(true);
    useTrayCheck->setToolTip(QStringLiteral("勾上: 点 × 只是收进托盘, 仍在接收(右键托盘退出)。\n"
                                            "不勾: 点 × 直接结束程序, 释放设备 —— 不会留在后台悄悄运行。"));
    // Wraps onto further lines where the three texts do not fit the window's width side by side.
    auto* checkRow = new QWidget;
    checkRow->setObjectName(QStringLiteral("flowRow"));
    auto* checkFlow = new FlowLayout(checkRow, 18);
    checkFlow->addWidget(autostartCheck);
    checkFlow->addWidget(autoRxCheck);
    checkFlow->addWidget(useTrayCheck);
    layout->addRow(checkRow);

    deviceCombo = new QComboBox;
    deviceCombo->setMaximumWidth(300);
    refreshButton = new QPushButton(tr("刷新设备"));
    auto* deviceRow = new QHBoxLayout;
    deviceRow->addWidget(deviceCombo);
    deviceRow->addWidget(refreshButton);
    deviceRow->addStretch();
    layout->addRow(key(tr("汇聚设备")), deviceRow);

    // The casts give the list one element type. A braced list of different pointer types could not
    // be deduced in a range for.
    for (QWidget* w : {static_cast<QWidget*>(portSpin), static_cast<QWidget*>(bufferSpin),
                       static_cast<QWidget*>(backendCombo), static_cast<QWidget*>(bitsCombo)})
        w->setMaximumWidth(380);
    return layout;
}

// Builds the card that is always visible: the dot with the headline, the room name, the status
// line and the buttons. The widgets start in the stopped state, which showReceiving and
// showStopped later switch.
void BridgeWindow::buildMainCard()
{
    auto [card, layout] = makeCard(QString());
    mainCard = card;

    auto* heroRow = new QHBoxLayout;
    dotLabel = namedLabel(QStringLiteral("●"), "dot");
    heroLabel = plainLabel(tr("未接收"), "heroState");
    heroRow->addWidget(dotLabel);
    heroRow->addWidget(heroLabel);
    heroRow->addStretch();
    layout->addLayout(heroRow);

    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(8);
    nameRow->addWidget(namedLabel(tr("房间名"), "k"));
    nameEdit = new QLineEdit;
    nameEdit->setPlaceholderText(tr("例如：客厅-DAC（留空 = 本机计算机名）"));
    nameEdit->setToolTip(QStringLiteral("运算机播放器的「输出桥」列表里显示的就是这个名字。\n"
                                        "改完立即广播, 不用重启接收。"));
    // Set while textChanged is still unconnected, so the stored name is neither saved again nor
    // announced from here.
    nameEdit->setText(storedRoomName());
    nameRow->addWidget(nameEdit, 1);
    layout->addLayout(nameRow);

    statusLine = plainLabel(QString(), "muted");
    // Wraps, so that a long line of a translation does not push the card wider than the window.
    statusLine->setWordWrap(true);
    layout->addWidget(statusLine);

    auto* buttonRow = new QHBoxLayout;
    startButton = new QPushButton(tr("开始接收"));
    startButton->setObjectName(QStringLiteral("primary"));
    startButton->setMinimumWidth(150);
    stopButton = new QPushButton(tr("停止接收"));
    // Start and stop are enabled in turn, see setRxWidgetsEnabled; at first nothing runs that
    // could be stopped.
    stopButton->setEnabled(false);
    advancedButton = new QPushButton(tr("高级设置 ▾"));
    // A checkable button keeps the open or closed state of the panel itself; its toggled signal
    // drives toggleAdvanced.
    advancedButton->setCheckable(true);
    // Start and stop share a wrapping row: beside the status card the main card can be narrower
    // than the two buttons of a long language.
    auto* runButtons = new QWidget;
    runButtons->setObjectName(QStringLiteral("flowRow"));
    auto* runFlow = new FlowLayout(runButtons);
    runFlow->addWidget(startButton);
    runFlow->addWidget(stopButton);
    buttonRow->addWidget(runButtons, 1);
    buttonRow->addWidget(advancedButton, 0, Qt::AlignTop);
    layout->addLayout(buttonRow);
}

// One banner serves every problem. All four buttons are made here once, and showBanner or
// showPortBanner then shows the one that fits the case.
void BridgeWindow::buildBanner()
{
    banner = new QFrame;
    banner->setObjectName(QStringLiteral("banner"));
    auto* row = new QHBoxLayout(banner);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(10);
    bannerText = plainLabel(QString(), "bannerText");
    bannerText->setWordWrap(true);
    row->addWidget(bannerText, 1);
    wasapiButton = new QPushButton(tr("改用 WASAPI"));
    changePortButton = new QPushButton(tr("换一个端口"));
    sharedButton = new QPushButton(tr("改用共享通道"));
    changeDeviceButton = new QPushButton(tr("换设备"));
    for (QPushButton* button : {wasapiButton, changePortButton, sharedButton, changeDeviceButton})
        row->addWidget(button);
    banner->hide();
}

void BridgeWindow::setDotColor(const char* color)
{
    // A style sheet on the label itself wins over the window's rule for the dot, but only for the
    // colour; its font size and background still come from the window's style.
    dotLabel->setStyleSheet(QStringLiteral("color:%1;").arg(QLatin1String(color)));
}

// Touches a widget, so it may only run on the GUI thread. Text from another thread has to be
// handed over first.
void BridgeWindow::appendLog(const QString& line) { logView->appendPlainText(line); }

// Begins a drag when the left button goes down in the header. Kept is the distance from the
// window's corner to the pointer, in screen coordinates: with the pointer at (500, 300) and the
// corner at (420, 290) it is (80, 10). The header's buttons take their own clicks, so pressing
// them starts no drag.
void BridgeWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && header->geometry().contains(event->position().toPoint())) {
        dragging = true;
        const QPoint global = event->globalPosition().toPoint();
        dragOffsetX = global.x() - frameGeometry().topLeft().x();
        dragOffsetY = global.y() - frameGeometry().topLeft().y();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void BridgeWindow::mouseMoveEvent(QMouseEvent* event)
{
    // Screen coordinates are needed because the window moves under the pointer and local ones
    // would shift with it. With the offset (80, 10), a pointer at (530, 310) puts the corner at
    // (450, 300). The button is tested too, so a release that never arrived does not leave the
    // window stuck to the pointer.
    if (dragging && (event->buttons() & Qt::LeftButton)) {
        const QPoint global = event->globalPosition().toPoint();
        move(global.x() - dragOffsetX, global.y() - dragOffsetY);
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void BridgeWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && dragging) {
        dragging = false;
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

// Opens or closes the advanced panel and fits the window's height to it. The height before opening
// is kept, so closing returns to it: a window of 460 that grew to 800 goes back to 460, even if
// the user resized it in between.
void BridgeWindow::toggleAdvanced(bool open)
{
    // Must be read before the card is shown and refit changes the height.
    if (open)
        collapsedHeight = height();
    advancedCard->setVisible(open);
    advancedButton->setText(open ? tr("高级设置 ▴") : tr("高级设置 ▾"));
    if (open)
        refit(std::max(fittingHeight(), height()));
    else
        refit(collapsedHeight > 0 ? collapsedHeight : fittingHeight());
}

// Works out the height at which nothing has to scroll: the header plus what the content needs at
// its present width. Wrapped labels get taller as the window gets narrower, so the plain size hint
// alone would not do.
int BridgeWindow::fittingHeight() const
{
    // Layouts recompute late, normally in the event loop. Activating both now makes the sizes
    // below include a card just shown or a text just changed.
    if (layout())
        layout()->activate();
    content->layout()->activate();
    // The viewport is what the content is really given, a scroll bar already taken off. Before it
    // has a width, the content's own is used.
    const int width = scrollArea->viewport()->width() > 0 ? scrollArea->viewport()->width() : content->width();
    // The -1 for content whose height does not depend on its width simply loses against the
    // minimum hint in the max below.
    const int needed = content->hasHeightForWidth() ? content->heightForWidth(width) : -1;
    return header->height() + std::max(needed, content->minimumSizeHint().height());
}

// Sets the height, leaving the width alone, and moves the window up when its lower edge would
// leave the screen. QRect::bottom() is the last row inside, hence the + 1: in a room of rows 0 to
// 1039, a frame 900 high is moved to row 140 and ends at 1039. If it is taller than the room, the
// top edge wins.
void BridgeWindow::refit(int wanted)
{
    const QScreen* shown = screen();
    const QRect room = shown ? shown->availableGeometry() : QRect();
    if (shown)
        wanted = std::min(wanted, room.height());
    // The minimum height is applied after the screen's limit, so it wins on a very low screen.
    resize(width(), std::max(wanted, minimumHeight()));
    // The bottom edge stays on the screen.
    if (shown && isVisible() && frameGeometry().bottom() > room.bottom())
        move(x(), std::max(room.top(), room.bottom() - frameGeometry().height() + 1));
}

QString BridgeWindow::announceName() const
{
    // A name of blanks only counts as empty and gives way to the computer's name. The settings
    // keep the text as it was typed.
    const QString name = nameEdit->text().trimmed();
    return name.isEmpty() ? QHostInfo::localHostName() : name;
}

void BridgeWindow::onLanguageChosen(int index)
{
    // A combo box reports -1 when it has no current item, for which there is no code to save.
    if (index < 0)
        return;
    saveUiLanguage(langCombo->itemData(index).toString());
    appendLog(tr("[界面] 语言已保存: %1 —— 重启输出桥后生效").arg(langCombo->itemText(index)));
    showInformation(this, tr("界面语言"), tr("语言已保存，重启输出桥后生效。"));
}

QString BridgeWindow::localAddresses()
{
    QStringList others;
    QStringList loopback;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        const QString text = address.toString();
        // Link-local addresses, which a system gives itself when no address was assigned, are left
        // out.
        if (text.startsWith(QLatin1String("169.254.")))
            continue;
        if (address.isLoopback() || text.startsWith(QLatin1String("127.")))
            loopback << text;
        else
            others << text;
    }
    others.sort(Qt::CaseSensitive);
    others += loopback;
    if (others.isEmpty())
        others << QStringLiteral("127.0.0.1");
    return others.join(QStringLiteral(", "));
}

void BridgeWindow::updateAddressHint()
{
    const QString list = localAddresses();
    const QString first = list.section(QLatin1Char(','), 0, 0).trimmed();
    addressLabel->setText(
        tr("%1    （在运算机上填：%2:%3）").arg(ltrIsolated(list), first, QString::number(portSpin->value())));
}

// ---- What the receive control shows.

ReceiveRequest BridgeWindow::receiveRequest() const
{
    // Copies the widgets' values into a plain struct, so whoever uses it needs no access to the
    // widgets. The combo boxes give their codes, not the shown texts, which change with the
    // language. Later changes in the window do not reach a request already made.
    ReceiveRequest r;
    r.port = portSpin->value();
    r.deviceString = receiverDeviceString(deviceCombo->currentData().toString());
    r.bufferMs = bufferSpin->value();
    r.exclusive = exclusiveCheck->isChecked();
    r.backend = receiverBackendCode(backendCombo->currentData().toString());
    r.bits = bitsCombo->currentData().toInt();
    return r;
}

// Called with true when nothing runs and false while receiving; start and stop are always
// opposite. The room name stays editable in both states because onNameEdited passes a new name on
// at once.
void BridgeWindow::setRxWidgetsEnabled(bool enabled)
{
    startButton->setEnabled(enabled);
    stopButton->setEnabled(!enabled);
    for (QWidget* w :
         {static_cast<QWidget*>(portSpin), static_cast<QWidget*>(bufferSpin), static_cast<QWidget*>(deviceCombo),
          static_cast<QWidget*>(backendCombo), static_cast<QWidget*>(bitsCombo)})
        w->setEnabled(enabled);
}

// Switches the window to the receiving state; showStopped is its counterpart and has to undo what
// is set here. The headline stays general until refreshStatus sees frames and can name the format.
void BridgeWindow::showReceiving(const QString& deviceString)
{
    heroLabel->setText(tr("正在接收"));
    setDotColor("#C9A96E");
    setRxWidgetsEnabled(false);
    // The machine's addresses may have changed since they were last read.
    updateAddressHint();
    statusTimer.start();
    statusCard->show();
    // Beside the main card the status card can make the row taller.
    if (fittingHeight() > height())
        refit(fittingHeight());
    tray.setReceiving(true, deviceString);
}

void BridgeWindow::showStopped()
{
    // Stopped first, so that no further tick paints the texts of a running receiver over the
    // stopped state.
    statusTimer.stop();
    tray.stopAnimation();
    // The overlay would otherwise go on claiming that audio plays.
    if (mediaControls)
        mediaControls->setPlaying(false);
    heroLabel->setText(tr("未接收"));
    statusCard->hide();
    setDotColor("#5C5866");
    setRxWidgetsEnabled(true);
    tray.setReceiving(false);
}

void BridgeWindow::showStartFailed() { heroLabel->setText(tr("启动失败（看日志）")); }

// The orderly end, reached from the tray menu or from closing the window when there is no tray
// icon. The settings are saved first, then the receiver and the tray icon are let go, and only
// then is the application asked to quit.
void BridgeWindow::quitApp()
{
    saveSettings();
    statusTimer.stop();
    receive.shutdown();
    tray.release();
    // Must be set before quit(): Qt first asks open windows to close, and closeEvent would
    // otherwise hide the window and refuse, or call quitApp again.
    quitting = true;
    QCoreApplication::quit();
}

// Picks the banner for a judged log line. A port problem gets its text from the line itself; the
// other kinds bring a finished text in the verdict.
void BridgeWindow::showRxBanner(const RxLineVerdict& verdict, const QString& line)
{
    if (verdict.kind == BannerKind::Port)
        showPortBanner(line);
    else
        showBanner(verdict.text, verdict.kind == BannerKind::Asio, verdict.kind == BannerKind::Exclusive);
}

void BridgeWindow::hideRxBanner() { banner->hide(); }

// Shows the banner with exactly one button. ASIO goes before exclusive mode, and when neither is
// set the choice of another device is offered.
void BridgeWindow::showBanner(const QString& text, bool isAsio, bool isExclusive)
{
    bannerText->setText(text);
    // Every button is set on each call, because the banner may still carry the one from an earlier
    // problem.
    changePortButton->hide();
    wasapiButton->setVisible(isAsio);
    sharedButton->setVisible(!isAsio && isExclusive);
    changeDeviceButton->setVisible(!isAsio && !isExclusive);
    banner->show();
    setDotColor("#D9734A");
    if (bridgeSelfTestMode())
        std::fprintf(stderr, "[banner] shown type=%s\n", isAsio ? "asio" : isExclusive ? "exclusive" : "device");
}

void BridgeWindow::showPortBanner(const QString& line)
{
    bannerText->setText(portBannerText(line));
    wasapiButton->hide();
    sharedButton->hide();
    changeDeviceButton->hide();
    changePortButton->show();
    banner->show();
    setDotColor("#D9734A");
}

// Gives each banner button its remedy. The first two change a setting and restart the receiver if
// there is one, since a running one keeps the values it was started with; otherwise the change
// waits for the next start. The other two open the advanced panel at the right field and leave the
// choice to the user.
void BridgeWindow::connectBannerButtons()
{
    connect(sharedButton, &QPushButton::clicked, this, [this] {
        exclusiveCheck->setChecked(false);
        banner->hide();
        if (receive.receiver()) {
            stopRx();
            startRx();
        }
    });
    connect(wasapiButton, &QPushButton::clicked, this, [this] {
        // The index change calls refreshDevices before it returns, so selectDefaultEndpoint
        // already searches the new backend's list. The combo box is disabled while receiving, but
        // that only stops the user, not this call.
        const int wasapi = backendCombo->findData(QStringLiteral("wasapi"));
        if (wasapi >= 0)
            backendCombo->setCurrentIndex(wasapi);  // refills the device list
        selectDefaultEndpoint();
        banner->hide();
        if (receive.receiver()) {
            stopRx();
            startRx();
        }
    });
    connect(changePortButton, &QPushButton::clicked, this, [this] {
        advancedCard->show();
        // Checking the button runs toggleAdvanced, which also fits the window's height. If it is
        // checked already there is no signal, and the panel is open anyway.
        advancedButton->setChecked(true);
        portSpin->setFocus();
        portSpin->selectAll();
        banner->hide();
    });
    connect(changeDeviceButton, &QPushButton::clicked, this, [this] {
        advancedCard->show();
        advancedButton->setChecked(true);
        deviceCombo->setFocus();
    });
}

void BridgeWindow::selectDefaultEndpoint()
{
    // The default endpoint of the new list, never the null sink: the first "★ " entry, else the first
    // entry after "null".
    for (int i = 1; i < deviceCombo->count(); ++i) {
        // Begins at 1 because refreshDevices always puts the null sink at 0.
        if (deviceCombo->itemText(i).startsWith(QStringLiteral("★ "))) {
            deviceCombo->setCurrentIndex(i);
            return;
        }
    }
    // With a count of 1 there is only the null sink, and the selection stays where it is.
    if (deviceCombo->count() > 1)
        deviceCombo->setCurrentIndex(1);
}

// ---- The status texts, every 400 ms while receiving.

void BridgeWindow::refreshStatus()
{
    // A tick may find no receiver, and then there is nothing to show.
    qarn_bridge_rx::Receiver* rx = receive.receiver();
    if (!rx)
        return;

    using namespace std::chrono;
    // With ticks every 400 ms and the last message at 0, the ticks at 400 and 800 do nothing and
    // the one at 1200 asks for a heartbeat, so the sender hears from this side even when there is
    // nothing else to tell it.
    if (rx->hasSender() && qarn_bridge_rx::Receiver::Clock::now() - rx->lastSentToSender() > seconds(1))
        rx->requestHeartbeat();

    statusCard->showFigures(*rx, exclusiveCheck->isChecked());
    const uint64_t in = rx->stats().in.load();
    // Playing means that the frame count moved since the last tick. The test is for a difference,
    // not for growth, because a new receiver may count from a lower number than the last one
    // reached.
    const bool playing = in != lastInFrames;
    lastInFrames = in;
    const qarn_bridge_rx::StreamMeta meta = rx->metadata();
    updateMediaControls(meta.title, meta.artist, meta.album, playing);

    // Unlike playing, this stays true through a pause, as the count does not go back. It picks the
    // dot's colour: green for a sender with frames, gold when only one of the two is there, grey
    // for neither.
    const bool framesArrived = in > 0;
    const QString sender = QString::fromStdString(rx->senderText());
    const char* color;
    if (!sender.isEmpty()) {
        statusLine->setText(tr("运算机：%1").arg(ltrIsolated(sender)));
        color = framesArrived ? "#7BC47F" : "#C9A96E";
    } else {
        statusLine->setText(tr("等待运算机连接… 运算机上：输出设备 → 「输出桥」→ 选「%1」").arg(announceName()));
        color = framesArrived ? "#C9A96E" : "#5C5866";
    }
    setDotColor(color);

    if (framesArrived) {
        const QString format = statusCard->format();
        heroLabel->setText(format.isEmpty() ? tr("正在接收") : tr("正在接收 · %1").arg(ltrIsolated(format)));
    }
    // New texts can need a little more room (another line, a taller font for some characters): the
    // window grows with them while the screen has room.
    if (fittingHeight() > height())
        refit(fittingHeight());
}

// ---- The media overlay.

void BridgeWindow::initMediaControls()
{
    // Created on first use. create() can return nothing; the caller checks for that, and the next
    // tick tries again.
    if (!mediaControls)
        mediaControls = MprisOverlay::create();
}

void BridgeWindow::updateMediaControls(const std::string& title, const std::string& artist, const std::string& album,
                                       bool playing)
{
    // The playing state is passed on at each tick, the track only when its title differs from the
    // last one shown. A new artist or album under the same title therefore does not update the
    // overlay.
    initMediaControls();
    if (!mediaControls)
        return;
    mediaControls->setPlaying(playing);
    const QString text = QString::fromStdString(title);
    // Only a new title refreshes the display.
    if (text == lastMediaTitle)
        return;
    lastMediaTitle = text;
    mediaControls->setTrack(text, QString::fromStdString(artist), QString::fromStdString(album));
}

// ---- The device list.

void BridgeWindow::refreshDevices()
{
    // Clearing drops the selection, and the first item added becomes the current one. After a
    // refresh the null sink is therefore selected until the user, loadSettings or
    // selectDefaultEndpoint picks a device.
    deviceCombo->clear();
    deviceCombo->addItem(tr("无设备（只测通路，不出声）"), QStringLiteral("null"));
    const bool asio = backendCombo->currentData().toString() == QLatin1String("asio");
    const DeviceProbe probe = probeOutputDevices(asio);
    // No answer is not the same as an empty list: the first is logged as a failed probe and leaves
    // only the null sink, the second goes on and reports 0 devices.
    if (!probe.answered) {
        appendLog(tr("[界面] 设备探测没有返回内容（库内 probe 失败或被拒）"));
        return;
    }
    for (const DeviceItem& item : probe.items)
        deviceCombo->addItem(item.label, item.data);
    if (asio)
        appendLog(tr("[界面] ASIO 驱动 %1 个（来自 -list-asio；没有就是这台机器没装 ASIO）").arg(probe.items.size()));
    else
        appendLog(tr("[界面] 设备 %1 台（库内只读探测 %2）")
                      .arg(QString::number(probe.items.size()), ltrIsolated(probe.mode)));
    if (bridgeSelfTestMode()) {
        std::fprintf(stderr, "[bridge-gui] devices=%d\n", int(probe.items.size()));
        std::fprintf(stderr, "[bridge-gui] addr=%s\n", qUtf8Printable(localAddresses()));
        // Item 0 is the null sink, so dev0 is the item at index 1.
        if (deviceCombo->count() > 1)
            std::fprintf(stderr, "[bridge-gui] dev0=%s\n", qUtf8Printable(deviceCombo->itemText(1)));
    }
}

// ---- The settings.

void BridgeWindow::loadSettings()
{
    // Keeps saveSettings from writing until the last line clears it, so no return may be added in
    // between without clearing it too.
    loadingSettings = true;
    std::unique_ptr<QSettings> s = openSettings();
    // A key that is not stored leaves the default from buildAdvancedForm in place, here and for
    // the settings below.
    if (s->contains(QStringLiteral("port")))
        portSpin->setValue(s->value(QStringLiteral("port")).toInt());
    if (s->contains(QStringLiteral("buffer_ms")))
        bufferSpin->setValue(s->value(QStringLiteral("buffer_ms")).toInt());

    const int backendBefore = backendCombo->currentIndex();
    {
        // Without the block, changing the index would probe the devices through the connected
        // signal, and the comparison after this scope would probe them a second time.
        const QSignalBlocker block(backendCombo);
        const QString name = settingText(s->value(QStringLiteral("backend_name")));
        // The name is tried first because it still fits when the items change their order. Only
        // without a known name is the stored index used, kept inside the list: with three items 7
        // becomes 2 and -4 becomes 0.
        const int byName =
            name.isEmpty() ? -1 : backendCombo->findData(name, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (byName >= 0)
            backendCombo->setCurrentIndex(byName);
        else if (s->contains(QStringLiteral("backend")))
            backendCombo->setCurrentIndex(
                std::max(0, std::min(s->value(QStringLiteral("backend")).toInt(), backendCombo->count() - 1)));
    }
    // The list was filled for the first backend; another one lists other devices, which the saved
    // device must be matched against.
    if (backendCombo->currentIndex() != backendBefore)
        refreshDevices();

    if (s->contains(QStringLiteral("exclusive"))) {
        // Read as text so that both numbers and words work: "1" and "true" switch it on; an empty
        // text, "0" and " False " switch it off.
        const QString text = settingText(s->value(QStringLiteral("exclusive"))).trimmed().toLower();
        exclusiveCheck->setChecked(!(text.isEmpty() || text == QLatin1String("false") || text == QLatin1String("0")));
    }
    if (s->contains(QStringLiteral("bits"))) {
        // A depth that is not offered, such as 20, gives -1 and leaves the selection alone.
        const int bits = bitsCombo->findData(s->value(QStringLiteral("bits")).toInt());
        if (bits >= 0)
            bitsCombo->setCurrentIndex(bits);
    }

    // Comes after the backend, whose change refills the list. A device that is unplugged now is
    // only reported in the log; the null sink stays selected, and the stored value remains until
    // the next save.
    const QString device = settingText(s->value(QStringLiteral("device")));
    if (!device.isEmpty()) {
        const int found = findDeviceItem(deviceCombo, device);
        if (found >= 0)
            deviceCombo->setCurrentIndex(found);
        else
            appendLog(tr("[界面] 上次的输出设备「%1」现在不在列表里 —— 请重新选一台").arg(device));
    }

    if (s->contains(QStringLiteral("auto_rx")))
        autoRxCheck->setChecked(s->value(QStringLiteral("auto_rx")).toInt() != 0);
    // The entry itself is the stored state: reading it never writes it.
    autostartCheck->setChecked(isAutostartEnabled());
    if (s->contains(QStringLiteral("use_tray")))
        useTrayCheck->setChecked(s->value(QStringLiteral("use_tray")).toInt() != 0);

    statusLine->setText(tr("等待运算机连接… 运算机上：输出设备 → 「输出桥」→ 选「%1」").arg(announceName()));
    updateAddressHint();

    // In self-test mode the restored state also goes to stderr, where it can be read without the
    // window. At most six devices are listed.
    if (bridgeSelfTestMode()) {
        QStringList items;
        for (int i = 0; i < std::min(6, deviceCombo->count()); ++i)
            items << QStringLiteral("%1=%2").arg(i).arg(deviceCombo->itemData(i).toString());
        std::fprintf(stderr, "[bridge-gui] devitems %s\n", qUtf8Printable(items.join(QLatin1Char(' '))));
        std::fprintf(stderr, "[bridge-gui] devraw '%s'\n",
                     qUtf8Printable(settingText(openSettings()->value(QStringLiteral("device")))));
        std::fprintf(stderr, "[bridge-gui] settings port=%d buffer=%d backend=%d excl=%d dev=%s\n", portSpin->value(),
                     bufferSpin->value(), backendCombo->currentIndex(), exclusiveCheck->isChecked() ? 1 : 0,
                     qUtf8Printable(deviceCombo->currentData().toString()));
    }
    appendLog(tr("[界面] 已恢复上次设置 (端口 %1, 缓冲 %2 ms, 后端 %3, %4)")
                  .arg(QString::number(portSpin->value()), QString::number(bufferSpin->value()),
                       backendCombo->currentText(), exclusiveCheck->isChecked() ? tr("独占/直出") : tr("共享通道")));
    loadingSettings = false;
}

void BridgeWindow::saveSettings()
{
    // A save while the settings load would overwrite the saved device that the list does not hold now.
    if (loadingSettings || bridgeSelfTestMode())
        return;
    std::unique_ptr<QSettings> s = openSettings();
    s->setValue(QStringLiteral("port"), portSpin->value());
    s->setValue(QStringLiteral("buffer_ms"), bufferSpin->value());
    // Both forms are written: loadSettings prefers the name and falls back on the index.
    s->setValue(QStringLiteral("backend_name"), backendCombo->currentData().toString());
    s->setValue(QStringLiteral("backend"), backendCombo->currentIndex());
    s->setValue(QStringLiteral("exclusive"), exclusiveCheck->isChecked() ? 1 : 0);
    s->setValue(QStringLiteral("device"), deviceCombo->currentData().toString());
    s->setValue(QStringLiteral("bits"), bitsCombo->currentData().toInt());
    s->setValue(QStringLiteral("auto_rx"), autoRxCheck->isChecked() ? 1 : 0);
    s->setValue(QStringLiteral("use_tray"), useTrayCheck->isChecked() ? 1 : 0);
    s->setValue(QStringLiteral("name"), nameEdit->text());
    s->sync();
}

void BridgeWindow::onNameEdited(const QString& text)
{
    // Runs at each keystroke. The settings object lives only for this statement, and its end
    // writes the value out, so the name is stored before rename() is called.
    openSettings()->setValue(QStringLiteral("name"), text);
    receive.rename();
}

// ---- The tray, closing to it, and the autostart check box.

void BridgeWindow::showNormalRaised()
{
    // Shown first, since a hidden or minimised window can neither be raised nor take the focus.
    showNormal();
    raise();
    activateWindow();
}

TrayActions BridgeWindow::trayActions()
{
    // The actions capture this window, so they must not be called after it is gone. The tray asks
    // for the receiving state through a function and gets the value of that moment, not a copy
    // from when the menu was made.
    TrayActions actions;
    actions.showWindow = [this] { showNormalRaised(); };
    actions.start = [this] { startRx(); };
    actions.stop = [this] { stopRx(); };
    actions.quit = [this] { quitApp(); };
    actions.receiving = [this] { return receive.receiving(); };
    actions.autoRxChosen = [this](bool on) {
        {
            // The choice came from the tray. Without the block, the box's signal would send it
            // straight back through tray.setAutoRx.
            const QSignalBlocker block(autoRxCheck);
            autoRxCheck->setChecked(on);
        }
        // Reads the check box, so it must follow the change above.
        saveSettings();
        appendLog(on ? tr("[界面] 已开启：启动后自动开始接收") : tr("[界面] 已关闭：启动后自动开始接收"));
    };
    return actions;
}

void BridgeWindow::setupTray()
{
    // Set even when no tray is wanted, because the window itself uses the icon too.
    setWindowIcon(FarlinkTray::appIcon());
    if (useTrayCheck->isChecked())
        tray.create(autoRxCheck->isChecked());
}

void BridgeWindow::onUseTrayToggled(bool on)
{
    // The box has its new state before toggled is sent, so setupTray sees it checked and creates
    // the icon.
    if (on)
        setupTray();
    else
        tray.remove();
    appendLog(on ? tr("[界面] 已启用系统托盘（关窗口=收起）")
                 : tr("[界面] 已关闭系统托盘（关窗口=退出程序，设备随之释放）"));
    saveSettings();
}

void BridgeWindow::onAutostartToggled(bool on)
{
    // Writes or removes the entry at once. Nothing goes to the settings file, as loadSettings
    // takes the state from the entry itself.
    const QString error = setAutostart(on);
    if (!error.isEmpty()) {
        appendLog(tr("[界面] 开机自启动设置失败: %1").arg(error));
        // Puts the box back to what still holds. Without the block, this would call the handler
        // again and try to write the opposite state.
        const QSignalBlocker block(autostartCheck);
        autostartCheck->setChecked(!on);
        return;
    }
    appendLog(on ? tr("[界面] 已设置为开机自启动") : tr("[界面] 已取消开机自启动"));
}

void BridgeWindow::closeEvent(QCloseEvent* event)
{
    // quitApp is already under way and Qt is closing the windows; refusing here would stop the
    // quit.
    if (quitting) {
        event->accept();
        return;
    }
    // Without a tray icon to hide into, closing the window is the orderly quit (the device is released).
    if (!useTrayCheck->isChecked() || !tray.icon) {
        event->accept();
        quitApp();
        return;
    }
    // The window is only hidden: the event is refused, the receiver goes on, and the tray menu
    // brings the window back or quits.
    event->ignore();
    hide();
    tray.sayHidden();
}
