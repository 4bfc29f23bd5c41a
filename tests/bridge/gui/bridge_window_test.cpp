// The receiver window offscreen: its widgets, texts and rules, the device list, the settings, and the
// receive control with its banners (in a network namespace of its own, as the announcer broadcasts).
#include "gui_test_support.h"

#include "interface_language.h"
#include "netns.h"
#include "protocol.h"
#include "window_settings.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyleOptionSpinBox>
#include <QTextLayout>
#include <QTranslator>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <thread>

using namespace guitest;

namespace {

// The stores are reset before each test body, and windows read them while they are being built. A
// test that needs certain settings or a certain device list therefore writes the files first and
// calls makeWindow() afterwards.
class BridgeWindowTest : public ::testing::Test {
protected:
    void SetUp() override { resetStores(); }
};

// Returns the values behind the entries, in list order and as strings, so a number such as 16
// appears as "16". The visible texts may change with the language, while these values are what
// gets stored and compared.
QStringList itemData(const QComboBox* combo)
{
    QStringList data;
    for (int i = 0; i < combo->count(); ++i)
        data << combo->itemData(i).toString();
    return data;
}

TEST_F(BridgeWindowTest, WidgetsStartAsTheWindowDescribesThem)
{
    // Built on freshly reset stores, so the values below are the defaults. Port 7400 and 60 ms are
    // also what the command line program starts with.
    auto w = makeWindow();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("QARN 输出桥 · 接收端（输出机）"));
    EXPECT_EQ(w->size(), QSize(820, 460));
    EXPECT_EQ(w->minimumSize(), QSize(560, 320));
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w->header->height(), 44);
    EXPECT_EQ(w->header->objectName(), QStringLiteral("hdr"));
    EXPECT_EQ(w->mainCard->objectName(), QStringLiteral("card"));
    EXPECT_EQ(w->dotLabel->objectName(), QStringLiteral("dot"));
    EXPECT_EQ(w->heroLabel->objectName(), QStringLiteral("heroState"));
    EXPECT_EQ(w->heroLabel->text(), QStringLiteral("未接收"));
    EXPECT_EQ(w->startButton->objectName(), QStringLiteral("primary"));
    EXPECT_EQ(w->startButton->text(), QStringLiteral("开始接收"));
    EXPECT_GE(w->startButton->minimumWidth(), 150);
    EXPECT_FALSE(w->stopButton->isEnabled());
    EXPECT_TRUE(w->advancedButton->isCheckable());
    EXPECT_EQ(w->advancedButton->text(), QStringLiteral("高级设置 ▾"));
    // Asks isHidden() and not isVisible(): the window itself has not been shown, so isVisible()
    // would be false for every child, whereas isHidden() is true just for those hidden on their
    // own account.
    EXPECT_TRUE(w->banner->isHidden());
    EXPECT_TRUE(w->advancedCard->isHidden());
    EXPECT_TRUE(w->statusCard->isHidden());
    EXPECT_EQ(w->banner->objectName(), QStringLiteral("banner"));
    EXPECT_EQ(w->changePortButton->text(), QStringLiteral("换一个端口"));

    EXPECT_EQ(w->portSpin->minimum(), 1);
    EXPECT_EQ(w->portSpin->maximum(), 65535);
    EXPECT_EQ(w->portSpin->value(), 7400);
    EXPECT_EQ(w->bufferSpin->minimum(), 20);
    EXPECT_EQ(w->bufferSpin->maximum(), 500);
    EXPECT_EQ(w->bufferSpin->singleStep(), 10);
    EXPECT_EQ(w->bufferSpin->value(), 60);
    EXPECT_EQ(w->bufferSpin->suffix(), QStringLiteral(" ms"));
    EXPECT_TRUE(w->addressLabel->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_TRUE(w->addressLabel->wordWrap());
    EXPECT_EQ(itemData(w->backendCombo), (QStringList{"auto", "wasapi", "asio"}));
    EXPECT_EQ(itemData(w->bitsCombo), (QStringList{"0", "16", "24", "32"}));
    EXPECT_EQ(itemData(w->langCombo),
              (QStringList{"system", "zh", "hant", "en", "ja", "ko", "de", "fr", "es", "pt", "ru", "ar", "pl"}));
    EXPECT_EQ(w->langCombo->itemText(1), QStringLiteral("中文（简体）"));
    EXPECT_EQ(w->langCombo->currentIndex(), 0);
    EXPECT_TRUE(w->exclusiveCheck->isChecked());
    EXPECT_TRUE(w->useTrayCheck->isChecked());
    EXPECT_FALSE(w->autoRxCheck->isChecked());
    EXPECT_EQ(w->deviceCombo->itemData(0).toString(), QStringLiteral("null"));
    EXPECT_EQ(w->deviceCombo->itemText(0), QStringLiteral("无设备（只测通路，不出声）"));
    EXPECT_EQ(w->deviceCombo->maximumWidth(), 300);
    // The list needs one element type, so the spin boxes and combo boxes are cast to their common
    // base first.
    for (QWidget* capped : {static_cast<QWidget*>(w->portSpin), static_cast<QWidget*>(w->bufferSpin),
                            static_cast<QWidget*>(w->backendCombo), static_cast<QWidget*>(w->bitsCombo)})
        EXPECT_EQ(capped->maximumWidth(), 380);
    // Once 500 blocks are reached, Qt drops the oldest ones, which bounds the memory a long
    // session uses for its log.
    EXPECT_EQ(w->logView->maximumBlockCount(), 500);
    EXPECT_EQ(w->statusCard->formatValue->text(), QStringLiteral("—"));
    EXPECT_EQ(w->statusCard->formatValue->objectName(), QStringLiteral("v"));
    EXPECT_EQ(w->statusCard->deviceLabel->text(), QStringLiteral("（尚未打开）"));
    // Building the window opens no port and no device; the receiver appears with the first start.
    EXPECT_EQ(w->receive.receiver(), nullptr);

    // Outside text is never read as markup.
    for (QLabel* label : {w->bannerText, w->heroLabel, w->statusLine, w->statusCard->deviceLabel,
                          w->statusCard->formatValue, w->statusCard->containerValue})
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    // Building the window stores no language.
    EXPECT_FALSE(
        QFile::exists(QSettings(QSettings::IniFormat, QSettings::UserScope, "QARN", "ui-language").fileName()));
}

// Answers each lookup with the context in brackets followed by the source text. A text that went
// through translation is thereby recognisable, and one that went around it stays bare, without any
// real translation file.
class ContextMarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Both values are filled in by one call, so a place marker such as %1 inside the source
        // text is kept for the caller to fill.
        return QStringLiteral("[%1]%2").arg(QString::fromLatin1(context), QString::fromUtf8(source));
    }
    // The base class would report itself as empty, because no file has been loaded into it.
    bool isEmpty() const override { return false; }
};

