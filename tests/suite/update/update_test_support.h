// Shared by the updater tests: a loopback HTTP/HTTPS server with scripted answers, a throw-away
// certificate authority made with openssl at test time, payload digests, waiting on the event
// loop, and a private temporary folder per test process.
#pragma once

#include "event_wait.h"
#include "update/update_checker.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QPointer>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace updatetest {

// Everything the updater writes (its temp folder, settings) lands in one folder of this process.
inline const QString& privateFolder()
{
    // The lambda runs once, on the first call, so the environment below is set a single time and
    // each later call returns the same path.
    static const QString path = [] {
        // Allocated and kept until the process ends: a QTemporaryDir removes its folder when
        // destroyed, and a local one would do so before the first test used the path.
        auto* made = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/update-test-XXXXXX"));
        // Set after the template above was resolved, so the folder itself sits in the ordinary
        // temp location, while on Unix later QDir::tempPath() calls lead into it.
        qputenv("TMPDIR", QFile::encodeName(made->path()));
        qputenv("QARN_SETTINGS_DIR", QFile::encodeName(made->path() + QStringLiteral("/settings")));
        // Keeps the start-up check off by default; a test that wants it clears the variable and
        // sets it again afterwards.
        qputenv("QARN_NO_UPDATE_CHECK", "1");
        return made->path();
    }();
    return path;
}

