/*
 * Settles which language the interface shows and loads the matching translation. A decision runs
 * from the QARN_LANG override through the stored choice to the locale variables, and
 * installTranslator turns the result into a layout direction and at most one installed
 * QTranslator. That translator is kept in a guarded pointer shared by the functions here, while
 * the choice is read from the settings file on each query. The settings folder override has to run
 * before the first query, because QSettings paths apply to objects created afterwards.
 */
#include "interface_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QSettings>
#include <QTranslator>

namespace {

// Lookups go by exact code. The array size is fixed: an extra row fails to compile, while a
// missing one would be zero-filled and leave a null code.
const UiLanguage kTable[kUiLanguageCount] = {
    {"zh", "中文", false},    {"hant", "繁體中文", false}, {"en", "English", false}, {"ja", "日本語", false},
    {"ko", "한국어", false},  {"ru", "Русский", false},    {"de", "Deutsch", false}, {"fr", "Français", false},
    {"es", "Español", false}, {"pt", "Português", false},  {"ar", "العربية", true},  {"pl", "Polski", false},
};

const char kLanguageKey[] = "ui_lang";

// Guarded so that a translator deleted along with its parent is not deleted twice.
QPointer<QTranslator>& installed()
{
    static QPointer<QTranslator> translator;
    return translator;
}

const UiLanguage* rowOf(const QString& code)
{
    for (const UiLanguage& row : kTable) {
        if (code == QLatin1String(row.code))
            return &row;
    }
    return nullptr;
}

QString resourcePath(const QString& code) { return QStringLiteral(":/i18n/%1.qm").arg(code); }

QSettings languageSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("QARN"), QStringLiteral("ui-language"));
}

QString overrideLanguage() { return normalizeUiLanguage(QString::fromLocal8Bit(qgetenv("QARN_LANG"))); }

// Returns null when the resource cannot be loaded or installed; the unused translator is then
// deleted and installed() keeps its value, so the caller can try another code.
QTranslator* loadTranslator(QObject* parent, const QString& code)
{
    auto* translator = new QTranslator(parent);
    if (translator->load(resourcePath(code)) && QCoreApplication::installTranslator(translator)) {
        installed() = translator;
        return translator;
    }
    delete translator;
    return nullptr;
}

}  // namespace

const UiLanguage* uiLanguageTable(int* count)
{
    if (count)
        *count = kUiLanguageCount;
    return kTable;
}

bool isKnownUiLanguage(const QString& code) { return rowOf(code) != nullptr; }

bool isRtlUiLanguage(const QString& code)
{
    const UiLanguage* row = rowOf(code);
    return row && row->rightToLeft;
}

bool hasUiTranslation(const QString& code) { return code == QLatin1String("zh") || QFile::exists(resourcePath(code)); }

void saveUiLanguage(const QString& code)
{
    QSettings settings = languageSettings();
    settings.setValue(kLanguageKey, code);
    // Written out at once, so a process started right after this call reads the new choice.
    settings.sync();
}

QString loadUiLanguage()
{
    const QString stored = languageSettings().value(kLanguageKey).toString();
    return isKnownUiLanguage(stored) ? stored : QStringLiteral("system");
}

QString normalizeUiLanguage(const QString& text)
{
    QString s = text.trimmed().toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
    if (s.isEmpty())
        return {};
    if (s.startsWith(QLatin1String("zh"))) {
        // The script is looked for anywhere, the regions only after a hyphen: "zh-hant-cn" gives
        // "hant" although its region is CN, and "zh-cn" matches nothing and gives "zh".
        for (const char* mark : {"hant", "-tw", "-hk", "-mo"}) {
            if (s.contains(QLatin1String(mark)))
                return QStringLiteral("hant");
        }
        return QStringLiteral("zh");
    }
    const QString head = s.section(QLatin1Char('-'), 0, 0);
    return isKnownUiLanguage(head) ? head : QString();
}

