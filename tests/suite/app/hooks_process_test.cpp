// The automation hooks as a script uses them: Corvelle started offscreen with a fresh settings
// folder, checked through its report lines, its exit code and the files it writes.
#include "app_test_support.h"

#include "interface_language.h"
#include "ts_messages.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The tests assert finished before they look at the other fields. After a kill, exitCode says
// nothing about the hook, while out and err hold what was written up to then.
struct Outcome {
    int exitCode = -1;
    bool finished = false;
    QByteArray out;
    QByteArray err;
};

// GoogleTest builds a new fixture for each test, so no settings carry over between tests. Runs
// within one test share the folder, and a later run sees what an earlier one stored.
class HookProcess : public ::testing::Test {
protected:
    void SetUp() override
    {
        apptest::app();
        ASSERT_TRUE(folder.isValid());
        env = apptest::programEnvironment(folder.path());
        env.insert(QStringLiteral("QARN_GUI_INPROC"), QStringLiteral("1"));
        // Values that the base environment may hold for these are dropped, so one of these hooks
        // is on only when a test passes it to run().
        for (const char* name : {"QARN_LANG", "QARN_GUI_SMOKE", "QARN_GUI_SMOKE_ABOUT", "QARN_GUI_SHOT",
                                 "QARN_GUI_DUMP_MOD", "QARN_AI_DUMPSETTINGS", "QARN_GUI_EQDEMO", "QARN_AI_AUTORUN"})
            env.remove(QString::fromLatin1(name));
    }

    // Starts the program once and waits for its end. An entry is either NAME=value or a bare NAME,
    // which is set to an empty value. The variables go into a copy of env, so they last for this
    // run only.
    Outcome run(const QStringList& variables)
    {
        QProcessEnvironment e = env;
        for (const QString& v : variables) {
            // Splits at the first equals sign, so a value may contain more of them. For
            // "QARN_LANG=en" eq is 9, which gives the name "QARN_LANG" and the value "en".
            const int eq = v.indexOf(QLatin1Char('='));
            e.insert(eq < 0 ? v : v.left(eq), eq < 0 ? QString() : v.mid(eq + 1));
        }
        QProcess process;
        process.setProcessEnvironment(e);
        process.start(QStringLiteral(CORVELLE_PATH), {});
        Outcome result;
        // Every hook below ends the program by itself; a hang is the fault under test.
        result.finished = process.waitForStarted(10000) && process.waitForFinished(90000);
        // Covers a failed start as well as a timeout. The second wait lets the killed process go
        // before its output is collected.
        if (!result.finished) {
            process.kill();
            process.waitForFinished(5000);
        }
        result.exitCode = process.exitCode();
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        return result;
    }

    // The window's size as built, which the program's window must have when photographed.
    static QByteArray windowSize()
    {
        // Built in the test process and never shown. The text has the form the report line uses: a
        // width of 800 and a height of 600 give "800x600".
        MainWindow window;
        return QByteArray::number(window.width()) + 'x' + QByteArray::number(window.height());
    }

    // The tests read and write this file from outside, so the path must match the one the program
    // derives from its environment.
    QString settingsFile() const { return folder.filePath(QStringLiteral("settings/QARN/Corvelle.ini")); }

    // Deleted with the fixture, along with the settings, pictures and logs the runs left in it.
    QTemporaryDir folder;
    QProcessEnvironment env;
};

// The pieces come without their line feed. The prefix decides how wide the net is: "SMOKE" also
// finds SMOKE_MOD and SMOKE_ABOUT lines, "SMOKE " does not.
QList<QByteArray> linesStartingWith(const QByteArray& text, const QByteArray& prefix)
{
    QList<QByteArray> found;
    for (const QByteArray& line : text.split('\n'))
        if (line.startsWith(prefix))
            found << line;
    return found;
}

