// Presets: the file format's writer and tolerant reader, the preset folders and list, the preset
// manager and the per-track preset dialog through the dialog seam.
#include "queue_test_support.h"

#include "app/option_controls.h"
#include "app/preset_manager.h"
#include "queue/preset_store.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>

#include <functional>

#include <sys/stat.h>

namespace {

using CO = ConversionOptions;

// Text that fails to parse gives an empty object here, not an error. A typo in a test's JSON would
// therefore read as a preset with no members: no unknown ones and nothing but defaults.
QJsonObject parse(const char* json) { return QJsonDocument::fromJson(QByteArray(json)).object(); }

// A record whose every preset field differs from its default, each in its own way.
CO everyPresetFieldSet()
{
    CO o;
    // Counts the preset rows so that each number and text differs from its neighbours: an int in
    // the third row becomes -1003, a double there 3.125. A reader or writer that swapped two
    // fields would then show up in the comparison.
    int n = 0;
    for (const OptionFieldRow& row : optionFieldRows()) {
        if (!row.preset)
            continue;
        ++n;
        // `row.field` is a variant of member pointers, and `o.** f` reaches the member through the
        // pointer that `get_if` returns. A row of some other type falls through the chain
        // unchanged, which is why the bands and the advanced map are filled by hand below.
        if (auto* f = std::get_if<bool CO::*>(&row.field))
            o.** f = !(o.**f);
        else if (auto* f = std::get_if<int CO::*>(&row.field))
            o.** f = -1000 - n;
        else if (auto* f = std::get_if<double CO::*>(&row.field))
            o.** f = n + 0.125;
        else if (auto* f = std::get_if<std::string CO::*>(&row.field))
            o.** f = "值 " + std::to_string(n);
    }
    o.eq_bands = {EqBand{1000, -3.5, 0.707, 'q'}, EqBand{60, 2, 1, 's'}};
    o.advanced = {{"--dehum", "1"}, {"--stereo-width", "1.2"}};
    return o;
}

// Every preset field of two records, as text, for one comparison with readable output.
QStringList presetFields(const CO& o)
{
    QStringList fields;
    // The comparison goes through the writer, so two records count as equal when they would be
    // saved alike. `QJsonObject` iterates in key order, which keeps the two lists aligned line by
    // line.
    const QJsonObject object = MainWindow::presetToJson(o);
    for (auto it = object.begin(); it != object.end(); ++it)
        fields << it.key() + QLatin1Char('=') +
                      QString::fromUtf8(QJsonDocument(QJsonArray{it.value()}).toJson(QJsonDocument::Compact));
    return fields;
}

TEST(PresetFormat, AllSixtySixFieldsRoundTripThroughTheFile)
{
    const CO written = everyPresetFieldSet();
    const QJsonObject object = MainWindow::presetToJson(written);
    // Bands and the advanced map are among the 66 members. A new preset field changes this number,
    // and also the one expected in the test that saves through the manager.
    EXPECT_EQ(object.size(), 66);
    EXPECT_TRUE(object.value(QLatin1String("algorithm")).toString().startsWith(QStringLiteral("值 ")));
    EXPECT_TRUE(object.value(QLatin1String("eq_bands")).isArray());
    EXPECT_TRUE(object.value(QLatin1String("advanced")).isObject());
    // These two belong to the options but not to a preset: the output path and the OpenCL switch
    // stay out of the file.
    EXPECT_FALSE(object.contains(QLatin1String("output")));
    EXPECT_FALSE(object.contains(QLatin1String("opencl")));

    // Goes through real text instead of handing the object straight over, so number formatting and
    // text encoding are part of what is tested.
    const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Indented);
    // Starts at a value the reader cannot arrive at by chance: the zero expected below proves that
    // the count is written even when nothing is unknown.
    unsigned unknown = 99;
    const CO read = MainWindow::presetFromJson(QJsonDocument::fromJson(text).object(), &unknown, nullptr);
    EXPECT_EQ(unknown, 0u);
    EXPECT_EQ(presetFields(read), presetFields(written));
    // Bands and advanced options are compared on the record itself, since the text comparison
    // above sees them only through the writer. The size is asserted first because the next line
    // indexes the vector.
    ASSERT_EQ(read.eq_bands.size(), 2u);
    EXPECT_EQ(read.eq_bands[1].bwType, 's');
    EXPECT_EQ(read.advanced, written.advanced);
    // What a preset does not carry keeps its default.
    EXPECT_EQ(read.order, 9);
    EXPECT_FALSE(read.opencl);
}

