// The translation files of both windowed programs: in step with the sources, complete, and every
// translation consistent with its source text.
#include "ts_messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Program {
    const char* folder;                   // under i18n/
    std::vector<const char*> sourceDirs;  // what lupdate scans, relative to the top of the tree
};

const Program kPrograms[] = {
    {"corvelle", {"suite", "ui_language"}},
    {"farlink", {"bridge/gui"}},
};

QString topDir() { return QStringLiteral(QARN_SOURCE_DIR); }

QStringList tsFiles(const Program& program)
{
    const QDir dir(topDir() + QStringLiteral("/i18n/") + QLatin1String(program.folder));
    QStringList files;
    for (const QString& name : dir.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name))
        files << dir.filePath(name);
    return files;
}

using Message = TsMessage;

std::string describe(const Message& m)
{
    return (m.context + QStringLiteral(" \"") + m.source.left(60) + QStringLiteral("\"")).toStdString();
}

// Runs lupdate over the program's sources into `ts`, the way a developer brings a file up to date
// (i18n/CMakeLists.txt gives the command).
QString runLupdate(const Program& program, const QString& ts, bool* ok)
{
    QStringList args{QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-no-obsolete")};
    for (const char* dir : program.sourceDirs)
        args << topDir() + QLatin1Char('/') + QLatin1String(dir);
    args << QStringLiteral("-ts") << ts;
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(QARN_LUPDATE), args);
    *ok = lupdate.waitForFinished(120000) && lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0;
    return QString::fromLocal8Bit(lupdate.readAll());
}

// Chinese is the source language and has no file; every other interface language has one per program.
TEST(TranslationFiles, EveryProgramHasAllElevenLanguages)
{
    const QStringList expected = {QStringLiteral("ar"), QStringLiteral("de"), QStringLiteral("en"),
                                  QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("hant"),
                                  QStringLiteral("ja"), QStringLiteral("ko"), QStringLiteral("pl"),
                                  QStringLiteral("pt"), QStringLiteral("ru")};
    for (const Program& program : kPrograms) {
        QStringList codes;
        for (const QString& path : tsFiles(program))
            codes << QFileInfo(path).completeBaseName();
        codes.sort();
        EXPECT_EQ(codes.join(u' ').toStdString(), expected.join(u' ').toStdString()) << program.folder;
    }
}

// A text added, changed or removed in the sources without the .ts following fails here, and so does
// a lookup lupdate cannot place in a context (it would never be translated at run time).
TEST(TranslationFiles, LupdateChangesNothing)
{
    for (const Program& program : kPrograms) {
        for (const QString& path : tsFiles(program)) {
            SCOPED_TRACE(path.toStdString());
            QTemporaryDir dir;
            ASSERT_TRUE(dir.isValid());
            const QString copy = dir.filePath(QFileInfo(path).fileName());
            ASSERT_TRUE(QFile::copy(path, copy));
            bool ok = false;
            const QString output = runLupdate(program, copy, &ok);
            ASSERT_TRUE(ok) << output.toStdString();
            // Diagnostics name a source file and line: "…/file.cpp:171: tr() cannot be called without context".
            static const QRegularExpression diagnostic(QStringLiteral("^\\S+:\\d+: .*$"),
                                                       QRegularExpression::MultilineOption);
            const QRegularExpressionMatch found = diagnostic.match(output);
            EXPECT_FALSE(found.hasMatch()) << found.captured(0).toStdString();

            QFile before(path), after(copy);
            ASSERT_TRUE(before.open(QIODevice::ReadOnly) && after.open(QIODevice::ReadOnly));
            if (before.readAll() == after.readAll())
                continue;
            QSet<QString> had, has;
            for (const Message& m : readTsMessages(path))
                had << m.context + QChar(0) + m.source;
            std::string added, removed;
            for (const Message& m : readTsMessages(copy)) {
                has << m.context + QChar(0) + m.source;
                if (!had.contains(m.context + QChar(0) + m.source))
                    added += "\n  + " + describe(m);
            }
            for (const Message& m : readTsMessages(path))
                if (!has.contains(m.context + QChar(0) + m.source))
                    removed += "\n  - " + describe(m);
            ADD_FAILURE() << "the file is not what lupdate makes of the sources; run the command in "
                             "i18n/CMakeLists.txt and translate what it adds"
                          << added << removed;
        }
    }
}

