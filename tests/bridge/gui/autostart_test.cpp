// The freedesktop autostart entry: where it goes, that awkward program paths survive the Exec line's
// quoting (read back by a small desktop-entry reader and really started), and that it only ever
// replaces or removes an entry that Farlink wrote.
#include "autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Creates the application object on the first call; later calls find it in place. QCoreApplication
// keeps referring to argc and argv for its whole life, so these are static too, and declared
// before it so that they are destroyed after it.
void ensureApp()
{
    static int argc = 1;
    static char name[] = "farlink_autostart_test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

// The general escapes of a string value.
QString unescapeValue(const QString& value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (value[i] == QLatin1Char('\\') && i + 1 < value.size()) {
            // Stepping over the escaped character keeps it from being read again: two backslashes
            // followed by n give a backslash and an n, not a line break. A character without a
            // special meaning stands for itself, which also covers the double backslash.
            const QChar next = value[++i];
            out += next == QLatin1Char('s')   ? QChar(' ')
                   : next == QLatin1Char('n') ? QChar('\n')
                   : next == QLatin1Char('t') ? QChar('\t')
                   : next == QLatin1Char('r') ? QChar('\r')
                                              : next;
        } else {
            out += value[i];
        }
    }
    return out;
}

// The keys of the [Desktop Entry] group, values unescaped.
QMap<QString, QString> readEntry(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QMap<QString, QString> keys;
    bool inGroup = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('['))) {
            // Each header decides anew, so keys of other groups are skipped.
            inGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        // Splits at the first equals sign, so a value may contain more of them. A position of 0
        // would mean an empty key and is passed over, as are lines without the sign.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (inGroup && eq > 0 && !line.startsWith(QLatin1Char('#')))
            keys.insert(line.left(eq).trimmed(), unescapeValue(line.mid(eq + 1)));
    }
    return keys;
}

// An Exec value split into its arguments: double quotes group, and inside them a backslash escapes
// '"', '`', '$' and '\'; "%%" is a literal '%'. Any other field code fails the test.
QStringList splitExec(const QString& exec)
{
    QStringList args;
    QString current;
    bool quoted = false;
    // Tells an empty argument from no argument: an opening quote sets it, so "" yields one empty
    // string, while several blanks in a row yield nothing.
    bool haveArg = false;
    // For "/a b/x" --autostart, with the quotes as shown, the first blank is read while quoted and
    // stays in the path. The blank after the closing quote ends the first argument, and the end of
    // the text ends the second.
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == QLatin1Char('\\') && i + 1 < exec.size() && QStringLiteral("\"`$\\").contains(exec[i + 1]))
                current += exec[++i];
            else if (c == QLatin1Char('"'))
                quoted = false;
            else if (c == QLatin1Char('%') && i + 1 < exec.size() && exec[i + 1] == QLatin1Char('%'))
                current += exec[++i];
            else
                current += c;
        } else if (c == QLatin1Char('"')) {
            quoted = haveArg = true;
        } else if (c == QLatin1Char(' ')) {
            if (haveArg)
                args << current;
            current.clear();
            haveArg = false;
        } else if (c == QLatin1Char('%')) {
            EXPECT_TRUE(i + 1 < exec.size() && exec[i + 1] == QLatin1Char('%'))
                << "field code in " << exec.toStdString();
            current += exec[++i];
            haveArg = true;
        } else {
            current += c;
            haveArg = true;
        }
    }
    EXPECT_FALSE(quoted) << "unbalanced quotes: " << exec.toStdString();
    if (haveArg)
        args << current;
    return args;
}