TEST(PresetFormat, TheReaderTakesWhatItKnows)
{
    // One reading: the JSON text, the number of members the reader should report as unknown, and
    // the checks on the resulting record.
    struct Case {
        const char* name;
        const char* json;
        unsigned unknown;
        std::function<void(const CO&)> check;
    };
    // A known member with an unusable value is ignored without being counted as unknown, so the
    // rows with wrong types expect 0 and a default. The unknown count is about names alone: of
    // `gtk_only`, `output` and `taps`, the first two are counted and give 2.
    const Case cases[] = {
        {"whole double is an int", R"({"taps": 65536.0})", 0, [](const CO& o) { EXPECT_EQ(o.taps, 65536); }},
        {"fraction is no int", R"({"taps": 65536.5})", 0, [](const CO& o) { EXPECT_EQ(o.taps, 0); }},
        {"text is no int", R"({"taps": "65536"})", 0, [](const CO& o) { EXPECT_EQ(o.taps, 0); }},
        {"beyond 32 bits", R"({"taps": 4294967296})", 0, [](const CO& o) { EXPECT_EQ(o.taps, 0); }},
        {"one is no bool", R"({"report": 1, "quad": "true"})", 0,
         [](const CO& o) {
             EXPECT_FALSE(o.report);
             EXPECT_FALSE(o.quad);
         }},
        {"no number for a double", R"({"dsreMix": "0.5", "hrtf_mix": null})", 0,
         [](const CO& o) {
             EXPECT_EQ(o.dsreMix, 0);
             EXPECT_EQ(o.hrtf_mix, 0);
         }},
        {"no text for a string", R"({"filter_type": 3})", 0, [](const CO& o) { EXPECT_EQ(o.filter_type, ""); }},
        {"unchecked range", R"({"hrtf_mode": 7, "taps": -5})", 0,
         [](const CO& o) {
             // The reader checks the type, not the range. Bringing 7 into the choices on offer is
             // left to the window; the load test below sees it end at index 1 of the mode box.
             EXPECT_EQ(o.hrtf_mode, 7);
             EXPECT_EQ(o.taps, -5);
         }},
        {"advanced takes texts only", R"({"advanced": {"--dehum": "1", "--dehum-q": 10}})", 0,
         [](const CO& o) {
             // Entries are judged one by one: the number 10 drops `--dehum-q` while its neighbour
             // with a text value stays.
             EXPECT_EQ(o.advanced, (std::map<std::string, std::string>{{"--dehum", "1"}}));
         }},
        {"advanced that is no object", R"({"advanced": ["--dehum"]})", 0,
         [](const CO& o) { EXPECT_TRUE(o.advanced.empty()); }},
        {"bands", R"({"eq_bands": [{"centerFreq": 0, "gainDB": 3}, {"centerFreq": 100, "bwType": "hz"},
                                   {"centerFreq": 50, "bwType": "ω"}, 7, {"centerFreq": 80, "bwType": ""}]})",
         0,
         [](const CO& o) {
             // Three of five entries remain. The one with a centre frequency of 0 and the bare 7
             // are dropped, leaving 100, 50 and 80 in file order.
             ASSERT_EQ(o.eq_bands.size(), 3u);
             EXPECT_EQ(o.eq_bands[0].centerFreq, 100);
             // Gain and bandwidth missing from a band read as 0, and the band is still kept.
             EXPECT_EQ(o.eq_bands[0].gainDB, 0);
             EXPECT_EQ(o.eq_bands[0].bandwidth, 0);
             // The first character of the text decides, so "hz" gives 'h'. An empty text, or a
             // first character that does not fit into one Latin-1 byte, gives 'q'.
             EXPECT_EQ(o.eq_bands[0].bwType, 'h');
             EXPECT_EQ(o.eq_bands[1].bwType, 'q');  // no Latin-1 character
             EXPECT_EQ(o.eq_bands[2].bwType, 'q');
         }},
        {"bands that are no array", R"({"eq_bands": {"centerFreq": 100}})", 0,
         [](const CO& o) { EXPECT_TRUE(o.eq_bands.empty()); }},
        {"unknown members are counted", R"({"gtk_only": 1, "output": "x.dsf", "taps": 8})", 2,
         [](const CO& o) {
             EXPECT_EQ(o.taps, 8);
             EXPECT_EQ(o.output, "");
         }},
        {"missing members keep the defaults", R"({})", 0,
         [](const CO& o) {
             // Defaults that are not zero or empty, so a reader that started from a zeroed record
             // would fail here.
             EXPECT_TRUE(o.pdfreport);
             EXPECT_EQ(o.surround_mix, 80);
             EXPECT_EQ(o.filter_type, "standard");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unsigned unknown = 99;
        // With no base record the reader starts from the default options.
        c.check(MainWindow::presetFromJson(parse(c.json), &unknown, nullptr));
        EXPECT_EQ(unknown, c.unknown);
    }
}

