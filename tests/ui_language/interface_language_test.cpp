// The language module: the table, the rules that pick a language, the translator and the status-bar row.
#include "interface_language.h"

#include "app/mainwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Checks the language functions, the translator, the status-bar row and the restart environment,
// with settings and temporary files sent to a folder that lasts as long as the process. This
// function builds the one QApplication on its first call and returns it afterwards; the folder's
// path is in the environment before the settings override reads it. The fixture calls it first,
// then clears the language variables and the stored choice, so a case sets up just the inputs it
// needs. Cases on the row replace the hooks with recorders, so a restart is counted instead of
// carried out.
QApplication& app()
{
    static QTemporaryDir folder;
    static QApplication* instance = [] {
        qputenv("QARN_SETTINGS_DIR", folder.path().toLocal8Bit());
        qputenv("TMPDIR", folder.path().toLocal8Bit());
        // QApplication refers to argc and argv for as long as it exists, so they are static rather
        // than plain locals of the lambda.
        static int argc = 1;
        static char name[] = "suite_language_test";
        static char* argv[] = {name, nullptr};
        auto* created = new QApplication(argc, argv);
        applySettingsDirOverride();
        return created;
    }();
    return *instance;
}

const char* const kLanguageVariables[] = {"QARN_LANG", "LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};

// Each case starts with none of the variables that decide the language and no stored choice.
class UiLanguageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come first: it points the settings at the temporary folder, and without it the
        // removal below would act on the user's own stored choice.
        app();
        for (const char* name : kLanguageVariables) {
            // An unset variable is kept apart from an empty one, so that TearDown can put back
            // exactly what was there.
            saved_.push_back(qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt);
            qunsetenv(name);
        }
        storedFile().remove(QStringLiteral("ui_lang"));
    }
    void TearDown() override
    {
        for (size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i])
                qputenv(kLanguageVariables[i], *saved_[i]);
            else
                qunsetenv(kLanguageVariables[i]);
        }
        installTranslator(&app(), QStringLiteral("zh"));
        // Hooks may hold references to locals of the finished case and must not be called after
        // it.
        uiLanguageHooks() = {};
    }
    // Opens the same file as the module, by the same format, organisation and application name, so
    // a case can see the raw value that loadUiLanguage might turn into "system".
    static QSettings storedFile()
    {
        return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("QARN"),
                         QStringLiteral("ui-language"));
    }

private:
    std::vector<std::optional<QByteArray>> saved_;
};

TEST_F(UiLanguageTest, TableHoldsTwelveLanguagesAndOnlyArabicIsRightToLeft)
{
    int count = 0;
    const UiLanguage* table = uiLanguageTable(&count);
    ASSERT_EQ(count, 12);
    QStringList codes;
    for (int i = 0; i < count; ++i)
        codes << QLatin1String(table[i].code);
    EXPECT_EQ(codes.join(','), QStringLiteral("zh,hant,en,ja,ko,ru,de,fr,es,pt,ar,pl"));
    EXPECT_EQ(QString::fromUtf8(table[1].nativeName), QStringLiteral("繁體中文"));
    for (const QString& code : codes)
        EXPECT_EQ(isRtlUiLanguage(code), code == QLatin1String("ar")) << code.toStdString();
    EXPECT_TRUE(isKnownUiLanguage(QStringLiteral("pl")));
    EXPECT_FALSE(isKnownUiLanguage(QStringLiteral("PL")));
    // Hebrew is written right to left, but "he" is not a table code, so the answer is false.
    EXPECT_FALSE(isRtlUiLanguage(QStringLiteral("he")));
}

