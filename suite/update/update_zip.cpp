/*
 * Reads a ZIP archive's central directory without unpacking anything and returns the first reason
 * to refuse it. checkZipEntries finds the end record near the end of the file, loads the directory
 * it points to and walks the entries, giving each name and attribute field to entryProblem. Sizes
 * and offsets taken from the file are compared with the real bounds before they are used to read.
 */
#include "update/update_zip.h"

#include <QFile>
#include <QStringList>

namespace update {

namespace {

constexpr quint32 endOfDirectorySig = 0x06054b50;
constexpr quint32 directoryEntrySig = 0x02014b50;
constexpr qint64 endRecordSize = 22;
constexpr qint64 maxCommentSize = 0xffff;
constexpr qint64 entryHeaderSize = 46;
constexpr quint32 unixTypeMask = 0170000;
constexpr quint32 unixLink = 0120000;
constexpr quint32 unixRegular = 0100000;
constexpr quint32 unixDirectory = 0040000;
constexpr quint32 dosVolumeLabel = 0x08;
constexpr quint32 dosDevice = 0x40;
constexpr quint32 dosReparsePoint = 0x400;

// ZIP fields are little-endian and may be unaligned, so they are put together byte by byte. The
// quint8 casts keep a byte such as 0xff from being sign-extended and spilling into the upper bits.
quint16 le16(const char* p) { return quint16(quint8(p[0]) | (quint8(p[1]) << 8)); }
quint32 le32(const char* p) { return quint32(le16(p)) | (quint32(le16(p + 2)) << 16); }

QString entryProblem(const QByteArray& rawName, quint32 external)
{
    const QString name = QString::fromUtf8(rawName);
    if (rawName.isEmpty() || rawName.contains('\0'))
        return QStringLiteral("empty or broken entry name");
    if (rawName.contains('\\'))
        return QStringLiteral("backslash in entry ") + name;
    if (rawName.startsWith('/'))
        return QStringLiteral("absolute entry ") + name;
    if (rawName.size() >= 2 && rawName[1] == ':')
        return QStringLiteral("drive letter in entry ") + name;
    // Whole components are compared, so a/../b is refused while a..b passes.
    for (const QByteArray& part : rawName.split('/')) {
        if (part == "..")
            return QStringLiteral("\"..\" in entry ") + name;
    }
    // Unpackers take the upper half as Unix mode bits for many hosts besides Unix (VMS, Atari,
    // BeOS, AtheOS, ...): whatever host the entry names, they must say a file or a folder.
    const quint32 type = (external >> 16) & unixTypeMask;
    // An upper half of 0100644 masks to 0100000, a regular file, and passes; 0120777 masks to
    // 0120000 and is refused as a link.
    if (type == unixLink)
        return QStringLiteral("link in entry ") + name;
    // Zero is accepted because an entry may carry no Unix mode at all.
    if (type != 0 && type != unixRegular && type != unixDirectory)
        return QStringLiteral("special file in entry ") + name;
    // The lower half holds MS-DOS and Windows attributes: a reparse point is a link made on Windows;
    // a volume label or a device is no file either.
    if (external & dosReparsePoint)
        return QStringLiteral("link in entry ") + name;
    if (external & (dosVolumeLabel | dosDevice))
        return QStringLiteral("special file in entry ") + name;
    return {};
}

}  // namespace

QString checkZipEntries(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read the archive");
    const qint64 size = file.size();
    if (size < endRecordSize)
        return QStringLiteral("not a ZIP archive");
    // The end record is 22 bytes followed by a comment of at most 65535, so it must start within
    // this tail. A smaller file is read whole.
    const qint64 tailSize = qMin(size, endRecordSize + maxCommentSize);
    file.seek(size - tailSize);
    const QByteArray tail = file.read(tailSize);
    if (tail.size() != tailSize)
        return QStringLiteral("cannot read the archive");
    qint64 end = -1;
    // Searches backwards from the last place where a whole record fits; without a comment the
    // first step already matches. Starting there also keeps the later field reads inside the
    // buffer.
    for (qint64 at = tail.size() - endRecordSize; at >= 0; --at) {
        if (le32(tail.constData() + at) == endOfDirectorySig) {
            end = at;
            break;
        }
    }
    if (end < 0)
        return QStringLiteral("not a ZIP archive");
    const char* record = tail.constData() + end;
    const quint16 disk = le16(record + 4);
    const quint16 entries = le16(record + 10);
    const quint32 directorySize = le32(record + 12);
    const quint32 directoryOffset = le32(record + 16);
    // All-ones values are the ZIP64 markers saying that the real number is stored elsewhere, so
    // they must not be taken as counts or offsets.
    if (disk != 0 || entries == 0xffff || directorySize == 0xffffffffu || directoryOffset == 0xffffffffu)
        return QStringLiteral("multi-part or ZIP64 archive");
    // Widened to 64 bits first: as 32-bit values, 0xfffffff0 + 0x20 would wrap to 0x10 and pass.
    if (qint64(directoryOffset) + qint64(directorySize) > size)
        return QStringLiteral("archive directory outside the file");
    file.seek(directoryOffset);
    const QByteArray directory = file.read(directorySize);
    if (directory.size() != qint64(directorySize))
        return QStringLiteral("cannot read the archive");
    qint64 at = 0;
    for (int i = 0; i < entries; ++i) {
        // The length test must come first, since le32 and the field reads below need the 46 fixed
        // bytes to be present.
        if (at + entryHeaderSize > directory.size() || le32(directory.constData() + at) != directoryEntrySig)
            return QStringLiteral("damaged archive directory");
        const char* entry = directory.constData() + at;
        const qint64 nameSize = le16(entry + 28);
        const qint64 extraSize = le16(entry + 30);
        const qint64 commentSize = le16(entry + 32);
        const quint32 external = le32(entry + 38);
        // The three variable parts must fit as well, or mid() would return a shortened name and
        // the check would judge the wrong text.
        if (at + entryHeaderSize + nameSize + extraSize + commentSize > directory.size())
            return QStringLiteral("damaged archive directory");
        const QString problem = entryProblem(directory.mid(at + entryHeaderSize, nameSize), external);
        if (!problem.isEmpty())
            return problem;
        // A name of 8 bytes with no extra field or comment moves on by 46 + 8 = 54 bytes, to the
        // next entry's signature.
        at += entryHeaderSize + nameSize + extraSize + commentSize;
    }
    // With no entries the loop never runs, so without this test an archive that holds nothing
    // would be accepted.
    if (entries == 0)
        return QStringLiteral("empty archive");
    return {};
}

}  // namespace update