// Shows the three ways a preset meets a base: plain fields are overwritten, bands are appended,
// and advanced options are merged by key.
TEST(PresetFormat, ReadOverABaseKeepsWhatThePresetDoesNotName)
{
    CO base;
    base.taps = 4096;
    base.eq_bands = {EqBand{100, 1, 1, 'q'}, EqBand{200, 2, 2, 'o'}};
    base.advanced = {{"--dehum", "1"}, {"--master", "1"}};
    // The first null pointer shows that the unknown count is optional. The base is passed by
    // address and the merged result comes back as a record of its own.
    const CO read = MainWindow::presetFromJson(
        parse(R"({"eq_bands": [{"centerFreq": 300}], "advanced": {"--master": "2"}, "report": true})"), nullptr, &base);
    EXPECT_EQ(read.taps, 4096);
    EXPECT_TRUE(read.report);
    // Two bands of the base plus one of the preset, with the base's first: 100, 200, 300.
    ASSERT_EQ(read.eq_bands.size(), 3u);
    EXPECT_EQ(read.eq_bands[0].centerFreq, 100);
    EXPECT_EQ(read.eq_bands[2].centerFreq, 300);
    // `--master` is in both and takes the preset's "2"; `--dehum` is in the base alone and stays.
    EXPECT_EQ(read.advanced, (std::map<std::string, std::string>{{"--dehum", "1"}, {"--master", "2"}}));
}

// ---- The store and the dialogs, with the program's and the working folder in a temporary one.
class Presets : public ::testing::Test {
protected:
    // A fatal assertion here makes GoogleTest skip the test body, so no test runs against folders
    // that could not be made. `TearDown` still runs.
    void SetUp() override
    {
        apptest::app();
        ASSERT_TRUE(dir.isValid());
        QDir().mkpath(appDir());
        QDir().mkpath(dir.filePath("work"));
        // The order is program folder, working folder, data folder. The data folder is not created
        // here; the store has to do that when it falls back to it.
        setPresetFolders({appDir(), dir.filePath("work"), dir.filePath("data")});
    }
    // The folders are set through a free function and would outlive the fixture. They are reset
    // while `dir` still exists, before its destructor removes the paths they point to.
    void TearDown() override { setPresetFolders({}); }

    // Two levels deep on purpose: the store also searches the `presets` folder one level above the
    // program, and `app/presets` then still lies inside the temporary folder.
    QString appDir() const { return dir.filePath("app/bin"); }
    QString writeDir() const { return appDir() + QStringLiteral("/presets"); }