// Takes each path through the whole circle: write the entry, undo the value escapes, split the
// Exec line, then start the result. The two layers of quoting have to be undone in that order, the
// reverse of how a writer applies them.
TEST(Autostart, AwkwardProgramPathsComeBackAndStart)
{
    ensureApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const char* folders[] = {
        "plain",      "with space/My Apps", "q\"uote",  "$HOME and `id`", "back\\slash\\n",
        "100%/%f %u", "tab\there",          "ünï 中文", "it's ; & |",
    };
    int n = 0;
    for (const char* name : folders) {
        // The name is appended after arg() has run, so its percent signs are never taken for place
        // markers. n is raised here, so the first round uses folder 0 but ran1.txt and autostart1.
        const QString folder = dir.filePath(QStringLiteral("%1/").arg(n++) + QString::fromUtf8(name));
        // Some names contain a slash, so more than one level may have to be created.
        ASSERT_TRUE(QDir().mkpath(folder)) << name;
        const QString program = folder + QStringLiteral("/Farlink");
        const QString marker = dir.filePath(QStringLiteral("ran%1.txt").arg(n));
        {
            QFile script(program);
            ASSERT_TRUE(script.open(QIODevice::WriteOnly));
            script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n").arg(marker).toUtf8());
            // Closed before it is run, because Linux refuses to execute a file that is still open
            // for writing.
            script.close();
            script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        }
        const QString entry = dir.filePath(QStringLiteral("autostart%1/qarn-bridge.desktop").arg(n));
        ASSERT_EQ(writeAutostartEntry(entry, true, program), QString()) << name;

        const QMap<QString, QString> keys = readEntry(entry);
        EXPECT_EQ(keys.value("Type"), QStringLiteral("Application")) << name;
        EXPECT_FALSE(keys.value("Name").isEmpty());
        const QStringList argv = splitExec(keys.value("Exec"));
        ASSERT_EQ(argv, (QStringList{program, QStringLiteral("--autostart")}))
            << name << " -> " << keys.value("Exec").toStdString();

        QProcess run;
        // Started directly from the split arguments, without a shell that could interpret "$HOME"
        // or the backquotes a second time.
        run.start(argv[0], argv.mid(1));
        ASSERT_TRUE(run.waitForFinished(20000)) << name;
        QFile ran(marker);
        ASSERT_TRUE(ran.open(QIODevice::ReadOnly)) << "the program did not start: " << name;
        // An exact match: a path broken at a blank or a stray extra argument would add a line or
        // prevent the start.
        EXPECT_EQ(ran.readAll(), QByteArray("--autostart\n")) << name;
    }
}

TEST(Autostart, TheFolderFollowsXdgConfigHome)
{
    // The environment belongs to the whole process, so the value is kept and put back for the
    // tests that follow.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/srv/cfg");
    EXPECT_EQ(autostartEntryPath(), QStringLiteral("/srv/cfg/autostart/qarn-bridge.desktop"));
    // A relative value is not a valid one: the default applies.
    for (const char* value : {"relative/cfg", ""}) {
        qputenv("XDG_CONFIG_HOME", value);
        EXPECT_EQ(autostartFolder(), QDir::homePath() + QStringLiteral("/.config/autostart")) << value;
    }
    qputenv("XDG_CONFIG_HOME", saved);
}

TEST(Autostart, OnlyOurOwnEntryIsReplacedOrRemoved)
{
    QTemporaryDir dir;
    const QString entry = dir.filePath(QStringLiteral("autostart/qarn-bridge.desktop"));
    // Removing what is not there is no error; the folder is created on the first write.
    EXPECT_EQ(writeAutostartEntry(entry, false, QStringLiteral("/opt/Farlink")), QString());
    EXPECT_EQ(writeAutostartEntry(entry, true, QStringLiteral("/opt/Farlink")), QString());
    EXPECT_TRUE(autostartEntryIsOurs(entry));
    // An entry of its own may be replaced without being removed first, and the new path takes the
    // place of the old one.
    EXPECT_EQ(writeAutostartEntry(entry, true, QStringLiteral("/opt/new/Farlink")), QString());
    EXPECT_EQ(splitExec(readEntry(entry).value("Exec")), (QStringList{"/opt/new/Farlink", "--autostart"}));
    // Nothing but the entry is left in the folder (no half-written temporary).
    EXPECT_EQ(QDir(dir.filePath("autostart")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"qarn-bridge.desktop"});
    // Removing goes by the entry's path alone; the program path may be empty.
    EXPECT_EQ(writeAutostartEntry(entry, false, QString()), QString());
    EXPECT_FALSE(QFile::exists(entry));

    // A valid entry under the same file name that just lacks what marks one as Farlink's.
    const QByteArray mine("[Desktop Entry]\nType=Application\nName=Mine\nExec=/usr/bin/mine\n");
    {
        QFile file(entry);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(mine);
    }
    EXPECT_FALSE(autostartEntryIsOurs(entry));
    // Refused with the cause: the entry belongs to another program (no permission is missing).
    const QString foreign = QStringLiteral("已有别的程序的同名自启动项 %1, 没有改动它").arg(entry);
    // Writing and removing are refused with the same text, so a caller can show the returned
    // string as it is. An empty string means success.
    EXPECT_EQ(writeAutostartEntry(entry, true, QStringLiteral("/opt/Farlink")), foreign);
    EXPECT_EQ(writeAutostartEntry(entry, false, QString()), foreign);
    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compared byte for byte: a refused call must not even rewrite the file with equal meaning.
    EXPECT_EQ(file.readAll(), mine);
}

TEST(Autostart, RunValueQuotesThePath)
{
    // Just the path is quoted. The blank inside it would otherwise split it, and the switch has to
    // stay an argument of its own.
    EXPECT_EQ(autostartCommand(QStringLiteral("/opt/My Apps/Farlink")),
              QStringLiteral("\"/opt/My Apps/Farlink\" --autostart"));
}

}  // namespace