TEST_F(BridgeWindowTest, TextsAreLookedUpInTheBridgeWindowContextAndPlainTextsAreNot)
{
    ContextMarkingTranslator translator;
    // Installed before the window exists, since the window's texts are looked up while it is
    // built. The inner block destroys the window before the translator is taken out again.
    QCoreApplication::installTranslator(&translator);
    {
        auto w = makeWindow();
        EXPECT_EQ(w->windowTitle(), QStringLiteral("[BridgeWindow]QARN 输出桥 · 接收端（输出机）"));
        EXPECT_EQ(w->deviceCombo->itemText(0), QStringLiteral("[BridgeWindow]无设备（只测通路，不出声）"));
        EXPECT_TRUE(logLines(*w).last().startsWith(QStringLiteral("[BridgeWindow][界面] 已恢复上次设置")));
        EXPECT_TRUE(w->portSpin->toolTip().isEmpty());
        EXPECT_TRUE(w->bufferSpin->toolTip().isEmpty());
        // From here on the texts are expected without the bracketed context: they are names or
        // notes the window shows directly, whatever the language.
        EXPECT_EQ(w->backendCombo->itemText(1), QStringLiteral("WASAPI（Windows）"));
        EXPECT_EQ(w->bitsCombo->itemText(2), QStringLiteral("24-bit"));
        EXPECT_TRUE(w->exclusiveCheck->toolTip().startsWith(QStringLiteral("勾上 = ")));
        EXPECT_EQ(w->langCombo->itemText(0), QStringLiteral("跟随系统"));
        EXPECT_EQ(classifyRxLogLine(QStringLiteral("fail: x"), {}).text,
                  QStringLiteral("[BridgeWindow]输出设备打不开：换一台设备，或先确认它没被别的程序占着。"));
    }
    QCoreApplication::removeTranslator(&translator);
}

TEST_F(BridgeWindowTest, EnglishTranslationIsEmbedded)
{
    ASSERT_TRUE(hasUiTranslation(QStringLiteral("en")));
    installTranslator(&app(), QStringLiteral("en"));
    {
        auto w = makeWindow();
        EXPECT_EQ(w->windowTitle(), QStringLiteral("QARN Output Bridge · Receiver (output machine)"));
        EXPECT_EQ(w->startButton->text(), QStringLiteral("Start receiving"));
        EXPECT_EQ(w->advancedButton->text(), QStringLiteral("Advanced ▾"));
        EXPECT_EQ(w->heroLabel->text(), QStringLiteral("Not receiving"));
    }
    // The application object is shared by the tests, so the source language is put back for those
    // that compare Chinese texts.
    installTranslator(&app(), QStringLiteral("zh"));
}

// Goes through whole code points, so that rare characters stored as surrogate pairs are classified
// too. Japanese kanji belong to the same script, so the result says nothing about Chinese as a
// language.
bool hasHan(const QString& text)
{
    for (const char32_t c : text.toUcs4())
        if (QChar::script(c) == QChar::Script_Han)
            return true;
    return false;
}

// Every language Farlink embeds: its own title and buttons, the direction of Arabic, and outside
// Traditional Chinese and Japanese no text of the translation file left in Chinese (the language
// choice names each language in itself).
TEST_F(BridgeWindowTest, EachEmbeddedLanguageTranslatesTheWindow)
{
    int count = 0;
    const UiLanguage* table = uiLanguageTable(&count);
    for (int i = 0; i < count; ++i) {
        const QString code = QString::fromLatin1(table[i].code);
        // Chinese is the language of the source texts, so there is nothing to look up for it;
        // languages without an embedded file are passed over.
        if (code == QLatin1String("zh") || !hasUiTranslation(code))
            continue;
        SCOPED_TRACE(code.toStdString());
        // A second translator that is loaded but never installed. It gives the expected texts
        // directly from the file, so the comparison does not depend on the installed one.
        QTranslator file;
        ASSERT_TRUE(file.load(QStringLiteral(":/i18n/%1.qm").arg(code)));
        ASSERT_EQ(installTranslator(&app(), code), code);
        {
            auto w = makeWindow();
            EXPECT_EQ(w->isRightToLeft(), code == QLatin1String("ar"));
            for (const auto& [shown, source] : {std::pair{w->windowTitle(), "QARN 输出桥 · 接收端（输出机）"},
                                                {w->startButton->text(), "开始接收"},
                                                {w->advancedButton->text(), "高级设置 ▾"},
                                                {w->heroLabel->text(), "未接收"}}) {
                const QString expected = file.translate("BridgeWindow", source);
                // A missing entry gives an empty text. Without this check a gap in the file would
                // show up just as a confusing mismatch on the next line.
                EXPECT_FALSE(expected.isEmpty()) << source;
                EXPECT_EQ(shown, expected);
            }
            // With both cards open the texts still fit the window's default width.
            w->show();
            w->advancedButton->setChecked(true);
            w->statusCard->show();
            EXPECT_LE(w->minimumSizeHint().width(), 820);
            EXPECT_LE(w->content->minimumSizeHint().width(), 820) << "the form needs no sideways scrolling";
            // Both languages are written with Han characters themselves, so the search for
            // leftovers below could not tell a translation from a source text.
            if (code == QLatin1String("hant") || code == QLatin1String("ja"))
                continue;
            QStringList native;
            for (int j = 0; j < w->langCombo->count(); ++j)
                native << w->langCombo->itemText(j);
            // Buttons, labels and combo entries are collected by type, so new widgets of these
            // kinds are covered without a change here.
            for (QWidget* child : w->findChildren<QWidget*>()) {
                QStringList texts;
                if (auto* b = qobject_cast<QAbstractButton*>(child))
                    texts << b->text();
                if (auto* l = qobject_cast<QLabel*>(child))
                    texts << l->text();
                if (auto* c = qobject_cast<QComboBox*>(child); c && c != w->langCombo)
                    for (int j = 0; j < c->count(); ++j)
                        texts << c->itemText(j);
                // Texts the window shows as they are (the footnote) have no entry in the file.
                for (const QString& text : texts) {
                    // The file is keyed by source text, so finding the shown text in it means that
                    // the text is still a source text. A button still reading 开始接收 in German would
                    // fail: it has Han characters, is a key of the file and names no language. A
                    // text without an entry passes.
                    const bool inFile = !file.translate("BridgeWindow", text.toUtf8().constData()).isEmpty();
                    EXPECT_FALSE(hasHan(text) && inFile && !native.contains(text)) << text.toStdString();
                }
            }
        }
    }
    installTranslator(&app(), QStringLiteral("zh"));
}