    static void writeText(const QString& path, const QByteArray& text)
    {
        // Opening a file for writing does not create its folders, so they are made first. That
        // lets a test name a path in a folder that does not exist yet.
        QDir().mkpath(QFileInfo(path).absolutePath());
        queuetest::writeFile(path, text);
    }
    static QByteArray readText(const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened reads as empty, the same as one without content. Tests that
        // depend on the difference must check existence themselves.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Opens the manager and runs `inside` on it while it is shown.
    static void withManager(MainWindow& w, ScriptedDialogs& answers, std::function<void(PresetManagerDialog&)> inside)
    {
        // The handler must be queued before the click, because it stands in for the user while the
        // dialog is shown. The dialog itself also adds an entry to `answers.asked`, so counts made
        // after this helper begin with one for the manager.
        answers.answerDialog([inside](QDialog* dialog) {
            auto* manager = dynamic_cast<PresetManagerDialog*>(dialog);
            EXPECT_NE(manager, nullptr);
            // `EXPECT_NE` does not stop the handler, so a dialog of another type is kept from
            // being dereferenced.
            if (manager)
                inside(*manager);
            // Hands on what `inside` did to the dialog: if a load accepted it, the caller sees an
            // accepted dialog, otherwise the result it had.
            return dialog->result();
        });
        // The click returns after the handler has run, so `inside` may capture the test's locals
        // by reference and the test can read them right afterwards.
        w.presetManagerBtn->click();
    }

    static QStringList rows(const QListWidget* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }

    QTemporaryDir dir;
};

// Four JSON files give three presets: the second Jazz is hidden by the first, the extension is
// matched in any letter case, and the text file is skipped.
TEST_F(Presets, TheListTakesEachNameFromTheFirstFolderThatHasIt)
{
    writeText(appDir() + "/presets/Jazz.json", "{}");
    writeText(appDir() + "/presets/Warm.JSON", "{}");
    writeText(appDir() + "/presets/notes.txt", "");
    writeText(dir.filePath("app/presets/Jazz.json"), "{}");
    writeText(dir.filePath("app/presets/Rock.json"), "{}");
    // The working and data folders have no `presets` folder at this point and do not appear in the
    // list. The order matters, as it decides which of two equal names wins.
    EXPECT_EQ(presetSearchDirs(), QStringList({writeDir(), dir.filePath("app/presets")}));

    const auto presets = listPresetFiles();
    ASSERT_EQ(presets.size(), 3);
    EXPECT_EQ(presets[0].first, QStringLiteral("Jazz"));
    EXPECT_EQ(presets[0].second, writeDir() + "/Jazz.json");
    EXPECT_EQ(presets[1].first, QStringLiteral("Warm"));
    // Rock exists in the second folder alone, so its path proves that later folders still
    // contribute the names they add.
    EXPECT_EQ(presets[2].second, dir.filePath("app/presets/Rock.json"));
}

TEST_F(Presets, TheWriteFolderFallsBackToTheUsersDataFolder)
{
    // A file where the folder beside the program would have to be.
    writeText(dir.filePath("blocked/bin"), "");
    // Replaces the folders from `SetUp`. Making `blocked/bin/presets` must fail because
    // `blocked/bin` is a file, and this holds even for a user whom folder permissions would not
    // stop.
    setPresetFolders({dir.filePath("blocked/bin"), dir.filePath("work"), dir.filePath("data")});
    EXPECT_EQ(presetWriteDir(), dir.filePath("data/presets"));
    // The call above not only names the fallback folder but has created it, so a save can follow
    // at once.
    EXPECT_TRUE(QFileInfo(dir.filePath("data/presets")).isDir());
}

TEST_F(Presets, SaveWritesTheCurrentOptionsAndAsksBeforeOverwriting)
{
    MainWindow w;
    ScriptedDialogs answers;
    w.tapsSpin->setValue(32768);
    w.hrtfCheck->setChecked(true);
    withManager(w, answers, [&](PresetManagerDialog& m) {
        EXPECT_EQ(m.windowTitle(), QStringLiteral("预设管理器"));
        // The folder is empty, so no row is selected and there is nothing to load.
        EXPECT_FALSE(m.loadBtn->isEnabled());
        // The answer is queued before `savePresetAs` asks for it. The blanks around the name must
        // not reach the file name, as the row and the path below show.
        answers.answerText(QStringLiteral("  Warm  "));
        m.savePresetAs();
        EXPECT_EQ(rows(m.presetList), QStringList{QStringLiteral("Warm")});
        // A save refreshes the list and selects the new preset, which in turn enables the load
        // button.
        EXPECT_EQ(m.presetList->currentItem()->text(), QStringLiteral("Warm"));
        EXPECT_TRUE(m.loadBtn->isEnabled());
    });
    const QString warm = writeDir() + "/Warm.json";
    const QJsonObject saved = QJsonDocument::fromJson(readText(warm)).object();
    EXPECT_EQ(saved.size(), 66);
    EXPECT_EQ(saved.value(QLatin1String("taps")).toInt(), 32768);
    EXPECT_TRUE(saved.value(QLatin1String("apply_hrtf")).toBool());
    // The record's own default for this field is true, yet the window's state gives false. The
    // file must follow the widgets and not a default record.
    EXPECT_FALSE(saved.value(QLatin1String("pdfreport")).toBool());
    EXPECT_TRUE(apptest::paneLines(w).contains(QStringLiteral("已保存预设: %1").arg(warm)));

    // The same name in other letter case is the same preset: asked, and No keeps the file.
    QFile::rename(warm, writeDir() + "/Warm.JSON");
    const QByteArray before = readText(writeDir() + "/Warm.JSON");
    // Starts the record of dialogs afresh so that the indexes below count from the second opening
    // of the manager.
    answers.asked.clear();
    w.tapsSpin->setValue(1024);
    withManager(w, answers, [&](PresetManagerDialog& m) {
        answers.answerText(QStringLiteral("Warm"));
        answers.answerButton(QMessageBox::No);
        m.savePresetAs();
        // A typed extension is not doubled, and together with the other letter case it still leads
        // to the existing `Warm.JSON`.
        answers.answerText(QStringLiteral("warm.json"));
        answers.answerButton(QMessageBox::Yes);
        m.savePresetAs();
    });
    ASSERT_EQ(answers.asked.size(), 5);  // exec, name, question, name, question
    EXPECT_EQ(answers.asked[2].title, QStringLiteral("另存为"));
    EXPECT_EQ(answers.asked[2].text, QStringLiteral("预设 Warm 已存在, 覆盖?"));
    // The question shows the name as typed, while the file that gets overwritten keeps its old
    // spelling.
    EXPECT_EQ(answers.asked[4].text, QStringLiteral("预设 warm.json 已存在, 覆盖?"));
    // One file under its old name: the overwrite went into the existing file instead of adding
    // `warm.json` beside it.
    EXPECT_EQ(QDir(writeDir()).entryList(QDir::Files), QStringList{QStringLiteral("Warm.JSON")});
    EXPECT_NE(readText(writeDir() + "/Warm.JSON"), before);
    EXPECT_EQ(QJsonDocument::fromJson(readText(writeDir() + "/Warm.JSON")).object().value("taps").toInt(), 1024);
}

TEST_F(Presets, ANameIsNeverAPath)
{
    MainWindow w;
    ScriptedDialogs answers;
    withManager(w, answers, [&](PresetManagerDialog& m) {
        // Covers both kinds of separator and the two dot names. The backslash is refused too,
        // although Linux would allow it inside a file name.
        for (const char* name : {"../escape", "a\\b", "..", ".", "sub/x"}) {
            SCOPED_TRACE(name);
            answers.asked.clear();
            answers.answerText(QString::fromLatin1(name));
            m.savePresetAs();
            // The name request and the error box, and no question about overwriting in between.
            // The record is cleared on each pass so that the count stays 2.
            ASSERT_EQ(answers.asked.size(), 2);
            EXPECT_EQ(answers.asked[1].title, QStringLiteral("预设"));
            EXPECT_TRUE(answers.asked[1].text.startsWith(QStringLiteral("保存失败: ")))
                << answers.asked[1].text.toStdString();
        }
        // Cancelled or blank: nothing asked after the name.
        answers.asked.clear();
        answers.answerText(QStringLiteral("   "));
        m.savePresetAs();
        // No answer is queued for this second call, which the seam treats as a cancelled input.
        // Two name requests and no box after either give the count of 2.
        m.savePresetAs();
        EXPECT_EQ(answers.asked.size(), 2);
    });
    EXPECT_TRUE(QDir(writeDir()).entryList(QDir::Files).isEmpty());
    // `../escape` taken as a path from the write folder would end up in `app/bin`, so that folder
    // is checked as well.
    EXPECT_TRUE(QDir(dir.filePath("app/bin")).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath("app/escape.json")));
}