QLocale systemUiLocale()
{
    QString text;
    // The first variable with a non-empty value decides, even if it turns out to be "C": LC_ALL=C
    // with LANG=de_DE gives the Chinese fallback, while an empty LC_ALL lets LANG through.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
        const QByteArray value = qgetenv(name);
        if (!value.isEmpty()) {
            text = QString::fromLocal8Bit(value);
            break;
        }
    }
    text = text.section(QLatin1Char(':'), 0, 0).trimmed();
    const QLocale fallback(QLocale::Chinese, QLocale::China);
    if (text.isEmpty() || text.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0 ||
        text.startsWith(QLatin1String("POSIX"), Qt::CaseInsensitive))
        return fallback;
    const QLocale locale(text);
    return locale.language() == QLocale::C ? fallback : locale;
}

QString effectiveUiLanguage()
{
    const QString forced = overrideLanguage();
    if (!forced.isEmpty())
        return forced;
    const QString stored = loadUiLanguage();
    if (stored != QLatin1String("system"))
        return stored;
    const QLocale system = systemUiLocale();
    // Chinese is settled before the table loop, because the table has two Chinese rows and the
    // script or region in the locale name tells them apart: "zh_TW" gives "hant", "zh_CN" gives
    // "zh".
    if (system.language() == QLocale::Chinese) {
        const QString name = system.name();
        for (const char* mark : {"Hant", "TW", "HK", "MO"}) {
            if (name.contains(QLatin1String(mark)))
                return QStringLiteral("hant");
        }
        return QStringLiteral("zh");
    }
    for (const UiLanguage& row : kTable) {
        const QLocale::Language language = QLocale(QLatin1String(row.code)).language();
        if (language != QLocale::C && language == system.language())
            return QLatin1String(row.code);
    }
    return QStringLiteral("en");
}

QString installTranslator(QObject* parent, const QString& requested)
{
    // The old translator goes first, so at most one of this module's tables is in use. Deleting it
    // also clears the guarded pointer, which is why nothing resets it here.
    if (installed()) {
        QCoreApplication::removeTranslator(installed());
        delete installed().data();
    }
    QString code = requested;
    const QString forced = overrideLanguage();
    if (!forced.isEmpty())
        code = forced;
    else if (code == QLatin1String("system"))
        code = effectiveUiLanguage();

    // Set from the resolved code before any loading, so a later fallback to English does not
    // change the direction.
    QGuiApplication::setLayoutDirection(isRtlUiLanguage(code) ? Qt::RightToLeft : Qt::LeftToRight);
    if (code == QLatin1String("zh"))
        return code;
    if (loadTranslator(parent, code))
        return code;

    qWarning("ui-language: %s 的翻译表 %s 不在资源里 -> 退回 en", qUtf8Printable(code),
             qUtf8Printable(resourcePath(code)));
    if (code == QLatin1String("en"))
        return code;
    if (loadTranslator(parent, QStringLiteral("en")))
        return QStringLiteral("en");
    return code;
}

const QTranslator* installedUiTranslator() { return installed(); }

QLocale::Language uiLanguageToQtLanguage(const QString& code)
{
    if (code == QLatin1String("zh") || code == QLatin1String("hant"))
        return QLocale::Chinese;
    const QLocale::Language language = QLocale(code).language();
    // A code that QLocale does not recognise reads as C and becomes English, as "xx" does.
    return language == QLocale::C ? QLocale::English : language;
}

QString uiLanguageTag()
{
    const QString code = effectiveUiLanguage();
    if (code == QLatin1String("zh") || code == QLatin1String("hant"))
        return QStringLiteral("zh");
    if (code == QLatin1String("pl"))
        return QStringLiteral("pl");
    return QStringLiteral("en");
}

bool applySettingsDirOverride()
{
    const QString dir = QString::fromLocal8Bit(qgetenv("QARN_SETTINGS_DIR")).trimmed();
    if (dir.isEmpty())
        return false;
    QDir().mkpath(dir);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir);
    return true;
}