TEST_F(BridgeWindowTest, DeviceListFollowsTheBackend)
{
    auto w = makeWindow();
    // The null sink stands first and is not a real device, which is why the log speaks of 3
    // devices while the list has four entries.
    EXPECT_EQ(itemData(w->deviceCombo), (QStringList{"null", "default", "hw:1,0", "pulse"}));
    EXPECT_EQ(w->deviceCombo->itemText(1), QStringLiteral("★ default"));
    EXPECT_EQ(w->deviceCombo->itemText(2), QStringLiteral("hw:1,0 (USB DAC: USB Audio)"));
    EXPECT_TRUE(logLines(*w).contains(QStringLiteral("[界面] 设备 3 台（库内只读探测 -list）")));

    w->deviceCombo->setCurrentIndex(2);
    w->backendCombo->setCurrentIndex(2);  // ASIO: the whole list is replaced, the selection dropped
    EXPECT_EQ(itemData(w->deviceCombo), (QStringList{"null", "asio:Test ASIO"}));
    EXPECT_EQ(w->deviceCombo->currentIndex(), 0);
    EXPECT_EQ(logLines(*w).last(),
              QStringLiteral("[界面] ASIO 驱动 1 个（来自 -list-asio；没有就是这台机器没装 ASIO）"));

    w->backendCombo->setCurrentIndex(0);
    // The length has to be given for the second content: built from the literal alone, the array
    // would stop at the null byte and equal the empty one. Both count as a probe without an
    // answer, and just the null sink stays in the list.
    for (const QByteArray& content : {QByteArray(), QByteArray("\0", 1)}) {
        writeFile(QStringLiteral("list.txt"), content);
        w->refreshButton->click();
        EXPECT_EQ(itemData(w->deviceCombo), QStringList{"null"});
        EXPECT_EQ(logLines(*w).last(), QStringLiteral("[界面] 设备探测没有返回内容（库内 probe 失败或被拒）"));
    }
    QFile::remove(path(QStringLiteral("list.txt")));  // the probe fails
    w->refreshButton->click();
    EXPECT_EQ(itemData(w->deviceCombo), QStringList{"null"});
    EXPECT_EQ(logLines(*w).last(), QStringLiteral("[界面] 设备探测没有返回内容（库内 probe 失败或被拒）"));
}

TEST_F(BridgeWindowTest, SettingsComeBackAfterARestart)
{
    {
        auto w = makeWindow();
        w->portSpin->setValue(7555);
        w->bufferSpin->setValue(120);
        w->backendCombo->setCurrentIndex(1);
        w->exclusiveCheck->setChecked(false);
        w->bitsCombo->setCurrentIndex(2);
        // The entry is found by its value, so the test does not depend on its place in the list.
        w->deviceCombo->setCurrentIndex(w->deviceCombo->findData(QStringLiteral("hw:1,0")));
        w->autoRxCheck->setChecked(true);
        w->useTrayCheck->setChecked(false);
        // The commas matter: an INI reader takes unquoted commas as list separators, so the name
        // comes back whole just if it was stored with quotes.
        w->nameEdit->setText(QStringLiteral("Living room, DAC, 2"));
        w->saveSettings();
    }
    QSettings stored = farlinkSettings();
    // The choice is stored under its value, not as a position in the list, and the checkbox as "0"
    // or "1". The bit depth is stored as 24 although its index was 2.
    EXPECT_EQ(stored.value("backend_name").toString(), QStringLiteral("wasapi"));
    EXPECT_EQ(stored.value("exclusive").toString(), QStringLiteral("0"));
    EXPECT_EQ(stored.value("bits").toInt(), 24);
    // Started with receiving on launch: the start is 600 ms away, the window is gone before.
    auto w = makeWindow();
    EXPECT_EQ(w->portSpin->value(), 7555);
    EXPECT_EQ(w->bufferSpin->value(), 120);
    EXPECT_EQ(w->backendCombo->currentIndex(), 1);
    EXPECT_FALSE(w->exclusiveCheck->isChecked());
    EXPECT_EQ(w->bitsCombo->currentData().toInt(), 24);
    EXPECT_EQ(w->deviceCombo->currentData().toString(), QStringLiteral("hw:1,0"));
    EXPECT_TRUE(w->autoRxCheck->isChecked());
    EXPECT_FALSE(w->useTrayCheck->isChecked());
    EXPECT_EQ(w->nameEdit->text(), QStringLiteral("Living room, DAC, 2"));
    EXPECT_EQ(logLines(*w).last(),
              QStringLiteral("[界面] 已恢复上次设置 (端口 7555, 缓冲 120 ms, 后端 WASAPI（Windows）, 共享通道)"));
    EXPECT_TRUE(w->statusLine->text().startsWith(
        QStringLiteral("等待运算机连接… 运算机上：输出设备 → 「输出桥」→ 选「Living room, DAC, 2」")));
}

// A file edited by hand: each case is the INI text and what the widgets show.
TEST_F(BridgeWindowTest, HandEditedValuesAreReadByTheirRules)
{
    // The expected backend is an index into the combo box, and the expected device is the value of
    // the selected entry.
    struct Case {
        const char* ini;
        int backend;
        bool exclusive;
        const char* device;
    };
    // The rows state the reading rules. A number outside the list goes to the nearest end, so 9
    // becomes 2 and -1 becomes 0. A name wins over the number just when it is spelled exactly, so
    // "WASAPI" falls back to 2. Exclusive mode is turned off by 0, by false in either spelling
    // shown or by an empty value, while "no" leaves it on. "usb dac" ends at hw:1,0, whose visible
    // text contains USB DAC.
    const Case cases[] = {
        {"backend=2\n", 2, true, "null"},
        {"backend=9\n", 2, true, "null"},
        {"backend=-1\n", 0, true, "null"},
        {"backend_name=wasapi\nbackend=2\n", 1, true, "null"},
        {"backend_name=WASAPI\nbackend=2\n", 2, true, "null"},
        {"exclusive=false\n", 0, false, "null"},
        {"exclusive=False\n", 0, false, "null"},
        {"exclusive=\" 0 \"\n", 0, false, "null"},
        {"exclusive=\n", 0, false, "null"},
        {"exclusive=no\n", 0, true, "null"},
        {"device=hw:1,0\n", 0, true, "hw:1,0"},  // unquoted: read back as a list and joined
        {"device=alsa:hw:1,0\n", 0, true, "hw:1,0"},
        {"device=usb dac\n", 0, true, "hw:1,0"},
        {"backend=2\ndevice=asio:Test ASIO\n", 2, true, "asio:Test ASIO"},
    };
    for (const Case& c : cases) {
        writeFile(QStringLiteral("QARN/FarlinkGui.ini"), QByteArray("[General]\n") + c.ini);
        // Makes sure that the file written here is the one the window reads. Otherwise each window
        // would show its defaults, and the rows that expect defaults would pass for the wrong
        // reason.
        ASSERT_EQ(QFileInfo(path(QStringLiteral("QARN/FarlinkGui.ini"))).absoluteFilePath(),
                  QFileInfo(farlinkSettingsFile()).absoluteFilePath());
        auto w = makeWindow();
        EXPECT_EQ(w->backendCombo->currentIndex(), c.backend) << c.ini;
        EXPECT_EQ(w->exclusiveCheck->isChecked(), c.exclusive) << c.ini;
        EXPECT_EQ(w->deviceCombo->currentData().toString(), QString::fromUtf8(c.device)) << c.ini;
    }
}