TEST_F(Presets, LoadSetsTheWidgetsFromTheFileAndItsDefaults)
{
    // No "taps": the default count 0, not the window's 4096. A Remez design keeps its own taps.
    writeText(writeDir() + "/Remez.json",
              R"({"algorithm": "remez", "taps": 2048, "trim_tail_padding": true, "abs_db_value": -20,
                  "hrtf_mode": 7, "apply_hrtf": true, "from_elsewhere": 1, "other": "x"})");
    writeText(writeDir() + "/Window.json", R"({"algorithm": "window"})");
    writeText(writeDir() + "/Broken.json", "{ not json");
    writeText(writeDir() + "/List.json", "[1, 2]");
    MainWindow w;
    ScriptedDialogs answers;
    // A count set by hand while the window design is active; switching to Remez parks it, and the
    // second load must not bring it back.
    w.tapsSpin->setValue(4096);
    auto load = [&](const QString& name) {
        // Neither Accepted nor Rejected. A fatal assertion inside the lambda returns from that
        // lambda alone, so without this start value a preset missing from the list could pass for
        // a rejected load.
        int result = -1;
        withManager(w, answers, [&](PresetManagerDialog& m) {
            const auto found = m.presetList->findItems(name, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1);
            m.presetList->setCurrentItem(found.first());
            m.loadSelectedPreset();
            result = m.result();
        });
        return result;
    };

    EXPECT_EQ(load(QStringLiteral("Remez")), QDialog::Accepted);
    EXPECT_EQ(w.algoCombo->currentIndex(), 1);
    EXPECT_EQ(w.tapsSpin->value(), 2048);
    EXPECT_TRUE(w.trimTailCheck->isChecked());
    // The level is given as `abs_db_value`, so the unit box has to move to its second entry along
    // with the number.
    EXPECT_EQ(w.absUnitCombo->currentIndex(), 1);
    EXPECT_EQ(w.absSpin->value(), -20);
    // The file's mode 7 passes the reader unchanged and is brought to the second entry here.
    EXPECT_EQ(w.hrtfModeCombo->currentIndex(), 1);
    EXPECT_TRUE(w.hrtfGroup->isEnabled());
    const QStringList pane = apptest::paneLines(w);
    EXPECT_TRUE(pane.contains(QStringLiteral("已加载预设: Remez")));
    // `from_elsewhere` and `other` make the 2. They are reported after the load message, and the
    // preset is still applied.
    EXPECT_EQ(pane.last(), QStringLiteral("预设含 2 个本版未支持字段, 已忽略"));

    // Back to the window design, whose rule would restore the parked count.
    EXPECT_EQ(load(QStringLiteral("Window")), QDialog::Accepted);
    EXPECT_EQ(w.algoCombo->currentIndex(), 0);
    // The preset names no taps, so the default 0 applies. The value must be set so that it wins
    // over the 4096 which the switch of design would restore.
    EXPECT_EQ(w.tapsSpin->value(), 0);

    answers.asked.clear();
    EXPECT_EQ(load(QStringLiteral("Broken")), QDialog::Rejected);
    // Valid JSON, but an array at the top. It is refused with the same message as broken text,
    // since a preset has to be an object.
    EXPECT_EQ(load(QStringLiteral("List")), QDialog::Rejected);
    // Two failed loads, each recorded as the manager followed by its message box, which puts the
    // boxes at 1 and 3.
    ASSERT_EQ(answers.asked.size(), 4);
    EXPECT_EQ(answers.asked[1].title, QStringLiteral("预设"));
    EXPECT_TRUE(answers.asked[1].text.startsWith(QStringLiteral("预设文件解析失败: ")))
        << answers.asked[1].text.toStdString();
    EXPECT_TRUE(answers.asked[3].text.startsWith(QStringLiteral("预设文件解析失败: ")))
        << answers.asked[3].text.toStdString();
}