// The application object of the test process, made once with the private folder in place.
inline QApplication& app()
{
    static QApplication* instance = [] {
        privateFolder();
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps a reference to argc and uses argv for its whole life, so both must
        // outlive this lambda.
        static int argc = 1;
        static char name[] = "update_test";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return *instance;
}

// The result is 64 lowercase hex digits, also for empty data.
inline QString sha256Hex(const QByteArray& data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// Runs the event loop until `done` holds or `timeoutMs` passes; true when it held.
inline bool waitFor(const std::function<bool()>& done, int timeoutMs = 20000)
{
    // The condition is tested before the loop first turns, so one that already holds returns at
    // once. Deferred deletions are carried out while waiting, which lets a caller wait for a
    // QPointer to become null.
    return testsupport::pumpUntil(done, timeoutMs);
}

// One scripted answer of the server.
struct Answer {
    // Every parameter has a default, which permits short forms such as {404, "gone"} and provides
    // the default constructor that QMap's operator[] needs in route().
    Answer(int status = 200, QByteArray body = {}, QByteArray contentType = "application/json",
           QByteArray location = {}, bool sendLength = true, qint64 stallAfter = -1, qint64 closeAfter = -1)
        : status(status), body(body), contentType(contentType), location(location), sendLength(sendLength),
          stallAfter(stallAfter), closeAfter(closeAfter)
    {
    }
    int status;
    QByteArray body;
    QByteArray contentType;
    QByteArray location;  // a redirect's target
    // When false, the client can recognise the end of the body only by the close of the
    // connection.
    bool sendLength;      // Content-Length header
    // Negative means off, and 0 sends the headers alone. Content-Length still names the full size:
    // a 10-byte body with stallAfter 4 announces 10 and delivers 4. Takes precedence over
    // closeAfter.
    qint64 stallAfter;    // send this many body bytes, then nothing more (connection kept)
    qint64 closeAfter;    // send this many body bytes, then close (a cut-off body)
};

// Each connection goes from accept(), which collects bytes up to the blank line after the headers,
// to answer(), which logs the request and plays back the entry stored by route(). Everything runs
// in the event loop of the thread that made the server, so a test must pump that loop for an
// answer to be sent.
class TestServer : public QObject {
public:
    // HTTPS when `certificate` and `key` are given.
    TestServer() : TestServer(QSslCertificate(), QSslKey()) {}
    TestServer(const QSslCertificate& certificate, const QSslKey& key)
    {
        app();  // sockets need the application's event loop
        if (!certificate.isNull()) {
            auto* ssl = new QSslServer(this);
            QSslConfiguration config = QSslConfiguration::defaultConfiguration();
            config.setLocalCertificate(certificate);
            config.setPrivateKey(key);
            // Concerns client certificates only: the server asks for none. Whether the client
            // accepts the server's certificate is still the client's decision.
            config.setPeerVerifyMode(QSslSocket::VerifyNone);
            ssl->setSslConfiguration(config);
            server = ssl;
            secure = true;
        } else {
            server = new QTcpServer(this);
        }
        // For a QSslServer a connection becomes pending only once its handshake is complete, so
        // accept() reads plain request bytes in both modes.
        connect(server, &QTcpServer::pendingConnectionAvailable, this, &TestServer::accept);
        // Port 0 lets the system choose a free port, so test processes can run side by side; url()
        // reads the chosen port back.
        server->listen(QHostAddress::LocalHost, 0);
    }

    // A second call for the same path replaces the first answer. The lookup uses the exact request
    // target, including any query string.
    void route(const QByteArray& path, const Answer& answer) { answers[path] = answer; }

    // The path must start with a slash, because it follows the port directly. The numeric address
    // matches the IP entry in ThrowAwayCa's server certificate.
    QString url(const QByteArray& path) const
    {
        return QStringLiteral("%1://127.0.0.1:%2%3")
            .arg(secure ? QStringLiteral("https") : QStringLiteral("http"))
            .arg(server->serverPort())
            .arg(QString::fromLatin1(path));
    }

    QList<QByteArray> requests;  // request lines as received
    // Gains an entry only when a request carries the header, so its indices need not line up with
    // those of requests.
    QList<QByteArray> userAgents;

private:
    void accept()
    {
        while (server->hasPendingConnections()) {
            QTcpSocket* socket = server->nextPendingConnection();
            // One buffer per connection, shared with the lambda, because the request head may
            // arrive in several pieces.
            auto buffer = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
                buffer->append(socket->readAll());
                const qsizetype end = buffer->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                const QByteArray head = buffer->left(end);
                buffer->clear();
                answer(socket, head);
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void answer(QTcpSocket* socket, const QByteArray& head)
    {
        // Splitting at the line feed leaves a carriage return at the end of each line; trimmed()
        // takes it off.
        const QList<QByteArray> lines = head.split('\n');
        const QByteArray requestLine = lines.value(0).trimmed();
        requests.append(requestLine);
        for (const QByteArray& line : lines) {
            if (line.toLower().startsWith("user-agent:"))
                userAgents.append(line.mid(11).trimmed());
        }
        // "GET /m.json HTTP/1.1" yields "/m.json". A malformed line yields an empty path, which
        // falls to the 404 below unless an empty path was routed.
        const QByteArray path = requestLine.split(' ').value(1);
        const Answer a = answers.value(path, Answer{404, "not here", "text/plain"});
        QByteArray out = "HTTP/1.1 " + QByteArray::number(a.status) + " X\r\n";
        out += "Content-Type: " + a.contentType + "\r\n";
        if (!a.location.isEmpty())
            out += "Location: " + a.location + "\r\n";
        if (a.sendLength)
            out += "Content-Length: " + QByteArray::number(a.body.size()) + "\r\n";
        out += "Connection: close\r\n\r\n";
        // Returning without a disconnect leaves the client waiting, so its own timeout or cancel
        // has to end the transfer.
        if (a.stallAfter >= 0) {
            socket->write(out + a.body.left(a.stallAfter));
            return;  // kept open, silent
        }
        // disconnectFromHost() sends what is still buffered before closing, so the client receives
        // exactly this part of the body and then the end of the connection.
        if (a.closeAfter >= 0) {
            socket->write(out + a.body.left(a.closeAfter));
            socket->disconnectFromHost();
            return;
        }
        socket->write(out + a.body);
        socket->disconnectFromHost();
    }

    QTcpServer* server = nullptr;
    bool secure = false;
    QMap<QByteArray, Answer> answers;
};

// A certificate authority and a server certificate for 127.0.0.1 signed by it, made with openssl
// in a folder of their own; nothing of it is kept after the test.
struct ThrowAwayCa {
    QTemporaryDir dir;
    QSslCertificate ca;
    QSslCertificate server;
    QSslKey serverKey;
    // Empty when the certificates and key were loaded; look here before using them.
    QString problem;  // why nothing was made

    ThrowAwayCa()
    {
        // Runs one openssl command in the folder. The calls below are chained with &&, so the
        // first failure stops the rest and its message stays in problem.
        const auto run = [this](const QStringList& args) {
            QProcess p;
            p.setWorkingDirectory(dir.path());
            p.start(QStringLiteral("openssl"), args);
            if (!p.waitForFinished(60000) || p.exitCode() != 0) {
                problem = QStringLiteral("openssl ") + args.join(' ') + QStringLiteral(": ") +
                          QString::fromLocal8Bit(p.readAllStandardError());
                return false;
            }
            return true;
        };
        QFile ext(dir.filePath(QStringLiteral("ext.cnf")));
        ext.open(QIODevice::WriteOnly);
        // A client that connects by IP address compares it with the certificate's subjectAltName,
        // so the common name alone would not do.
        ext.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n");
        // Closing flushes the text to disk, where the separate openssl process has to find it.
        ext.close();
        // The order matters: the self-signed authority first, then the server's key and request,
        // then the signature, which reads the files of both. With -nodes the keys carry no
        // passphrase, so neither openssl nor QSslKey needs one.
        const bool made = run({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                               "-keyout", "ca.key", "-out", "ca.pem", "-days", "2", "-subj", "/CN=Update test CA"}) &&
                          run({"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
                               "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1"}) &&
                          run({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                               "-CAcreateserial", "-out", "server.pem", "-days", "2", "-extfile", "ext.cnf"});
        if (!made)
            return;
        // value(0) gives a null certificate when nothing could be read, which the check at the end
        // turns into a problem text.
        ca = QSslCertificate::fromPath(dir.filePath(QStringLiteral("ca.pem"))).value(0);
        server = QSslCertificate::fromPath(dir.filePath(QStringLiteral("server.pem"))).value(0);
        QFile keyFile(dir.filePath(QStringLiteral("server.key")));
        keyFile.open(QIODevice::ReadOnly);
        serverKey = QSslKey(&keyFile, QSsl::Ec);
        if (ca.isNull() || server.isNull() || serverKey.isNull())
            problem = QStringLiteral("openssl made files Qt cannot read");
    }
};

// A stored (uncompressed) ZIP archive; each entry may carry Unix mode bits (a link: 0120777), the
// host that made it (3: Unix) and MS-DOS attribute bits.
struct ZipEntry {
    QByteArray name;
    QByteArray data;
    quint32 unixMode = 0100644;
    quint8 host = 3;
    quint16 dosAttributes = 0;
};

// Writes a local header and the data for each entry while collecting the central directory
// alongside, then appends the directory and the end record. Names and attributes go in unchecked,
// so odd archives can be built. Sizes and offsets are 32-bit, name lengths and the entry count
// 16-bit.
inline QByteArray makeZip(const QList<ZipEntry>& entries)
{
    const auto le16 = [](QByteArray& out, quint16 v) {
        out.append(char(v & 0xff));
        out.append(char(v >> 8));
    };
    // Low half first: 0x04034b50 becomes the bytes 50 4b 03 04.
    const auto le32 = [&](QByteArray& out, quint32 v) {
        le16(out, quint16(v & 0xffff));
        le16(out, quint16(v >> 16));
    };
    const auto crc32 = [](const QByteArray& data) {
        quint32 crc = 0xffffffffu;
        for (const char byte : data) {
            crc ^= quint8(byte);
            // The bracketed subtraction is all ones when the low bit is set and zero otherwise, so
            // the polynomial is applied without a branch.
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    };
    QByteArray out;
    QByteArray directory;
    for (const ZipEntry& e : entries) {
        // Taken before the header is written, since the directory must point at its start. After a
        // first entry named "a" with 2 data bytes, the second starts at 30 + 1 + 2 = 33.
        const quint32 offset = quint32(out.size());
        const quint32 crc = crc32(e.data);
        le32(out, 0x04034b50);
        le16(out, 10);
        le16(out, 0);
        le16(out, 0);  // stored
        le16(out, 0);
        le16(out, 0);
        le32(out, crc);
        le32(out, quint32(e.data.size()));
        le32(out, quint32(e.data.size()));
        le16(out, quint16(e.name.size()));
        le16(out, 0);
        out += e.name;
        out += e.data;
        le32(directory, 0x02014b50);
        // The high byte names the host system, which tells a reader how to interpret the
        // attributes below: host 3 gives 0x031e.
        le16(directory, quint16((e.host << 8) | 0x1e));
        le16(directory, 10);
        le16(directory, 0);
        le16(directory, 0);
        le16(directory, 0);
        le16(directory, 0);
        le32(directory, crc);
        le32(directory, quint32(e.data.size()));
        le32(directory, quint32(e.data.size()));
        le16(directory, quint16(e.name.size()));
        le16(directory, 0);
        le16(directory, 0);
        le16(directory, 0);
        le16(directory, 0);
        // Unix mode in the upper half, MS-DOS bits in the lower: 0100644 is 0x81a4, giving
        // 0x81a40000.
        le32(directory, (e.unixMode << 16) | e.dosAttributes);
        le32(directory, offset);
        directory += e.name;
    }
    // Must be read before the directory is appended, or it would point past it.
    const quint32 directoryOffset = quint32(out.size());
    out += directory;
    le32(out, 0x06054b50);
    le16(out, 0);
    le16(out, 0);
    le16(out, quint16(entries.size()));
    le16(out, quint16(entries.size()));
    le32(out, quint32(directory.size()));
    le32(out, directoryOffset);
    le16(out, 0);
    return out;
}

// Replaces an existing file; the parent folder must already exist, otherwise the result is false.
inline bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// A file that cannot be opened and an empty file both give an empty array.
inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace updatetest
