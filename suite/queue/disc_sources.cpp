#include "queue/disc_sources.h"

#include "engine/engine_entries.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QStringList>

#include <atomic>
#include <climits>

namespace {

std::atomic<DiscListFn> listFn{&listDiscWithEngine};

constexpr int firstBufferSize = 8192;

// One call of the library with `size` bytes to write into. The buffer has one byte more that the
// library never sees and that stays NUL, so a library that forgets the terminator cannot make us
// read past the end.
int callList(const QByteArray& url, QByteArray& buffer, int size)
{
    buffer.fill('\0', qsizetype(size) + 1);
    const int n = listFn.load()(url.constData(), buffer.data(), size);
    buffer[size] = '\0';
    return n;
}

// An error text ends at the first NUL.
QString errorOf(const QByteArray& buffer) { return QString::fromUtf8(buffer.constData()); }

}  // namespace

void setDiscListFunction(DiscListFn fn) { listFn = fn ? fn : &listDiscWithEngine; }

QString discSourceUrl(const QString& text)
{
    const QString t = text.trimmed();
    for (const char* scheme : {"cdda://", "disc://", "dvda://"})
        if (t.startsWith(QLatin1String(scheme)))
            return t;
    const QString lower = t.toLower();
    if (lower.endsWith(QLatin1String(".cue")))
        return QStringLiteral("cdda://cue:") + t;
    if (lower.endsWith(QLatin1String(".bin")) || lower.endsWith(QLatin1String(".img")))
        return QStringLiteral("cdda://file:") + t;
    if (lower.endsWith(QLatin1String(".iso")) || lower.endsWith(QLatin1String(".udf")))
        return QStringLiteral("disc://file:") + t;
    return QStringLiteral("cdda://") + t;
}

bool listDiscContents(const QString& sourceText, QList<DiscItem>& items, QString& errorText)
{
    items.clear();
    const QByteArray url = discSourceUrl(sourceText).toUtf8();
    QByteArray buffer;
    int size = firstBufferSize;
    int n = callList(url, buffer, size);
    if (n < 0) {
        errorText = errorOf(buffer);
        return false;
    }
    if (n >= size) {
        if (n >= INT_MAX - 1) {
            errorText = QCoreApplication::translate("QObject", "光盘/镜像的内容列表过长");
            return false;
        }
        size = n + 1;
        n = callList(url, buffer, size);
        if (n < 0) {
            errorText = errorOf(buffer);
            return false;
        }
    }
    // A reply that grew between the two calls is cut at the buffer.
    const QString reply = QString::fromUtf8(buffer.constData(), qMin(n, size - 1));

    const QStringList lines = reply.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() >= 3 && (fields[0] == QLatin1String("FILE") || fields[0] == QLatin1String("TRACK")))
            items.append({fields[1], fields[2]});
    }
    if (items.isEmpty()) {
        errorText = QCoreApplication::translate("QObject", "这张盘/镜像里没有可转的音频");
        return false;
    }
    return true;
}