// Hundreds of megabytes would be read and parsed whole, and a named pipe would block the window:
// neither is read at all.
TEST_F(Presets, OnlyRegularFilesUpToTheLimitAreRead)
{
    const QString big = dir.filePath("big.json");
    const QString exact = dir.filePath("exact.json");
    const QString over = dir.filePath("over.json");
    {
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(300LL * 1024 * 1024));  // sparse: no disk space used
    }
    // Two bytes of braces plus the limit minus two make exactly the limit. Trailing blanks are
    // valid JSON whitespace, so the file could still be parsed; the next one is a single byte
    // longer.
    writeText(exact, "{}" + QByteArray(kMaxPresetFileBytes - 2, ' '));
    writeText(over, "{}" + QByteArray(kMaxPresetFileBytes - 1, ' '));
    const QString pipe = dir.filePath("pipe.json");
    // Opening a pipe for reading waits until somebody opens it for writing. Nobody does here, so a
    // reader that opened it in the ordinary way would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    struct Case {
        QString path;
        PresetFileRead::Status status;
        qint64 size;
    };
    for (const Case& c : {Case{big, PresetFileRead::Status::TooLarge, 300LL * 1024 * 1024},
                          Case{over, PresetFileRead::Status::TooLarge, kMaxPresetFileBytes + 1},
                          Case{exact, PresetFileRead::Status::Ok, 0}, Case{pipe, PresetFileRead::Status::CannotOpen, 0},
                          Case{dir.filePath("missing.json"), PresetFileRead::Status::CannotOpen, 0}}) {
        SCOPED_TRACE(c.path.toStdString());
        const PresetFileRead read = readPresetFile(c.path);
        EXPECT_EQ(read.status, c.status);
        // The size is filled in for the message about files that are too large. The file at the
        // limit is read successfully and still reports 0.
        EXPECT_EQ(read.size, c.size);
    }
    EXPECT_EQ(presetTooLargeReason(300LL * 1024 * 1024), QStringLiteral("文件过大 (300.0 MiB, 上限 4.0 MiB)"));
}