TEST_F(HookProcess, SmokeLineNamesTheLanguageInForceAndQuits)
{
    struct Case {
        const char* forced;  // QARN_LANG, null for none
        const char* stored;  // the stored choice, null for none
        QByteArray expected;
    };
    // With no choice at all the C locale ends in Chinese. QARN_LANG changes the language but
    // leaves uitag at system, while a stored choice changes both.
    const Case cases[] = {
        {nullptr, nullptr, "SMOKE lang=58 zh=1 locname=C qm_resource=1 uitag=system sample=\"开始转换\""},
        {"en", nullptr, "SMOKE lang=75 zh=0 locname=C qm_resource=1 uitag=system sample=\"Start Conversion\""},
        {nullptr, "en", "SMOKE lang=75 zh=0 locname=C qm_resource=1 uitag=en sample=\"Start Conversion\""},
    };
    // Pins the locale, so that the first case and the locname field do not depend on the machine
    // running the test.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        // The cases share one folder; without this a choice stored earlier could decide a later
        // case.
        QFile::remove(folder.filePath(QStringLiteral("settings/QARN/ui-language.ini")));
        if (c.stored) {
            // The inner scope matters: QSettings writes its changes out at the latest when
            // destroyed, so the file is on disk before the program starts.
            QSettings stored(folder.filePath(QStringLiteral("settings/QARN/ui-language.ini")), QSettings::IniFormat);
            stored.setValue(QStringLiteral("ui_lang"), QString::fromLatin1(c.stored));
        }
        QStringList vars{QStringLiteral("QARN_GUI_SMOKE")};
        if (c.forced)
            vars << QStringLiteral("QARN_LANG=") + QString::fromLatin1(c.forced);
        const Outcome got = run(vars);
        ASSERT_TRUE(got.finished);
        EXPECT_EQ(got.exitCode, 0);
        const QList<QByteArray> smoke = linesStartingWith(got.out, "SMOKE");
        ASSERT_EQ(smoke.size(), 1) << got.out.toStdString();
        EXPECT_TRUE(smoke[0].startsWith(c.expected)) << smoke[0].toStdString();
        EXPECT_TRUE(got.out.endsWith('\n'));
    }
}

// The start button's text in a translation file, read straight from the source tree.
QString startButtonIn(const QString& code)
{
    // The Chinese source text is the key. The context is compared too, since the same text may
    // occur in another class with another translation.
    for (const TsMessage& m : readTsMessages(QStringLiteral(QARN_SOURCE_DIR "/i18n/corvelle/%1.ts").arg(code)))
        if (m.context == QLatin1String("MainWindow") && m.source == QStringLiteral("开始转换"))
            return m.translation;
    // An empty result means no such message; the caller asserts against it, because an empty
    // expected text would make a poor comparison.
    return {};
}

// The program as built carries every language: each one, forced for a run, is the one in force and
// names the start button in its own words.
TEST_F(HookProcess, EveryLanguageIsInForceWhenForced)
{
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    int count = 0;
    const UiLanguage* table = uiLanguageTable(&count);
    // Driven by the program's own table, so a language added there is tested without a change
    // here, provided it has a translation file.
    for (int i = 0; i < count; ++i) {
        const QString code = QString::fromLatin1(table[i].code);
        // The source strings are already the Chinese ones, and the smoke test above covers zh in
        // its first case.
        if (code == QLatin1String("zh"))
            continue;
        SCOPED_TRACE(code.toStdString());
        const QString expected = startButtonIn(code);
        ASSERT_FALSE(expected.isEmpty());
        const Outcome got = run({QStringLiteral("QARN_GUI_SMOKE"), QStringLiteral("QARN_LANG=") + code});
        ASSERT_TRUE(got.finished);
        const QList<QByteArray> smoke = linesStartingWith(got.out, "SMOKE");
        ASSERT_EQ(smoke.size(), 1) << got.out.toStdString();
        const QString line = QString::fromUtf8(smoke[0]);
        // The space after the number is part of the check: without it, an expected 7 would also
        // accept 75.
        EXPECT_TRUE(line.startsWith(QStringLiteral("SMOKE lang=%1 ").arg(int(uiLanguageToQtLanguage(code)))))
            << smoke[0].toStdString();
        EXPECT_TRUE(line.endsWith(QStringLiteral("sample=\"%1\"").arg(expected))) << smoke[0].toStdString();
        EXPECT_FALSE(got.err.contains("ui-language:")) << "no fallback warning: " << got.err.toStdString();
    }
}