TEST_F(BridgeWindowTest, AMissingSavedDeviceIsReportedAndKept)
{
    writeFile(QStringLiteral("QARN/FarlinkGui.ini"), "[General]\ndevice=\"hw:7,0\"\nuse_tray=0\n");
    auto w = makeWindow();
    // The selection falls back to the null sink, yet the stored device below is unchanged: showing
    // a fallback must not overwrite the choice the user made.
    EXPECT_EQ(w->deviceCombo->currentIndex(), 0);
    EXPECT_TRUE(logLines(*w).contains(QStringLiteral("[界面] 上次的输出设备「hw:7,0」现在不在列表里 —— 请重新选一台")));
    EXPECT_EQ(farlinkSettings().value("device").toString(), QStringLiteral("hw:7,0"));
}

TEST_F(BridgeWindowTest, RoomNameIsStoredOnEveryEdit)
{
    auto w = makeWindow();
    EXPECT_FALSE(w->announceName().isEmpty()) << "an empty name announces the host name";
    w->nameEdit->setText(QStringLiteral("  Study  "));
    // The store keeps the text exactly as typed, blanks included. The trimming happens when the
    // name is announced, so it does not disturb someone still typing, and no saveSettings() call
    // is needed.
    EXPECT_EQ(farlinkSettings().value("name").toString(), QStringLiteral("  Study  "));
    EXPECT_EQ(w->announceName(), QStringLiteral("Study"));
}

TEST_F(BridgeWindowTest, ChoosingALanguageStoresItAndSaysSo)
{
    // Message boxes are recorded here instead of being shown, so the test does not block on a
    // dialog and can read the title and the text.
    QList<RecordedBox> boxes;
    auto w = makeWindow(&boxes);
    w->langCombo->setCurrentIndex(w->langCombo->findData(QStringLiteral("en")));
    EXPECT_EQ(loadUiLanguage(), QStringLiteral("en"));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].title, QStringLiteral("界面语言"));
    EXPECT_EQ(boxes[0].text, QStringLiteral("语言已保存，重启输出桥后生效。"));
    EXPECT_EQ(logLines(*w).last(), QStringLiteral("[界面] 语言已保存: English —— 重启输出桥后生效"));
    EXPECT_EQ(w->startButton->text(), QStringLiteral("开始接收")) << "nothing is retranslated";
    // The second window selects the stored language while it is built. The count of boxes staying
    // at 1 shows that this selection is not treated as a choice by the user.
    auto again = makeWindow(&boxes);
    EXPECT_EQ(again->langCombo->currentData().toString(), QStringLiteral("en"));
    EXPECT_EQ(boxes.size(), 1);
}

TEST_F(BridgeWindowTest, AdvancedPanelGrowsAndReturnsToTheEarlierHeight)
{
    auto w = makeWindow();
    w->show();
    const int closed = w->height();
    w->advancedButton->setChecked(true);
    EXPECT_FALSE(w->advancedCard->isHidden());
    EXPECT_EQ(w->advancedButton->text(), QStringLiteral("高级设置 ▴"));
    EXPECT_GT(w->height(), closed);
    EXPECT_GE(w->height(), w->sizeHint().height());
    w->advancedButton->setChecked(false);
    // Closing goes back to the height measured before opening, not to one computed from the
    // remaining widgets.
    EXPECT_EQ(w->height(), closed);
    EXPECT_EQ(w->advancedButton->text(), QStringLiteral("高级设置 ▾"));
    // The height is remembered anew at each opening: after the user makes the window 40 pixels
    // taller, closing the panel has to return to that height and not to the first one.
    w->resize(w->width() + 30, closed + 40);
    w->advancedButton->setChecked(true);
    w->advancedButton->setChecked(false);
    EXPECT_EQ(w->height(), closed + 40);
}

// With both cards open, in the languages the window is looked at in: the window stays within the
// screen's available height (the form scrolls instead), every widget of the advanced card gets the
// height (and a button the width) it needs, and none reaches out of the row that holds it.
TEST_F(BridgeWindowTest, BothCardsOpenFitTheScreenAndNoRowIsSqueezed)
{
    for (const char* code : {"zh", "en", "de", "ja", "ar"}) {
        SCOPED_TRACE(code);
        installTranslator(&app(), QLatin1String(code));
        auto w = makeWindow();
        w->show();
        w->statusCard->show();
        w->advancedButton->setChecked(true);
        // Lets pending layout and resize events take effect, since the geometry read below would
        // otherwise be the old one.
        QCoreApplication::processEvents();
        const QRect room = w->screen()->availableGeometry();
        EXPECT_LE(w->frameGeometry().height(), room.height());
        EXPECT_LE(w->frameGeometry().bottom(), room.bottom());
        EXPECT_GT(w->height(), 460) << "opening the card grows the window as far as the screen allows";
        for (QWidget* child : w->advancedCard->findChildren<QWidget*>()) {
            if (!child->isVisible())
                continue;
            const std::string name = child->metaObject()->className() + (" " + child->objectName().toStdString());
            // A wrapping label's height depends on the width it was given, so it is asked for that
            // width. For the other widgets the minimum size hint is the measure.
            const int need =
                child->hasHeightForWidth() ? child->heightForWidth(child->width()) : child->minimumSizeHint().height();
            EXPECT_GE(child->height(), need) << name;
            if (qobject_cast<QAbstractButton*>(child)) {
                EXPECT_GE(child->width(), child->minimumSizeHint().width()) << name;
            }
            // A child's geometry is in its parent's coordinates, so the parent's own rectangle is
            // the one to compare with.
            EXPECT_TRUE(child->parentWidget()->rect().contains(child->geometry())) << name;
        }
        // Everything is reachable: what does not fit scrolls.
        EXPECT_GE(w->content->height(), w->content->minimumSizeHint().height());
        w->advancedButton->setChecked(false);
        // Just the advanced card is closed here. The status card stays open, and the window still
        // returns to its starting height.
        EXPECT_EQ(w->height(), 460);
    }
    installTranslator(&app(), QStringLiteral("zh"));
}