// The manager says why it does not load a preset that is too large; a preset of 200,000 bands fills
// the table up to the band limit with one line about the rest.
TEST_F(Presets, ManagerRefusesLargeFilesAndStopsAtTheBandLimit)
{
    const QString big = writeDir() + "/Big.json";
    writeText(big, "{}");
    {
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Opened for reading and writing, the small file is extended to 300 MiB without writing
        // that much data.
        ASSERT_TRUE(file.resize(300LL * 1024 * 1024));
    }
    QByteArray bands = R"({"enable_eq": true, "eq_bands": [)";
    // Frequencies run from 20 to 20019 and repeat ten times. Starting above 0 matters because the
    // reader drops a band at 0, and the message below expects the full 200000. The text comes to
    // about 4.09 million bytes, a little under the limit of 4 MiB.
    for (int i = 0; i < 200000; ++i)
        bands += (i ? "," : "") + QByteArray(R"({"centerFreq":)") + QByteArray::number(20 + i % 20000) + "}";
    bands += "]}";
    // If the text grew past the limit, the file would be refused for its size and the band limit
    // would not be reached at all.
    ASSERT_LE(bands.size(), kMaxPresetFileBytes);
    writeText(writeDir() + "/Bands.json", bands);

    MainWindow w;
    ScriptedDialogs answers;
    auto load = [&](const QString& name) {
        withManager(w, answers, [&](PresetManagerDialog& m) {
            const auto found = m.presetList->findItems(name, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1);
            m.presetList->setCurrentItem(found.first());
            m.loadSelectedPreset();
        });
    };
    load(QStringLiteral("Big"));
    ASSERT_EQ(answers.asked.size(), 2);  // the manager itself, then the box
    EXPECT_EQ(answers.asked[1].title, QStringLiteral("预设"));
    EXPECT_EQ(answers.asked[1].text, QStringLiteral("不读取预设: %1\n文件过大 (300.0 MiB, 上限 4.0 MiB)").arg(big));

    // Empties the pane so that the filters below see the lines of the second load alone.
    w.logPane->clear();
    load(QStringLiteral("Bands"));
    EXPECT_EQ(w.eqTable->rowCount(), kMaxEqBands);
    const QStringList pane = apptest::paneLines(w);
    // One summary line for all bands beyond the limit. The filter after it makes sure that the
    // rows left out do not add messages of their own in the other wording.
    EXPECT_EQ(pane.filter(QStringLiteral("均衡频段")),
              QStringList({QStringLiteral("预设有 200000 个均衡频段, 只取前 10 个 (引擎上限)")}));
    EXPECT_EQ(pane.filter(QStringLiteral("最多")), QStringList());
}

TEST_F(Presets, DeleteAsksFirst)
{
    writeText(writeDir() + "/Old.json", "{}");
    MainWindow w;
    ScriptedDialogs answers;
    withManager(w, answers, [&](PresetManagerDialog& m) {
        m.presetList->setCurrentRow(0);
        EXPECT_TRUE(m.deleteBtn->isEnabled());
        // Both answers go through the same method, so the file's existence is checked between
        // them: No must leave it in place before Yes removes it.
        answers.answerButton(QMessageBox::No);
        m.deleteSelectedPreset();
        EXPECT_TRUE(QFile::exists(writeDir() + "/Old.json"));
        answers.answerButton(QMessageBox::Yes);
        m.deleteSelectedPreset();
        EXPECT_TRUE(rows(m.presetList).isEmpty());
        // Nothing selected: nothing asked.
        m.deleteSelectedPreset();
    });
    EXPECT_FALSE(QFile::exists(writeDir() + "/Old.json"));
    // The manager, the question answered No and the one answered Yes. The third call, with the
    // list already empty, adds nothing.
    ASSERT_EQ(answers.asked.size(), 3);
    EXPECT_EQ(answers.asked[1].title, QStringLiteral("删除预设"));
    EXPECT_EQ(answers.asked[1].text, QStringLiteral("确定删除预设 Old ?"));
}