// The check waits on the dialog's busy state: it must end with the engine's answer in every
// language, not with the (translated) waiting text.
TEST_F(HookProcess, AboutSmokeReportsTheEnginesDeviceList)
{
    for (const char* lang : {"zh", "en", "pl"}) {
        SCOPED_TRACE(lang);
        const Outcome got = run({QStringLiteral("QARN_GUI_SMOKE"), QStringLiteral("QARN_GUI_SMOKE_ABOUT"),
                                 QStringLiteral("QARN_LANG=") + QString::fromLatin1(lang)});
        ASSERT_TRUE(got.finished);
        EXPECT_EQ(got.exitCode, 0) << got.out.toStdString();
        const QList<QByteArray> about = linesStartingWith(got.out, "SMOKE_ABOUT ");
        ASSERT_EQ(about.size(), 1) << got.out.toStdString();
        // This heading is expected in English in all three runs, as it is the engine's text and
        // not the window's.
        EXPECT_TRUE(about[0].contains("head=\"Available audio OUTPUT devices")) << about[0].toStdString();
        // 13 is the length of "result_chars=". From "result_chars=412 head=..." this takes "412".
        // Text that is not a number becomes 0 and fails the next check.
        const int chars = about[0].mid(about[0].indexOf("result_chars=") + 13).split(' ').first().toInt();
        EXPECT_GT(chars, 20);
    }
}

// Without QARN_GUI_SMOKE the about flag does nothing; the dump of the modulator ends the program
// before the event loop, and its lines name each radio padded to seven characters.
TEST_F(HookProcess, ModulatorDumpListsEveryRadioAndEndsWithZero)
{
    const Outcome got = run({QStringLiteral("QARN_GUI_DUMP_MOD"), QStringLiteral("QARN_GUI_SMOKE_ABOUT")});
    ASSERT_TRUE(got.finished);
    EXPECT_EQ(got.exitCode, 0);
    // The order counts as well. "mash" is followed by four spaces, three of padding and one
    // separator. Since the search below uses the bare prefix "SMOKE", a stray SMOKE_ABOUT line
    // would break the match.
    const QList<QByteArray> expected{"SMOKE_MOD default=sos-ef",
                                     "SMOKE_MOD radio=single  args=--order 9",
                                     "SMOKE_MOD radio=mash    args=--mash",
                                     "SMOKE_MOD radio=sos-ef  args=--sos-ef",
                                     "SMOKE_MOD radio=cifb    args=--cifb 9",
                                     "SMOKE_MOD radio=crfb    args=--crfb 9"};
    EXPECT_EQ(linesStartingWith(got.out, "SMOKE"), expected) << got.out.toStdString();
    // The window was destroyed on this return too: its state is saved.
    EXPECT_TRUE(QFile::exists(settingsFile()));
}

TEST_F(HookProcess, SettingsDumpShowsTheFileAsItWasThenSavesIt)
{
    const Outcome first = run({QStringLiteral("QARN_AI_DUMPSETTINGS")});
    ASSERT_TRUE(first.finished);
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_TRUE(linesStartingWith(first.err, "[settings] ui/").isEmpty()) << first.err.toStdString();
    const QList<QByteArray> last = linesStartingWith(first.err, "[settings] dumped ");
    ASSERT_EQ(last.size(), 1) << first.err.toStdString();
    // No keys are counted although the file exists after the run, so the dump is taken before the
    // save.
    EXPECT_EQ(last[0], "[settings] dumped 0 keys -> " + settingsFile().toUtf8());
    ASSERT_TRUE(QFile::exists(settingsFile()));

    // The temporary object is destroyed at the end of the statement, which writes the file before
    // the second run. The accented value checks that the dump prints UTF-8.
    QSettings(settingsFile(), QSettings::IniFormat).setValue(QStringLiteral("ui/artistEdit"), QStringLiteral("Añña"));
    const Outcome second = run({QStringLiteral("QARN_AI_DUMPSETTINGS")});
    ASSERT_TRUE(second.finished);
    EXPECT_EQ(second.exitCode, 0);
    const QList<QByteArray> keys = linesStartingWith(second.err, "[settings] ui/");
    EXPECT_TRUE(keys.contains(QStringLiteral("[settings] ui/artistEdit = Añña").toUtf8())) << second.err.toStdString();
    const QSettings written(settingsFile(), QSettings::IniFormat);
    EXPECT_EQ(linesStartingWith(second.err, "[settings] dumped "),
              QList<QByteArray>{"[settings] dumped " + QByteArray::number(keys.size()) + " keys -> " +
                                settingsFile().toUtf8()});
    // Ties three counts together: the ui/ lines printed, the number reported and the keys in the
    // file afterwards. A key outside ui/, or one first added by the second save, would make them
    // differ.
    EXPECT_EQ(qsizetype(keys.size()), written.allKeys().size());
}