TEST_F(BridgeWindowTest, TheAddressToTypeInIsNeverCut)
{
    installTranslator(&app(), QStringLiteral("en"));
    {
        auto w = makeWindow();
        w->show();
        w->advancedButton->setChecked(true);
        QCoreApplication::processEvents();
        QLabel* line = w->addressLabel;
        // The addresses come as one text separated by commas; the first is the one the window
        // offers together with the port.
        const QString first = BridgeWindow::localAddresses().section(QLatin1Char(','), 0, 0).trimmed();
        const QString typed = QStringLiteral("%1:%2").arg(first).arg(w->portSpin->value());
        EXPECT_TRUE(line->text().contains(typed)) << line->text().toStdString();
        // The explanation wraps: the whole text has the room it needs, and the address one line of it.
        EXPECT_GE(line->height(), line->heightForWidth(line->width()));
        EXPECT_GE(line->contentsRect().width(), line->fontMetrics().horizontalAdvance(typed));
    }
    installTranslator(&app(), QStringLiteral("zh"));
}

// The spin boxes' step buttons carry visible arrows, not blank squares.
TEST_F(BridgeWindowTest, SpinBoxesShowTheirArrows)
{
    auto w = makeWindow();
    w->show();
    w->advancedButton->setChecked(true);
    QCoreApplication::processEvents();
    for (QSpinBox* spin : {w->portSpin, w->bufferSpin}) {
        // Disabled arrows are drawn in dimmer colours, so both states are measured.
        for (bool enabled : {true, false}) {
            spin->setEnabled(enabled);
            QStyleOptionSpinBox option;
            // The style needs a filled option to say where the step buttons lie. initFrom() sets
            // what all widgets share, and the parts special to spin boxes are set by hand below.
            option.initFrom(spin);
            option.subControls = QStyle::SC_All;
            option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
            option.frame = true;
            const QImage image = spin->grab().toImage();
            for (const QStyle::SubControl part : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown}) {
                // The rectangle comes from the style in use, so the test follows the buttons
                // wherever that style puts them.
                const QRect button = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, part, spin);
                ASSERT_FALSE(button.isEmpty());
                int lit = 0;
                for (int y = button.top(); y <= button.bottom(); ++y) {
                    for (int x = button.left(); x <= button.right(); ++x)
                        lit += qGray(image.pixel(x * image.width() / spin->width(),
                                                 y * image.height() / spin->height())) > 70;
                }
                EXPECT_GE(lit, 5) << "enabled=" << enabled << " part=" << int(part);
            }
        }
    }
}

TEST_F(BridgeWindowTest, OnlyTheHeaderDragsTheWindow)
{
    auto w = makeWindow();
    w->show();
    w->move(100, 100);
    // Plays a press, a move and a release, each handled before sendEvent() returns. The global
    // positions are worked out once before the window moves, as a real pointer's would be
    // independent of the window.
    const auto drag = [&w](QPoint local, QPoint by) {
        const QPoint global = w->mapToGlobal(local);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(local), QPointF(global), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(w.get(), &press);
        // A move event has no button that caused it, but the left one is listed as held down,
        // which is what tells a drag from plain hovering.
        QMouseEvent move(QEvent::MouseMove, QPointF(local + by), QPointF(global + by), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(w.get(), &move);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(local + by), QPointF(global + by), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.get(), &release);
    };
    const QPoint start = w->pos();
    // The header is 44 pixels high, so y = 20 lies on it and y = 200 in the second drag lies below
    // it.
    drag(QPoint(300, 20), QPoint(40, 25));
    EXPECT_EQ(w->pos(), start + QPoint(40, 25));
    // Checks that the release ended the drag; otherwise later pointer moves would go on shifting
    // the window.
    EXPECT_FALSE(w->dragging);
    const QPoint after = w->pos();
    drag(QPoint(300, 200), QPoint(40, 25));
    EXPECT_EQ(w->pos(), after);
}

TEST_F(BridgeWindowTest, BannersShowTheirRemedyOnly)
{
    auto w = makeWindow();
    struct Case {
        bool asio, exclusive;
        bool wasapi, shared, change;
    };
    // Each row expects just one remedy. The ASIO backend decides first, so the second row offers
    // WASAPI although exclusive mode is on as well. Exclusive mode alone offers the shared path,
    // and with neither the user is sent to another device.
    for (const Case& c : {Case{true, false, true, false, false}, Case{true, true, true, false, false},
                          Case{false, true, false, true, false}, Case{false, false, false, false, true}}) {
        w->showBanner(QStringLiteral("<b>x</b>"), c.asio, c.exclusive);
        EXPECT_FALSE(w->banner->isHidden());
        EXPECT_EQ(!w->wasapiButton->isHidden(), c.wasapi);
        EXPECT_EQ(!w->sharedButton->isHidden(), c.shared);
        EXPECT_EQ(!w->changeDeviceButton->isHidden(), c.change);
        EXPECT_TRUE(w->changePortButton->isHidden());
        EXPECT_EQ(w->dotLabel->styleSheet(), QStringLiteral("color:#D9734A;"));
    }
    // The reason arrives with a blank and a line end around it, which have to be gone before it is
    // put in brackets.
    w->showPortBanner(QStringLiteral(" bind 占用\n"));
    EXPECT_TRUE(w->bannerText->text().endsWith(QStringLiteral(" (bind 占用)")));
    EXPECT_FALSE(w->changePortButton->isHidden());
    EXPECT_TRUE(w->wasapiButton->isHidden() && w->sharedButton->isHidden() && w->changeDeviceButton->isHidden());

    // This remedy hides the banner and opens the advanced card, where the port can be edited.
    w->changePortButton->click();
    EXPECT_TRUE(w->banner->isHidden());
    EXPECT_FALSE(w->advancedCard->isHidden());
    EXPECT_TRUE(w->advancedButton->isChecked());

    w->showBanner(QStringLiteral("x"), false, false);
    w->changeDeviceButton->click();
    EXPECT_FALSE(w->banner->isHidden()) << "the banner stays while the user picks";

    // Without a receiver the remedies only change the widgets.
    w->sharedButton->click();
    EXPECT_FALSE(w->exclusiveCheck->isChecked());
    EXPECT_TRUE(w->banner->isHidden());
    EXPECT_EQ(w->receive.receiver(), nullptr);
}

TEST_F(BridgeWindowTest, SwitchToWasapiPicksTheDefaultEndpointNeverTheNullSink)
{
    // The marked default stands second in the file, so picking Speakers proves that the mark
    // counts and not the order.
    writeFile(QStringLiteral("list.txt"), "=== x ===\nhw:1,0\tUSB\n[default] Speakers\n");
    auto w = makeWindow();
    w->backendCombo->setCurrentIndex(2);
    w->wasapiButton->click();
    EXPECT_EQ(w->backendCombo->currentData().toString(), QStringLiteral("wasapi"));
    EXPECT_EQ(w->deviceCombo->currentData().toString(), QStringLiteral("Speakers"));

    // The file is read again when the backend changes, so a second switch is enough to see the new
    // list. Without a marked default the first real device is taken, and the null sink at index 0
    // is passed over.
    writeFile(QStringLiteral("list.txt"), "=== x ===\nhw:1,0\tUSB\nhw:2,0\tHDMI\n");
    w->backendCombo->setCurrentIndex(2);
    w->wasapiButton->click();
    EXPECT_EQ(w->deviceCombo->currentData().toString(), QStringLiteral("hw:1,0"));
}