TEST_F(Presets, NoManagerWhileConverting)
{
    MainWindow w;
    ScriptedDialogs answers;
    // Set by hand, since the button looks at this flag and no real conversion is needed. The
    // refusal goes to the status bar, so no dialog is recorded.
    w.converting = true;
    w.presetManagerBtn->click();
    EXPECT_TRUE(answers.asked.isEmpty());
    EXPECT_EQ(w.statusBar()->currentMessage(), QStringLiteral("转换进行中, 不能修改预设"));
    w.converting = false;
}

TEST_F(Presets, PerTrackDialogAssignsPresetsToEntries)
{
    const QString a = dir.filePath("in/a.wav"), b = dir.filePath("in/b.wav");
    QDir().mkpath(dir.filePath("in"));
    queuetest::writeWav(a);
    queuetest::writeWav(b);
    MainWindow w;
    ScriptedDialogs answers;

    // With an empty queue a message box takes the place of the dialog, which is why no dialog
    // handler has to be queued.
    w.trackPresetBtn->click();
    ASSERT_EQ(answers.asked.size(), 1);
    EXPECT_EQ(answers.asked[0].title, QStringLiteral("输入文件"));
    EXPECT_EQ(answers.asked[0].text, QStringLiteral("请先添加输入文件"));

    w.addInputFiles({a, b});
    // No presets at all: every row offers only the current parameters, and the note says so.
    answers.answerDialog([](QDialog* dialog) {
        auto* table = dialog->findChild<QTableWidget*>();
        EXPECT_EQ(table->rowCount(), 2);
        EXPECT_EQ(table->item(1, 0)->text(), QStringLiteral("b.wav"));
        // Column 1 holds a combo box as a cell widget, not an item. Its entry 0 stands for the
        // current parameters, and presets follow from index 1.
        auto* combo = qobject_cast<QComboBox*>(table->cellWidget(1, 1));
        EXPECT_EQ(combo->count(), 1);
        EXPECT_EQ(combo->itemText(0), QStringLiteral("(用当前参数)"));
        bool noted = false;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            noted = noted || label->text().startsWith(QStringLiteral("(预设目录里没有预设"));
        EXPECT_TRUE(noted);
        return int(QDialog::Accepted);
    });
    w.trackPresetBtn->click();
    // Accepting with entry 0 in both rows leaves the map empty: a track without a preset has no
    // entry rather than an empty one.
    EXPECT_TRUE(w.trackPresets.isEmpty());
    EXPECT_EQ(apptest::paneLines(w).last(), QStringLiteral("逐轨预设: 已全部改回「用当前参数」"));

    // Written while the window is open. The next dialog must offer it at index 1, so the folder
    // has to be read again on each opening.
    writeText(writeDir() + "/Warm.json", "{}");
    answers.answerDialog([](QDialog* dialog) {
        auto* table = dialog->findChild<QTableWidget*>();
        qobject_cast<QComboBox*>(table->cellWidget(1, 1))->setCurrentIndex(1);
        return int(QDialog::Accepted);
    });
    w.trackPresetBtn->click();
    // The key is the input's path and the value the preset file's path, not its display name. The
    // other track stays at entry 0 and is therefore absent from the map.
    EXPECT_EQ(w.trackPresets.value(b), writeDir() + "/Warm.json");
    EXPECT_EQ(w.trackPresets.size(), 1);
    EXPECT_EQ(w.fileList->item(1)->text(), b + QStringLiteral("  ◇ 预设: Warm"));
    EXPECT_EQ(apptest::paneLines(w).last(), QStringLiteral("逐轨预设: 1 个文件各用一套"));

    // Opened again: the chosen preset is current; a cancelled dialog changes nothing.
    answers.answerDialog([](QDialog* dialog) {
        auto* table = dialog->findChild<QTableWidget*>();
        EXPECT_EQ(qobject_cast<QComboBox*>(table->cellWidget(1, 1))->currentIndex(), 1);
        // Changes the box and then rejects the dialog. The map still holds one entry afterwards,
        // so choices are taken over on acceptance and not while the user edits.
        qobject_cast<QComboBox*>(table->cellWidget(1, 1))->setCurrentIndex(0);
        return int(QDialog::Rejected);
    });
    w.trackPresetBtn->click();
    EXPECT_EQ(w.trackPresets.size(), 1);

    answers.asked.clear();
    w.converting = true;
    w.trackPresetBtn->click();
    w.converting = false;
    // During a conversion the button answers with a box alone; the table dialog is not opened.
    ASSERT_EQ(answers.asked.size(), 1);
    EXPECT_EQ(answers.asked[0].title, QStringLiteral("转换中"));
}

}  // namespace