TEST(TranslationFiles, EveryMessageIsFinished)
{
    for (const Program& program : kPrograms) {
        for (const QString& path : tsFiles(program)) {
            SCOPED_TRACE(path.toStdString());
            const std::vector<Message> messages = readTsMessages(path);
            EXPECT_FALSE(messages.empty());
            for (const Message& m : messages) {
                EXPECT_TRUE(m.type.isEmpty()) << m.type.toStdString() << ": " << describe(m);
                EXPECT_FALSE(m.translation.isEmpty()) << "empty translation: " << describe(m);
            }
        }
    }
}

QStringList allMatches(const QRegularExpression& re, const QString& text)
{
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    found.sort();
    found.removeDuplicates();
    return found;
}

bool hasHan(const QString& text)
{
    for (const char32_t c : text.toUcs4())
        if (QChar::script(c) == QChar::Script_Han)
            return true;
    return false;
}

// What the program fills in (%1...), what the engine reads (--option words) and the shape of a
// multi-line text survive translation; Chinese characters belong only in the Chinese and Japanese files.
TEST(TranslationFiles, TranslationsKeepPlaceholdersOptionsAndLineBreaks)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?\\d+"));
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])--[A-Za-z][A-Za-z0-9-]*"));
    for (const Program& program : kPrograms) {
        for (const QString& path : tsFiles(program)) {
            SCOPED_TRACE(path.toStdString());
            const QString code = QFileInfo(path).completeBaseName();
            const bool hanAllowed = code == QLatin1String("hant") || code == QLatin1String("ja");
            for (const Message& m : readTsMessages(path)) {
                if (m.translation.isEmpty())
                    continue;  // reported by EveryMessageIsFinished
                EXPECT_EQ(allMatches(placeholder, m.translation).join(QLatin1Char(' ')).toStdString(),
                          allMatches(placeholder, m.source).join(QLatin1Char(' ')).toStdString())
                    << "placeholders: " << describe(m);
                const QStringList translatedOptions = allMatches(option, m.translation);
                for (const QString& word : allMatches(option, m.source)) {
                    EXPECT_TRUE(translatedOptions.contains(word)) << word.toStdString() << " missing: " << describe(m);
                }
                EXPECT_EQ(m.translation.count(QLatin1Char('\n')), m.source.count(QLatin1Char('\n')))
                    << "line breaks: " << describe(m);
                if (!hanAllowed) {
                    EXPECT_FALSE(hasHan(m.translation)) << "Chinese characters: " << describe(m);
                }
            }
        }
    }
}

// The checks above are only as good as the reading of the file: a known message of each program.
TEST(TranslationFiles, ReaderSeesKnownEnglishMessages)
{
    auto find = [](const char* folder, const char* context, const QString& source) {
        for (const Message& m : readTsMessages(topDir() + QStringLiteral("/i18n/%1/en.ts").arg(QLatin1String(folder))))
            if (m.context == QLatin1String(context) && m.source == source)
                return m.translation;
        return QString();
    };
    EXPECT_EQ(find("corvelle", "MainWindow", QStringLiteral("开始转换")), QStringLiteral("Start Conversion"));
    EXPECT_EQ(find("corvelle", "MainWindow", QStringLiteral("空间与音调")), QStringLiteral("Spatial && Tone"));
    EXPECT_FALSE(find("farlink", "BridgeWindow", QStringLiteral("开始接收")).isEmpty());
}

}  // namespace