// ---- Receiving (own network namespace: the announcer broadcasts).

int freePort()
{
    QUdpSocket probe;
    // Port 0 lets the system choose a free one. The socket closes on return, so the number is free
    // for the receiver but no longer reserved; use it right away.
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

TEST_F(BridgeWindowTest, AddressLineWithOnlyLoopbackFollowsThePort)
{
    REQUIRE_PRIVATE_NETWORK();  // the namespace has loopback only
    auto w = makeWindow();
    EXPECT_EQ(BridgeWindow::localAddresses(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(w->addressLabel->text(), QStringLiteral("127.0.0.1    （在运算机上填：127.0.0.1:7400）"));
    w->portSpin->setValue(7512);
    EXPECT_EQ(w->addressLabel->text(), QStringLiteral("127.0.0.1    （在运算机上填：127.0.0.1:7512）"));
}

TEST_F(BridgeWindowTest, StartStopAndRestartInPlace)
{
    REQUIRE_PRIVATE_NETWORK();
    auto w = makeWindow();
    w->portSpin->setValue(freePort());
    w->startRx();
    ASSERT_NE(w->receive.receiver(), nullptr);
    EXPECT_TRUE(w->receive.receiving());
    EXPECT_TRUE(w->receive.announcer().running());
    EXPECT_EQ(w->heroLabel->text(), QStringLiteral("正在接收"));
    EXPECT_FALSE(w->startButton->isEnabled());
    EXPECT_TRUE(w->stopButton->isEnabled());
    // These options are fixed while a receiver runs. The exclusive checkbox and the name stay
    // usable, as the two checks after the loop show.
    for (QWidget* locked : {static_cast<QWidget*>(w->portSpin), static_cast<QWidget*>(w->bufferSpin),
                            static_cast<QWidget*>(w->deviceCombo), static_cast<QWidget*>(w->backendCombo),
                            static_cast<QWidget*>(w->bitsCombo)})
        EXPECT_FALSE(locked->isEnabled());
    EXPECT_TRUE(w->exclusiveCheck->isEnabled());
    EXPECT_TRUE(w->nameEdit->isEnabled());
    EXPECT_FALSE(w->statusCard->isHidden());
    EXPECT_TRUE(w->statusTimer.isActive());
    // The key joins the options that the receiver was started with. Its third part is the buffer,
    // which turns from 60 into 80 further down and makes the next start build a new receiver.
    EXPECT_EQ(w->receive.lastKey(), QStringLiteral("%1|null|60|1|0").arg(w->portSpin->value()));

    // Called directly instead of waiting for the timer. No stream has arrived yet, so the fields
    // show dashes and zeros.
    w->refreshStatus();
    EXPECT_EQ(w->statusCard->deviceLabel->text(), QStringLiteral("设备：（尚未打开）"));
    EXPECT_EQ(w->statusCard->formatValue->text(), QStringLiteral("—"));
    EXPECT_EQ(w->statusCard->containerValue->text(), QStringLiteral("—"));
    EXPECT_EQ(w->statusCard->framesValue->text(), QStringLiteral("0 / 0"));
    EXPECT_EQ(w->statusCard->lossValue->text(), QStringLiteral("0 / 0 / 0"));
    EXPECT_EQ(w->statusCard->ppmValue->text(), QStringLiteral("0.0 ppm"));
    EXPECT_EQ(w->dotLabel->styleSheet(), QStringLiteral("color:#5C5866;"));

    // Kept just to compare addresses: the same pointer after a stop and a start means that the
    // receiver, and with it the open device, was reused.
    const qarn_bridge_rx::Receiver* first = w->receive.receiver();
    w->stopRx();
    EXPECT_EQ(w->receive.receiver(), first) << "kept with its device after a stop";
    EXPECT_FALSE(w->receive.receiving());
    EXPECT_FALSE(w->receive.announcer().running());
    EXPECT_TRUE(w->statusCard->isHidden());
    EXPECT_EQ(w->heroLabel->text(), QStringLiteral("未接收"));
    EXPECT_TRUE(w->startButton->isEnabled() && w->portSpin->isEnabled() && w->bitsCombo->isEnabled());
    EXPECT_EQ(logLines(*w).last(), QStringLiteral("[界面] 已停止（设备保持打开，再点开始可秒接）"));

    w->startButton->click();
    EXPECT_EQ(w->receive.receiver(), first);
    EXPECT_TRUE(logLines(*w).contains(QStringLiteral("[界面] 重新开始接收(设备沿用上一次打开的, 不重开)")));

    // Another option builds a new receiver.
    w->stopRx();
    w->bufferSpin->setValue(80);
    w->startRx();
    EXPECT_TRUE(w->receive.receiving());
    // The key is compared here and not the pointer, since a new object may be given the address of
    // the one just freed.
    EXPECT_EQ(w->receive.lastKey(), QStringLiteral("%1|null|80|1|0").arg(w->portSpin->value()));

    // Renaming while receiving reaches the announcer without a restart.
    w->nameEdit->setText(QStringLiteral("Kitchen"));
    EXPECT_EQ(farlinkSettings().value("name").toString(), QStringLiteral("Kitchen"));

    // Quitting differs from stopping: the receiver is destroyed as well, and the settings are
    // stored, here the buffer of 80.
    w->quitApp();
    EXPECT_EQ(w->receive.receiver(), nullptr);
    EXPECT_TRUE(w->quitting);
    EXPECT_EQ(farlinkSettings().value("buffer_ms").toInt(), 80);
}

TEST_F(BridgeWindowTest, APortInUseFailsTheStartWithThePortBanner)
{
    REQUIRE_PRIVATE_NETWORK();
    QUdpSocket holder;
    // The system picks the port and the socket keeps it until the test ends, so the receiver is
    // certain to find it taken.
    ASSERT_TRUE(holder.bind(QHostAddress::AnyIPv4, 0));
    auto w = makeWindow();
    w->portSpin->setValue(holder.localPort());
    w->startRx();
    EXPECT_EQ(w->receive.receiver(), nullptr);
    EXPECT_FALSE(w->receive.receiving());
    EXPECT_EQ(w->heroLabel->text(), QStringLiteral("启动失败（看日志）"));
    EXPECT_TRUE(w->startButton->isEnabled());
    EXPECT_TRUE(w->banner->isHidden()) << "shown only after startRx has returned";
    // The banner is put up by a later event, so the event loop has to run before it can be seen.
    ASSERT_TRUE(waitFor([&] { return !w->banner->isHidden(); }));
    EXPECT_FALSE(w->changePortButton->isHidden());
    EXPECT_TRUE(w->bannerText->text().startsWith(QStringLiteral("端口被占用：")));
    EXPECT_TRUE(logLines(*w).join('\n').contains(QStringLiteral("端口已被占用")));
}

// Arabic with a stream open on the null sink: the counters run right to left like the parts of their
// labels, so that each stands under its own part; the stream format keeps its left-to-right order
// inside the right-to-left hero text; and the null sink gets no remark about exclusive mode.
TEST_F(BridgeWindowTest, ArabicKeepsEachFigureUnderItsLabelAndTheFormatInOnePiece)
{
    REQUIRE_PRIVATE_NETWORK();
    ASSERT_EQ(installTranslator(&app(), QStringLiteral("ar")), QStringLiteral("ar"));
    {
        auto w = makeWindow();
        w->portSpin->setValue(freePort());
        w->startRx();
        ASSERT_NE(w->receive.receiver(), nullptr);
        qarn_bridge_rx::StreamFormat format;
        format.rate = 44100;
        format.channels = 2;
        format.bits = 16;
        // Bytes of one frame: 2 channels of 16 bits make 4.
        format.frameBytes = 4;
        uint8_t open[16];
        qarn_bridge_rx::writeOpenPayload(format, open);
        uint8_t packet[64];
        // An open packet alone is enough to set the format and open the sink; no audio has to
        // follow.
        const size_t size = qarn_bridge_rx::writePacket(uint8_t(qarn_bridge_rx::PacketType::Open), 0, 3, 0, open,
                                                        sizeof open, packet, sizeof packet);
        QUdpSocket sender;
        sender.writeDatagram(reinterpret_cast<const char*>(packet), qint64(size), QHostAddress::LocalHost,
                             quint16(w->portSpin->value()));
        qarn_bridge_rx::Receiver& rx = *w->receive.receiver();
        // The packet is taken up some time after it was sent, and the labels read below depend on
        // both the format and the device text.
        ASSERT_TRUE(waitFor([&] { return rx.currentFormat().rate == 44100 && !rx.deviceText().empty(); }));
        // Written straight into the counters, with a different digit for each, so that every
        // figure can be found again in the label text.
        rx.stats().in.store(10);
        rx.stats().lost.store(1);
        rx.stats().drop.store(2);
        rx.stats().underrun.store(3);
        w->refreshStatus();

        // Where a character of a label's text is drawn, as the label lays it out.
        const auto xOf = [](const QLabel* label, const QString& part) {
            const QString text = label->text();
            QTextLayout layout(text, label->font());
            QTextOption option;
            // Uses the text's own direction, because a layout created by hand would otherwise not
            // order the parts as the label does.
            option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
            layout.setTextOption(option);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            const int at = int(text.indexOf(part));
            EXPECT_GE(at, 0) << part.toStdString();
            // The middle of the glyphs drawn for the part's first character.
            qreal x = -1;
            for (const QGlyphRun& run : layout.glyphRuns(at, 1))
                x = run.boundingRect().center().x();
            return x;
        };
        const QLabel* loss = w->statusCard->lossValue;
        // Running right to left, the first figure has the largest x: lost (1) stands right of drop
        // (2), which stands right of underrun (3).
        EXPECT_GT(xOf(loss, "1"), xOf(loss, "2"));
        EXPECT_GT(xOf(loss, "2"), xOf(loss, "3"));
        // Searching for "0" alone would find the zero inside "10". The closing isolate mark that
        // follows the second figure makes the match unique.
        EXPECT_GT(xOf(w->statusCard->framesValue, "10"), xOf(w->statusCard->framesValue, "0\u2069"));
        const QString hero = w->heroLabel->text();
        ASSERT_TRUE(hero.contains(QStringLiteral("44100 Hz / 2 ch / 16-bit"))) << hero.toStdString();
        EXPECT_LT(xOf(w->heroLabel, "44100"), xOf(w->heroLabel, "Hz"));
        EXPECT_LT(xOf(w->heroLabel, "Hz"), xOf(w->heroLabel, "16-bit"));
        EXPECT_LT(xOf(w->statusCard->ppmValue, "0.0"), xOf(w->statusCard->ppmValue, "ppm"));

        QTranslator file;
        ASSERT_TRUE(file.load(QStringLiteral(":/i18n/ar.qm")));
        const QString remark = file.translate("BridgeWindow", "　—— 独占不可用(蓝牙/系统混音端点), 已走共享通道");
        ASSERT_FALSE(remark.isEmpty());
        // Exclusive mode is on, so the remark's absence below is due to the null sink and not to
        // the setting.
        EXPECT_TRUE(w->exclusiveCheck->isChecked());
        EXPECT_TRUE(w->statusCard->deviceLabel->text().contains(QStringLiteral("dev=null")));
        EXPECT_FALSE(w->statusCard->deviceLabel->text().contains(remark));
        w->quitApp();
    }
    installTranslator(&app(), QStringLiteral("zh"));
}

TEST_F(BridgeWindowTest, ClosingTheWindowQuitsInOrderAndReleasesTheDevice)
{
    REQUIRE_PRIVATE_NETWORK();
    auto w = makeWindow();
    w->show();
    w->portSpin->setValue(freePort());
    w->bufferSpin->setValue(140);
    w->startRx();
    ASSERT_NE(w->receive.receiver(), nullptr);
    // close() returns true just when the window accepts the event, so the window neither refuses
    // nor postpones it.
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(w->quitting);
    EXPECT_EQ(w->receive.receiver(), nullptr);
    EXPECT_FALSE(w->receive.announcer().running());
    EXPECT_FALSE(w->statusTimer.isActive());
    // The test never calls saveSettings(), so the stored 140 shows that closing saves by itself.
    EXPECT_EQ(farlinkSettings().value("buffer_ms").toInt(), 140);
}

TEST_F(BridgeWindowTest, LogLinesFromOtherThreadsArePostedToTheWindow)
{
    auto w = makeWindow();
    // Describes the receiver the line belongs to, not the state of the widgets. Exclusive mode is
    // set in it, which is why the shared remedy is expected.
    const RunningRxOptions exclusive{QStringLiteral("device:hw:1,0"), 0, true};
    // join() waits for the call to return, so the hidden banner right after it proves that the
    // other thread just posted the line. The window changes later, when its own thread runs the
    // event loop.
    std::thread([&] { w->receive.onLogLine("[bridge] 汇聚开不了: fail direct=0\n", exclusive); }).join();
    EXPECT_TRUE(w->banner->isHidden());
    ASSERT_TRUE(waitFor([&] { return !w->banner->isHidden(); }));
    EXPECT_FALSE(w->sharedButton->isHidden());
    ASSERT_TRUE(waitFor([&] { return logLines(*w).last() == QStringLiteral("[bridge] 汇聚开不了: fail direct=0"); }));
    // A line reporting a successful open takes the banner away again, without any action by the
    // user.
    std::thread([&] { w->receive.onLogLine("[bridge] 汇聚已开 hw:1,0\n", exclusive); }).join();
    ASSERT_TRUE(waitFor([&] { return w->banner->isHidden(); }));
}

}  // namespace

// ---- End to end: the test sender's stream through the window into the virtual device.

#ifdef QARN_TEST_SENDER
namespace {

TEST_F(BridgeWindowTest, RenamingWhileReceivingReachesTheNextAnnouncement)
{
    REQUIRE_PRIVATE_NETWORK();
    auto w = makeWindow();
    w->nameEdit->setText(QStringLiteral("Before"));
    w->portSpin->setValue(freePort());
    w->startRx();
    ASSERT_TRUE(w->receive.announcer().running());
    // The bar separates the fields of an announcement, so it has to be replaced before sending;
    // otherwise listeners would read the rest of the name as the next field.
    w->nameEdit->setText(QStringLiteral("Kitchen|DAC"));
    QProcess listener;
    listener.setProcessChannelMode(QProcess::MergedChannels);
    listener.start(QStringLiteral(QARN_TEST_SENDER), {"--listen-announce", "4500"});
    // waitFor() keeps this thread's event loop running while the other program listens.
    // QProcess::waitForFinished() would block the window's thread for that time.
    ASSERT_TRUE(waitFor([&] { return listener.state() == QProcess::NotRunning; }, 30000));
    const QString heard = QString::fromUtf8(listener.readAll());
    EXPECT_TRUE(heard.contains(QStringLiteral(": QARNBRIDGE1|Kitchen_DAC|%1|").arg(w->portSpin->value())))
        << heard.toStdString();
    // The listener starts after the renaming, so the old name must not be heard even once.
    EXPECT_FALSE(heard.contains(QStringLiteral("|Before|")));
    w->stopRx();
}

TEST_F(BridgeWindowTest, StreamFromTheTestSenderReachesTheVirtualDeviceBitExact)
{
    REQUIRE_PRIVATE_NETWORK();
    // An encoded bitstream is passed through untouched from its first byte (never resampled), so the
    // device file must equal what was sent. Two seconds of 16-bit stereo frames at 48 kHz.
    const int frames = 96000;
    // Four bytes per frame, two channels of 16 bits, which makes 96000 * 4 = 384000 bytes.
    QByteArray source(frames * 4, '\0');
    quint32 x = 12345;
    for (char& byte : source) {
        // A linear congruential generator with a fixed start value: the bytes look like noise but
        // are the same in each run. The top byte is used because the low bits of such a generator
        // repeat after short periods.
        x = x * 1664525u + 1013904223u;
        byte = char(x >> 24);
    }
    writeFile(QStringLiteral("src.raw"), source);
    const QString out = path(QStringLiteral("out.raw"));
    // A file left from an earlier run could satisfy the size check below before anything was
    // played.
    QFile::remove(out);
    writeFile(QStringLiteral("list.txt"),
              QStringLiteral("=== output devices ===\n[virtual] virtual:%1?iec=1&rates=48000\n").arg(out).toUtf8());

    auto w = makeWindow();
    // The null sink and the virtual device. If the list file were not read, index 1 would not
    // exist, so the test ends here rather than running without a device.
    ASSERT_EQ(w->deviceCombo->count(), 2);
    w->deviceCombo->setCurrentIndex(1);
    w->portSpin->setValue(freePort());
    w->startRx();
    ASSERT_TRUE(w->receive.receiving());

    QProcess sender;
    sender.setProcessChannelMode(QProcess::MergedChannels);
    // The sender announces the same encoding, 11 with 6 encoded channels, that the passthrough
    // probe asks for. At 48 kHz a packet of 48 frames carries one millisecond.
    sender.start(QStringLiteral(QARN_TEST_SENDER),
                 {"--port", QString::number(w->portSpin->value()), "--session", "5", "--bits", "16", "--encoding", "11",
                  "--enc-channels", "6", "--file", path(QStringLiteral("src.raw")), "--save",
                  path(QStringLiteral("sent.raw")), "--prefill-ms", "100", "--packet-frames", "48"});
    ASSERT_TRUE(waitFor([&] { return sender.state() == QProcess::NotRunning; }, 60000));
    ASSERT_EQ(sender.exitCode(), 0) << sender.readAll().toStdString();

    qarn_bridge_rx::RxStats& stats = w->receive.receiver()->stats();
    // Both conditions are needed: a frame counts as received before it has passed the buffer, so
    // the device file reaches its full size later than the counter.
    ASSERT_TRUE(
        waitFor([&] { return stats.in.load() == uint64_t(frames) && QFileInfo(out).size() == source.size(); }, 30000))
        << "in=" << stats.in.load() << " file=" << QFileInfo(out).size();

    w->refreshStatus();
    EXPECT_EQ(w->statusCard->framesValue->text(), QStringLiteral("%1 / %2").arg(stats.in.load()).arg(stats.out.load()));
    EXPECT_EQ(w->statusCard->lossValue->text(),
              QStringLiteral("%1 / %2 / %3").arg(stats.lost.load()).arg(stats.drop.load()).arg(stats.underrun.load()));
    // The first two figures, lost and dropped, have to be 0 for the files to match. The third,
    // underrun, depends on timing and is left open.
    EXPECT_EQ(w->statusCard->lossValue->text().left(5), QStringLiteral("0 / 0"));
    EXPECT_EQ(w->statusCard->formatValue->text(), QStringLiteral("48000 Hz / 2 ch / 16-bit"));
    EXPECT_EQ(w->heroLabel->text(), QStringLiteral("正在接收 · 48000 Hz / 2 ch / 16-bit"));
    const QString deviceText = QString::fromStdString(w->receive.receiver()->deviceText());
    EXPECT_FALSE(deviceText.isEmpty());
    EXPECT_EQ(w->statusCard->deviceLabel->text(), deviceLineText(deviceText, true));
    EXPECT_EQ(w->statusCard->containerValue->text(), deviceContainerText(deviceText));
    EXPECT_TRUE(w->statusLine->text().startsWith(QStringLiteral("运算机：127.0.0.1:")))
        << w->statusLine->text().toStdString();
    // The dot takes this colour while a stream plays; without one it was #5C5866, and under a
    // banner it is #D9734A.
    EXPECT_EQ(w->dotLabel->styleSheet(), QStringLiteral("color:#7BC47F;"));

    w->stopRx();
    QFile sent(path(QStringLiteral("sent.raw")));
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
    // Checked before the device's file, so that a difference already made by the sender is not
    // blamed on the receiver.
    EXPECT_EQ(sent.readAll(), source) << "the sender sent the file as it is";
    QFile received(out);
    ASSERT_TRUE(received.open(QIODevice::ReadOnly));
    // Compared as a plain bool, so a mismatch prints the message and not 384000 bytes twice.
    EXPECT_TRUE(received.readAll() == source) << "the device got something else than was sent";
}

}  // namespace
#endif