// The text is trimmed, lowered and its underscores become hyphens, then the part before the first
// hyphen must be a table code: "fr_FR.UTF-8" turns into "fr-fr.utf-8" and gives "fr". "-en" has
// nothing before its hyphen and gives no code. Names starting with "zh" are sorted by script or
// region instead.
TEST_F(UiLanguageTest, NormalisesLocaleNames)
{
    const std::pair<const char*, const char*> cases[] = {
        {"zh_TW", "hant"},
        {"zh-Hant-CN", "hant"},
        {"zh_HK", "hant"},
        {"zh_MO", "hant"},
        {"zh_CN", "zh"},
        {"zh", "zh"},
        {"pt_BR", "pt"},
        {"  DE  ", "de"},
        {"hant", "hant"},
        {"sv_SE", ""},
        {"", ""},
        {"   ", ""},
        {"fr_FR.UTF-8", "fr"},
        {"it", ""},
        {"-en", ""},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(normalizeUiLanguage(QString::fromUtf8(text)), QLatin1String(code)) << text;
}

TEST_F(UiLanguageTest, StoredChoiceReadsAsSystemUnlessItIsATableCode)
{
    EXPECT_EQ(loadUiLanguage(), QStringLiteral("system"));
    // Saving filters nothing. These come back as "system" because reading accepts exact table
    // codes, and "EN" differs from "en".
    for (const char* value : {"", "EN", "it", "system"}) {
        saveUiLanguage(QString::fromUtf8(value));
        EXPECT_EQ(loadUiLanguage(), QStringLiteral("system")) << value;
    }
    saveUiLanguage(QStringLiteral("ko"));
    EXPECT_EQ(loadUiLanguage(), QStringLiteral("ko"));
    // The value is stored as given.
    saveUiLanguage(QStringLiteral("EN"));
    EXPECT_EQ(storedFile().value(QStringLiteral("ui_lang")).toString(), QStringLiteral("EN"));
}

// What the program shows, from the override, the stored choice and the environment.
TEST_F(UiLanguageTest, EffectiveLanguageFollowsOverrideStoredChoiceAndSystem)
{
    struct Case {
        const char* stored;  // null: nothing stored
        std::vector<std::pair<const char*, const char*>> env;
        const char* expected;
    };
    // In the second row "it" is no table language, so the override normalises to nothing and the
    // stored "de" wins. "sv_SE" is a real locale without a table row and ends at "en", while "C",
    // "POSIX" and no variable at all end at "zh".
    const Case cases[] = {
        {"de", {{"QARN_LANG", "zh_HK"}}, "hant"},
        {"de", {{"QARN_LANG", "it"}}, "de"},
        {"ru", {{"LANG", "fr_FR.UTF-8"}}, "ru"},
        {"system", {{"LANG", "de_DE.UTF-8"}}, "de"},
        {nullptr, {{"LANG", "de_DE.UTF-8"}}, "de"},
        {"system", {{"LANGUAGE", "fr:en"}}, "fr"},
        {"system", {{"LC_ALL", "ja_JP.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "ja"},
        {"system", {{"LC_MESSAGES", "pl_PL"}, {"LANG", "de_DE.UTF-8"}}, "pl"},
        {"system", {{"LC_ALL", ""}, {"LANG", "es_ES"}}, "es"},
        {"system", {{"LANG", "C"}}, "zh"},
        {"system", {{"LANG", "POSIX"}}, "zh"},
        {"system", {{"LANG", "c"}}, "zh"},
        {"system", {}, "zh"},
        {"system", {{"LANG", "zh_TW.UTF-8"}}, "hant"},
        {"system", {{"LANG", "zh_CN.UTF-8"}}, "zh"},
        {"system", {{"LANG", "sv_SE.UTF-8"}}, "en"},
        {"system", {{"LANG", "ar_EG"}}, "ar"},
    };
    for (const Case& c : cases) {
        // Rows share the process environment, so what an earlier row set is cleared before the
        // next.
        for (const char* name : kLanguageVariables)
            qunsetenv(name);
        if (c.stored)
            saveUiLanguage(QString::fromUtf8(c.stored));
        else
            storedFile().remove(QStringLiteral("ui_lang"));
        std::string label = std::string("stored ") + (c.stored ? c.stored : "(none)");
        for (const auto& [name, value] : c.env) {
            qputenv(name, value);
            label += std::string(" ") + name + "=" + value;
        }
        EXPECT_EQ(effectiveUiLanguage(), QLatin1String(c.expected)) << label;
    }
}

TEST_F(UiLanguageTest, SystemLocaleFallsBackToChinese)
{
    EXPECT_EQ(systemUiLocale().language(), QLocale::Chinese);
    EXPECT_EQ(systemUiLocale().territory(), QLocale::China);
    qputenv("LANG", "de_AT.UTF-8");
    EXPECT_EQ(systemUiLocale().language(), QLocale::German);
}

TEST_F(UiLanguageTest, EnglishTranslatesTheMainWindowAndTheRowInTheirContexts)
{
    // Without the embedded English table installTranslator would still return "en", so this check
    // tells a missing resource from a wrong text.
    ASSERT_TRUE(hasUiTranslation(QStringLiteral("en")));
    EXPECT_EQ(installTranslator(&app(), QStringLiteral("en")), QStringLiteral("en"));
    {
        MainWindow window;
        EXPECT_EQ(window.optionTabs->tabText(0), QStringLiteral("Basic"));
        // A single '&' in a tab title would underline the next letter instead of showing.
        EXPECT_EQ(window.optionTabs->tabText(3), QStringLiteral("Spatial && Tone"));
        EXPECT_EQ(window.optionTabs->tabText(7), QStringLiteral("Recording"));
        EXPECT_EQ(window.startBtn->text(), QStringLiteral("Start Conversion"));
        QComboBox* row = makeUiLanguageRow(&window);
        EXPECT_EQ(row->itemText(0), QStringLiteral("Follow system"));
    }
    // The same text in another context is not the row's.
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "跟随系统"), QStringLiteral("跟随系统"));
    // A lookup that finds nothing returns its source text, so getting the Chinese back means there
    // is no entry under this context.
    EXPECT_EQ(QCoreApplication::translate("UiLangRow", "开始转换"), QStringLiteral("开始转换"));
}

TEST_F(UiLanguageTest, InstallingTwiceLeavesOneTranslator)
{
    installTranslator(&app(), QStringLiteral("en"));
    // A guarded pointer turns null when its object is deleted, so the check after the second
    // install can tell without touching freed memory.
    QPointer<const QTranslator> first = installedUiTranslator();
    ASSERT_TRUE(first);
    installTranslator(&app(), QStringLiteral("en"));
    EXPECT_FALSE(first) << "the earlier translator is deleted";
    ASSERT_TRUE(installedUiTranslator());
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "开始转换"), QStringLiteral("Start Conversion"));
    // Chinese removes it and installs nothing.
    EXPECT_EQ(installTranslator(&app(), QStringLiteral("zh")), QStringLiteral("zh"));
    EXPECT_FALSE(installedUiTranslator());
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "开始转换"), QStringLiteral("开始转换"));
}