TEST_F(HookProcess, ShotIsAPictureOfTheWindow)
{
    const QString shot = folder.filePath(QStringLiteral("window.png"));
    const Outcome got = run({QStringLiteral("QARN_GUI_SHOT=") + shot, QStringLiteral("QARN_GUI_SMOKE")});
    ASSERT_TRUE(got.finished);
    EXPECT_EQ(got.exitCode, 0);
    // Must be the very first output, ahead of the SMOKE line, and the log beside the picture must
    // hold this line alone.
    const QByteArray line = "[shot] saved -> " + shot.toLocal8Bit() + " (visible=1 " + windowSize() + ")\n";
    EXPECT_TRUE(got.out.startsWith(line)) << got.out.toStdString();
    QFile log(shot + QStringLiteral(".log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), line);

    QFile file(shot);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The PNG signature, so the content is checked and not just the file name.
    EXPECT_EQ(file.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    const QImage image(shot);
    // Compares image pixels with widget units, which agree only at a display scale of 1.
    ASSERT_EQ(QByteArray::number(image.width()) + 'x' + QByteArray::number(image.height()), windowSize());
    // A painted window: a light background, dark text and more than a handful of colours; an
    // empty or black grab has none of these.
    QSet<QRgb> colours;
    int dark = 0;
    int light = 0;
    // Every fourth pixel both ways, about one in sixteen, is enough and keeps the loop short.
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4) {
            const QRgb p = image.pixel(x, y);
            colours.insert(p);
            const int grey = qGray(p);
            // Each comparison adds 0 or 1; greys from 80 to 200 count as neither dark nor light.
            dark += grey < 80;
            light += grey > 200;
        }
    }
    EXPECT_GT(colours.size(), 20);
    EXPECT_GT(dark, 100);
    // At least about a third of the samples must be light. A 960x640 picture has 38400 samples, so
    // more than 12800 are needed.
    EXPECT_GT(light, image.width() * image.height() / 16 / 3);
}

TEST_F(HookProcess, ShotIntoAMissingFolderIsReportedAndTheProgramGoesOn)
{
    // The folder is deliberately not created, so the picture cannot be saved.
    const QString shot = folder.filePath(QStringLiteral("no such folder/window.png"));
    const Outcome got = run({QStringLiteral("QARN_GUI_SHOT=") + shot, QStringLiteral("QARN_GUI_SMOKE")});
    ASSERT_TRUE(got.finished);
    EXPECT_EQ(got.exitCode, 0);
    EXPECT_TRUE(got.out.startsWith("[shot] FAILED -> " + shot.toLocal8Bit() + " (visible=1 " + windowSize() + ")\n"))
        << got.out.toStdString();
    // The smoke report still appears after the failed shot, which shows that the program went on.
    EXPECT_EQ(linesStartingWith(got.out, "SMOKE ").size(), 1);
    EXPECT_FALSE(QFile::exists(shot + QStringLiteral(".log")));
}

// A path far longer than any line buffer: the line still ends with its line feed.
TEST_F(HookProcess, LongShotPathKeepsTheWholeLine)
{
    QString dir = folder.path();
    // Each name has 200 characters, below the usual limit of 255 for one name, while the three
    // together add 603 characters to the path.
    for (int i = 0; i < 3; ++i) {
        dir += QLatin1Char('/') + QString(200, QLatin1Char('a' + i));
        ASSERT_TRUE(QDir().mkpath(dir));
    }
    const QString shot = dir + QStringLiteral("/w.png");
    const Outcome got = run({QStringLiteral("QARN_GUI_SHOT=") + shot, QStringLiteral("QARN_GUI_SMOKE")});
    ASSERT_TRUE(got.finished);
    const QByteArray line = "[shot] saved -> " + shot.toLocal8Bit() + " (visible=1 " + windowSize() + ")\n";
    // Only the start of the output is printed on failure, as the path alone fills hundreds of
    // characters.
    EXPECT_TRUE(got.out.startsWith(line)) << got.out.left(120).toStdString();
    QFile log(shot + QStringLiteral(".log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), line);
}

}  // namespace
