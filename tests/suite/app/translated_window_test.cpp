// Corvelle's window in its interface languages: every lookup it makes finds its text in the context the
// translation files have it in, each language shows its own tab titles and start button, and outside
// Traditional Chinese and Japanese nothing Chinese is left on screen.
#include "interface_language.h"

#include "app/mainwindow.h"
#include "app/startup.h"
#include "engine/advanced_options.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

QApplication& app()
{
    static QTemporaryDir folder;
    static QApplication* instance = [] {
        qputenv("QARN_SETTINGS_DIR", folder.path().toLocal8Bit());
        qputenv("TMPDIR", folder.path().toLocal8Bit());
        qunsetenv("QARN_LANG");
        static int argc = 1;
        static char name[] = "suite_translated_window_test";
        static char* argv[] = {name, nullptr};
        auto* created = new QApplication(argc, argv);
        applySettingsDirOverride();
        return created;
    }();
    return *instance;
}

bool hasHan(const QString& text)
{
    for (const char32_t c : text.toUcs4())
        if (QChar::script(c) == QChar::Script_Han)
            return true;
    return false;
}

// Answers every lookup from the English file, as the installed translator would, and keeps each
// lookup of a Chinese text with its context and whether English had it.
class MarkingTranslator : public QTranslator {
public:
    struct Lookup {
        std::string context;
        std::string source;
        bool translated;
    };
    explicit MarkingTranslator(QTranslator* english) : english_(english) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        const QString found = english_->translate(context, source, disambiguation, n);
        if (source && hasHan(QString::fromUtf8(source)))
            lookups.push_back({context ? context : "", source, !found.isEmpty()});
        return found;
    }
    mutable std::vector<Lookup> lookups;

private:
    QTranslator* english_;
};

class TranslatedWindow : public ::testing::Test {
protected:
    void SetUp() override { app(); }
    void TearDown() override { installTranslator(&app(), QStringLiteral("zh")); }
};

// A text looked up in a context the file does not have it in silently stays Chinese; the marking
// translator sees every lookup of building the window with its status bar.
TEST_F(TranslatedWindow, EveryLookupOfTheWindowIsInAContextTheFileHas)
{
    installTranslator(&app(), QStringLiteral("zh"));
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/i18n/en.qm")));
    MarkingTranslator marking(&english);
    ASSERT_TRUE(QCoreApplication::installTranslator(&marking));
    {
        MainWindow window;
        addStatusBarItems(window);
    }
    QCoreApplication::removeTranslator(&marking);

    const std::vector<std::string> contexts = {"MainWindow",    "PreviewDialog", "UiLangRow", "ReferencesGui",
                                               "ThirdPartyGui", "UpdateChecker", "UpdateUi",  "EngineSession",
                                               "main",          "QObject"};
    EXPECT_GT(marking.lookups.size(), 200u) << "the window's texts pass through the translator";
    for (const auto& lookup : marking.lookups) {
        EXPECT_NE(std::find(contexts.begin(), contexts.end(), lookup.context), contexts.end())
            << "context " << lookup.context << " for \"" << lookup.source << "\"";
        EXPECT_TRUE(lookup.translated) << "no English for \"" << lookup.source << "\" in context " << lookup.context;
    }
}

QStringList visibleTexts(QWidget& top)
{
    QStringList texts{top.windowTitle()};
    for (QWidget* w : top.findChildren<QWidget*>()) {
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            texts << b->text();
        if (auto* l = qobject_cast<QLabel*>(w))
            texts << l->text();
        if (auto* g = qobject_cast<QGroupBox*>(w))
            texts << g->title();
        if (auto* e = qobject_cast<QLineEdit*>(w))
            texts << e->placeholderText();
        if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i)
                texts << t->tabText(i);
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                texts << c->itemText(i);
        if (auto* h = qobject_cast<QHeaderView*>(w); h && h->model())
            for (int i = 0; i < h->count(); ++i)
                texts << h->model()->headerData(i, h->orientation()).toString();
    }
    return texts;
}

// The languages whose translation the program embeds, in the order of the language choice.
QStringList translatedLanguages()
{
    QStringList codes;
    int count = 0;
    const UiLanguage* table = uiLanguageTable(&count);
    for (int i = 0; i < count; ++i) {
        const QString code = QString::fromLatin1(table[i].code);
        if (code != QLatin1String("zh") && hasUiTranslation(code))
            codes << code;
    }
    return codes;
}

TEST_F(TranslatedWindow, EachLanguageShowsItsTabTitlesAndStartButton)
{
    const QStringList codes = translatedLanguages();
    ASSERT_TRUE(codes.contains(QStringLiteral("en")));
    for (const QString& code : codes) {
        SCOPED_TRACE(code.toStdString());
        QTranslator file;
        ASSERT_TRUE(file.load(QStringLiteral(":/i18n/%1.qm").arg(code)));
        const auto expected = [&file](const char* source) {
            const QString text = file.translate("MainWindow", source);
            EXPECT_FALSE(text.isEmpty()) << "no translation of " << source;
            return text;
        };
        ASSERT_EQ(installTranslator(&app(), code), code);
        MainWindow window;
        addStatusBarItems(window);
        EXPECT_EQ(window.isRightToLeft(), code == QLatin1String("ar"));
        const char* const tabs[] = {"基本参数", "滤波", "均衡器", "空间与音调", "声道", "播放", "高级", "录音"};
        ASSERT_EQ(window.optionTabs->count(), int(std::size(tabs)));
        for (int i = 0; i < window.optionTabs->count(); ++i)
            EXPECT_EQ(window.optionTabs->tabText(i), expected(tabs[i]));
        EXPECT_EQ(window.startBtn->text(), expected("开始转换"));
        // Long texts make rows wrap, not the window wider than a 1366-pixel screen.
        EXPECT_LE(window.minimumSizeHint().width(), 1350);

        if (code == QLatin1String("hant") || code == QLatin1String("ja"))
            continue;  // both write with Han characters
        // Left as they are: the language row names each language in itself, and the advanced page
        // shows the option table's own descriptions, which are not translated.
        QStringList untranslated{QStringLiteral("中文"), QStringLiteral("繁體中文"), QStringLiteral("日本語")};
        for (const AdvancedOption& option : advancedOptionTable())
            untranslated << QString::fromUtf8(option.toolTip);
        for (const QString& text : visibleTexts(window)) {
            if (!untranslated.contains(text)) {
                EXPECT_FALSE(hasHan(text)) << text.toStdString();
            }
        }
    }
}

}  // namespace