// A message handler is a plain function and cannot capture, so it reaches the list through this
// pointer. Other message types are dropped while the handler is installed.
QStringList* capturedWarnings = nullptr;
void captureWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg && capturedWarnings)
        capturedWarnings->append(text);
}

TEST_F(UiLanguageTest, MissingTranslationFallsBackToEnglishWithAWarning)
{
    QStringList warnings;
    capturedWarnings = &warnings;
    // The handler is in place for the single call and is put back before the list goes out of
    // scope; the pointer is cleared for the same reason.
    QtMessageHandler previous = qInstallMessageHandler(captureWarning);
    const QString inForce = installTranslator(&app(), QStringLiteral("fr"));
    qInstallMessageHandler(previous);
    capturedWarnings = nullptr;
    EXPECT_EQ(inForce, QStringLiteral("en"));
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings.first(), QStringLiteral("ui-language: fr 的翻译表 :/i18n/fr.qm 不在资源里 -> 退回 en"));
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "开始转换"), QStringLiteral("Start Conversion"));
}

// The direction comes from the code asked for, not from the one returned. "ar" has no translation
// here, so the call falls back to "en" and still leaves the layout right to left; "xx" is no table
// code and gives left to right.
TEST_F(UiLanguageTest, LayoutDirectionFollowsTheRequestedLanguage)
{
    const std::pair<const char*, Qt::LayoutDirection> cases[] = {
        {"ar", Qt::RightToLeft}, {"hant", Qt::LeftToRight}, {"en", Qt::LeftToRight},
        {"zh", Qt::LeftToRight}, {"xx", Qt::LeftToRight},
    };
    for (const auto& [code, direction] : cases) {
        installTranslator(&app(), QLatin1String(code));
        EXPECT_EQ(QGuiApplication::layoutDirection(), direction) << code;
    }
    // "system" and the override resolve before the direction is chosen.
    qputenv("QARN_LANG", "ar_SA");
    EXPECT_EQ(installTranslator(&app(), QStringLiteral("zh")), QStringLiteral("en"));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    qunsetenv("QARN_LANG");
    saveUiLanguage(QStringLiteral("system"));
    qputenv("LANG", "en_GB.UTF-8");
    EXPECT_EQ(installTranslator(&app(), QStringLiteral("system")), QStringLiteral("en"));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

TEST_F(UiLanguageTest, QtLanguageAndDocumentTag)
{
    EXPECT_EQ(uiLanguageToQtLanguage(QStringLiteral("zh")), QLocale::Chinese);
    EXPECT_EQ(uiLanguageToQtLanguage(QStringLiteral("hant")), QLocale::Chinese);
    EXPECT_EQ(uiLanguageToQtLanguage(QStringLiteral("en")), QLocale::English);
    EXPECT_EQ(uiLanguageToQtLanguage(QStringLiteral("ko")), QLocale::Korean);
    EXPECT_EQ(uiLanguageToQtLanguage(QStringLiteral("xx")), QLocale::English);
    // The tag has three possible values, so "hant" shares "zh", while "ar" and "de" end at "en".
    const std::pair<const char*, const char*> tags[] = {{"zh", "zh"}, {"hant", "zh"}, {"pl", "pl"},
                                                        {"en", "en"}, {"ar", "en"},   {"de", "en"}};
    for (const auto& [stored, tag] : tags) {
        saveUiLanguage(QLatin1String(stored));
        EXPECT_EQ(uiLanguageTag(), QLatin1String(tag)) << stored;
    }
}

// The row offers what has a translation, selects the stored choice and restarts only on a change.
struct RowRecorder {
    QStringList notices;
    int beforeRestart = 0;
    int restarts = 0;
    // The hooks keep this object's address, so the recorder has to outlive the row's last change;
    // TearDown empties them before the next case.
    void install()
    {
        UiLanguageHooks& hooks = uiLanguageHooks();
        hooks.notice = [this](QWidget*, const QString& title, const QString& text) { notices << title + "|" + text; };
        hooks.beforeRestart = [this] { ++beforeRestart; };
        hooks.restart = [this] {
            // At the first restart one save and no restart have been counted, 1 == 0 + 1; a
            // restart without its own save before it would fail here.
            EXPECT_EQ(beforeRestart, restarts + 1) << "settings are saved before the restart";
            ++restarts;
        };
    }
};

TEST_F(UiLanguageTest, RowListsTranslatedLanguagesAndStoresAChange)
{
    RowRecorder recorder;
    recorder.install();
    saveUiLanguage(QStringLiteral("en"));
    QWidget window;
    QComboBox* row = makeUiLanguageRow(&window);
    EXPECT_EQ(row->parent(), &window);
    // System, Chinese and English: "zh" needs no resource, and "en" is the one embedded here.
    ASSERT_EQ(row->count(), 3);
    EXPECT_EQ(row->itemData(0).toString(), QStringLiteral("system"));
    EXPECT_EQ(row->itemText(0), QStringLiteral("跟随系统"));
    EXPECT_EQ(row->itemText(1), QStringLiteral("中文"));
    EXPECT_EQ(row->itemData(2).toString(), QStringLiteral("en"));
    EXPECT_EQ(row->currentIndex(), 2);
    EXPECT_EQ(row->toolTip(), QStringLiteral("界面语言。切换后程序会重启一次以便整套界面换语言。"));
    EXPECT_EQ(recorder.restarts, 0) << "building the row triggers nothing";

    onUiLanguageChanged(row, &window);  // the stored entry again
    EXPECT_EQ(recorder.restarts, 0);

    // Changing the index runs onUiLanguageChanged through the combo box's signal, which stores the
    // code, shows the notice and restarts through the hooks.
    row->setCurrentIndex(1);
    EXPECT_EQ(loadUiLanguage(), QStringLiteral("zh"));
    EXPECT_EQ(recorder.notices, QStringList{QStringLiteral("语言|界面语言已切换，程序将自动重启一次以生效。")});
    EXPECT_EQ(recorder.restarts, 1);

    row->setCurrentIndex(0);
    // Read from the file itself, since loadUiLanguage would answer "system" for a missing entry as
    // well.
    EXPECT_EQ(storedFile().value(QStringLiteral("ui_lang")).toString(), QStringLiteral("system"));
    EXPECT_EQ(recorder.restarts, 2);
}

// Variables the program sets for itself while it runs (its engine log lies in a folder that goes
// when it quits) do not reach the restarted program; what it was started with does.
TEST(RestartEnvironment, StartsFromTheEnvironmentTheProgramWasStartedWith)
{
    qputenv("QARN_LANG_TEST_KEPT", "given");
    // Must be absent when the environment is noted, or the check below would find the inherited
    // value.
    qunsetenv("QARN_ENGINE_LOG");
    rememberStartEnvironment();
    qputenv("QARN_ENGINE_LOG", "/tmp/gone-with-the-old-process/engine.log");
    qputenv("QARN_LANG_TEST_KEPT", "changed");
    const QProcessEnvironment env = restartEnvironment(startEnvironment());
    EXPECT_FALSE(env.contains(QStringLiteral("QARN_ENGINE_LOG")));
    EXPECT_EQ(env.value(QStringLiteral("QARN_LANG_TEST_KEPT")), QStringLiteral("given"));
    qunsetenv("QARN_ENGINE_LOG");
    qunsetenv("QARN_LANG_TEST_KEPT");
}

// A restart the user declines changes nothing: the stored choice and the row stay as they were.
TEST_F(UiLanguageTest, RowKeepsTheLanguageWhenTheRestartIsDeclined)
{
    RowRecorder recorder;
    recorder.install();
    bool allow = false;
    int asked = 0;
    uiLanguageHooks().confirmRestart = [&](QWidget*) {
        ++asked;
        return allow;
    };
    saveUiLanguage(QStringLiteral("en"));
    QWidget window;
    QComboBox* row = makeUiLanguageRow(&window);
    // The refusal comes before storing: the row moves to "zh", the question is asked once, and the
    // row returns to "en" without asking again.
    row->setCurrentIndex(1);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(loadUiLanguage(), QStringLiteral("en"));
    EXPECT_EQ(row->currentData().toString(), QStringLiteral("en"));
    EXPECT_TRUE(recorder.notices.isEmpty());
    EXPECT_EQ(recorder.beforeRestart, 0);
    EXPECT_EQ(recorder.restarts, 0);
    EXPECT_EQ(asked, 1) << "putting the row back asks nothing";

    allow = true;
    row->setCurrentIndex(1);
    EXPECT_EQ(loadUiLanguage(), QStringLiteral("zh"));
    EXPECT_EQ(recorder.restarts, 1);
}

// The restarted program runs as the user would start it: what drove this run stays behind.
TEST(RestartEnvironment, DropsTheAutomationVariablesOnly)
{
    QProcessEnvironment env;
    const char* const dropped[] = {"QARN_AI_AUTORUN", "QARN_AI_AUTOCLOSE", "QARN_GUI_SHOT", "QARN_GUI_INPROC",
                                   "QARN_AI_"};
    // The prefix must match at the start and with its underscore: QARN_AIX lacks the underscore,
    // XQARN_AI_A has a letter in front, and both stay. The bare QARN_AI_ goes.
    const char* const kept[] = {"QARN_LANG", "QARN_SETTINGS_DIR", "QARN_ENGINE_BIN", "PATH", "QARN_AIX", "XQARN_AI_A"};
    for (const char* name : dropped)
        env.insert(QLatin1String(name), QStringLiteral("1"));
    for (const char* name : kept)
        env.insert(QLatin1String(name), QStringLiteral("2"));
    const QProcessEnvironment out = restartEnvironment(env);
    for (const char* name : dropped)
        EXPECT_FALSE(out.contains(QLatin1String(name))) << name;
    for (const char* name : kept)
        EXPECT_EQ(out.value(QLatin1String(name)), QStringLiteral("2")) << name;
}

TEST_F(UiLanguageTest, RowShowsFollowSystemForAStoredLanguageWithoutTranslation)
{
    RowRecorder recorder;
    recorder.install();
    // "fr" passes the table check but has no entry in the row, because its resource is not
    // embedded; the row then shows entry 0.
    saveUiLanguage(QStringLiteral("fr"));
    QWidget window;
    QComboBox* row = makeUiLanguageRow(&window);
    EXPECT_EQ(row->findData(QStringLiteral("fr")), -1);
    EXPECT_EQ(row->currentIndex(), 0);
    EXPECT_EQ(recorder.restarts, 0);
}

}  // namespace
