// Writes what the Linux desktop needs to show the programs in its menus, from what the project already
// has: the desktop entries' names and comments come from the translation files (one source text and its
// translations, so no language is typed twice), the hicolor icons are the drawn 256-pixel icons scaled.
//
//   qarn_desktop_files entry TEMPLATE OUT TS_DIR KEY SOURCE [SEPARATOR]
//       copies TEMPLATE to OUT with the line "@KEY@" replaced by KEY=<English> and one
//       KEY[locale]=<translation> per language; with SEPARATOR only the text after it is used
//   qarn_desktop_files icon PNG OUT_DIR NAME
//       writes OUT_DIR/<n>x<n>/apps/NAME.png for the usual hicolor sizes
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QXmlStreamReader>

#include <cstdio>
#include <optional>

namespace {

// The interface languages' file codes and the locale names that desktop entries use for them.
struct Language {
    const char* code;
    const char* locale;
};
constexpr Language kLanguages[] = {{"hant", "zh_TW"}, {"en", "en"}, {"ja", "ja"}, {"ko", "ko"},
                                   {"ru", "ru"},      {"de", "de"}, {"fr", "fr"}, {"es", "es"},
                                   {"pt", "pt"},      {"ar", "ar"}, {"pl", "pl"}};

int fail(const QString& text)
{
    std::fprintf(stderr, "qarn_desktop_files: %s\n", qPrintable(text));
    return 1;
}

// The translation of one source text in one .ts file; nothing when it is missing or unfinished.
std::optional<QString> translationOf(const QString& tsPath, const QString& source)
{
    QFile file(tsPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QXmlStreamReader xml(&file);
    QString currentSource;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            currentSource = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && currentSource == source) {
            const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            const QString text = xml.readElementText();
            if (unfinished || text.isEmpty())
                return std::nullopt;
            return text;
        }
    }
    return std::nullopt;
}

// Direction marks help inside the window's right-to-left text; a menu lays the entry out on its own.
QString plainValue(QString text, const QString& separator)
{
    if (!separator.isEmpty()) {
        const qsizetype at = text.indexOf(separator);
        if (at >= 0)
            text = text.mid(at + separator.size());
    }
    static const QString marks = QStringLiteral("\u200e\u200f\u061c\u2066\u2067\u2068\u2069");
    QString out;
    for (const QChar c : text) {
        if (!marks.contains(c))
            out += c;
    }
    // A string value of a desktop entry is one line.
    out.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return out.trimmed();
}

int writeEntry(const QStringList& args)
{
    if (args.size() < 5)
        return fail(QStringLiteral("entry TEMPLATE OUT TS_DIR KEY SOURCE [SEPARATOR]"));
    const QString templatePath = args[0], outPath = args[1], tsDir = args[2], key = args[3], source = args[4];
    const QString separator = args.size() > 5 ? args[5] : QString();

    QFile in(templatePath);
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(templatePath));
    const QString text = QString::fromUtf8(in.readAll());
    const QString marker = QLatin1Char('@') + key + QStringLiteral("@\n");
    if (!text.contains(marker))
        return fail(QStringLiteral("%1 has no line %2").arg(templatePath, marker.trimmed()));

    const std::optional<QString> english = translationOf(tsDir + QStringLiteral("/en.ts"), source);
    if (!english)
        return fail(QStringLiteral("no English translation of \"%1\" in %2").arg(source, tsDir));
    QString lines = QStringLiteral("%1=%2\n").arg(key, plainValue(*english, separator));
    lines += QStringLiteral("%1[zh_CN]=%2\n").arg(key, plainValue(source, separator));
    for (const Language& language : kLanguages) {
        const QString ts = tsDir + QLatin1Char('/') + QLatin1String(language.code) + QStringLiteral(".ts");
        const std::optional<QString> translated = translationOf(ts, source);
        if (!translated)
            return fail(QStringLiteral("no translation of \"%1\" in %2").arg(source, ts));
        lines +=
            QStringLiteral("%1[%2]=%3\n").arg(key, QLatin1String(language.locale), plainValue(*translated, separator));
    }

    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1").arg(outPath));
    out.write(QString(text).replace(marker, lines).toUtf8());
    return out.commit() ? 0 : fail(QStringLiteral("cannot write %1").arg(outPath));
}

int writeIcons(const QStringList& args)
{
    if (args.size() != 3)
        return fail(QStringLiteral("icon PNG OUT_DIR NAME"));
    const QImage image(args[0]);
    if (image.isNull())
        return fail(QStringLiteral("cannot read %1").arg(args[0]));
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(args[1]).arg(size);
        if (!QDir().mkpath(dir))
            return fail(QStringLiteral("cannot make %1").arg(dir));
        const QImage scaled = image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QString path = dir + QLatin1Char('/') + args[2] + QStringLiteral(".png");
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly) || !scaled.save(&out, "PNG") || !out.commit())
            return fail(QStringLiteral("cannot write %1").arg(path));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const QString mode = args.isEmpty() ? QString() : args.takeFirst();
    if (mode == QLatin1String("entry"))
        return writeEntry(args);
    if (mode == QLatin1String("icon"))
        return writeIcons(args);
    return fail(QStringLiteral("usage: entry ... | icon ..."));
}
