// qarn_test_sender: streams to a receiver the way a player would, with scripted faults, and prints every
// reply it gets. Also probes and listens for discovery announcements.
//
// Output lines (one per event, flushed at once):
//   reply: TEXT                      text of a Reply packet (LF shown as \n)
//   reply-header: type=T session=S seq=Q flags=F length=L
//   reply-hex: HEX                   whole datagram, with --hex
//   reply-bad: HEX                   a datagram that does not parse
//   sent: packets=N frames=F bytes=B audio packets put on the wire, in total
//   announce: TEXT                   answer to a discovery probe
//   heard t=MS: TEXT                 datagram heard on the discovery port

#ifdef _WIN32
// Winsock under the POSIX names this file uses; the sender's output is binary so that the lines the
// scenarios match carry no carriage returns.
#include <winsock2.h>
#include <fcntl.h>
#include <io.h>
#include <ws2tcpip.h>
// Defined after the system headers above, so their own declarations keep their names, while the
// calls below, such as ::close, are redirected.
#define poll WSAPoll
#define close closesocket
using Sock = SOCKET;
// SOCKET is unsigned, so a failed socket is told by this constant and not by a negative value.
const Sock kNoSock = INVALID_SOCKET;
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
using Sock = int;
const Sock kNoSock = -1;
#endif

#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "signal.h"
#include "utf8_args.h"
#include "wire.h"

using namespace sender;
using Clock = std::chrono::steady_clock;

namespace {

// The reply thread and the main thread both print; this keeps their lines whole.
std::mutex outLock;

// Writes by length, so a zero byte in a received text does not cut the line, and flushes at once
// for a test that follows the output.
void say(const std::string& line) {
    std::lock_guard<std::mutex> g(outLock);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Keeps one event on one line, whatever line breaks the datagram holds.
std::string printable(const std::string& s) {
    std::string r;
    for (char c : s) {
        if (c == '\n')
            r += "\\n";
        else if (c == '\r')
            r += "\\r";
        else
            r += c;
    }
    return r;
}

// Lets one argument carry several lines: A\nB becomes two. Another character after a backslash
// stands for itself.
std::string unescape(const std::string& s) {
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            char n = s[++i];
            r += n == 'n' ? '\n' : n == 'r' ? '\r' : n == 't' ? '\t' : n;
        } else {
            r += s[i];
        }
    }
    return r;
}

// The whole text must be a number that fits: "12x", "-1", an empty text and an overflow all give
// false. v may have been changed even then.
bool parseU64(const std::string& s, uint64_t& v) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

// Reads a decimal point whatever the locale, and like parseU64 accepts no trailing characters.
bool parseDouble(const std::string& s, double& v) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

// Two digits make a byte; an odd last digit is dropped, so A1B2C gives A1 B2.
std::vector<uint8_t> fromHex(const std::string& s) {
    std::vector<uint8_t> out;
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        unsigned v = 0;
        std::from_chars(s.data() + i, s.data() + i + 2, v, 16);
        out.push_back(uint8_t(v));
    }
    return out;
}

// Ends the program, which is why callers carry on without a return. Asked-for help goes to stdout
// with code 0, a mistake to stderr.
[[noreturn]] void usage(int code) {
    std::fprintf(
        code ? stderr : stdout,
        "qarn_test_sender [options]\n"
        " target:   --host 127.0.0.1 --port 7400 --bind ADDR\n"
        " format:   --rate N --channels N --bits N --float --dop --native --dsd-rate N\n"
        "           --encoding N --enc-channels N --frame-bytes N\n"
        " stream:   --session N --signal sine|ramp|zero|dop|native|file --file PATH --freq HZ\n"
        "           --seconds S | --frames N --packet-frames N --prefill-ms MS --speed X (0 = unpaced)\n"
        "           --no-open --open-twice --no-close --wait-ok MS --linger MS --save PATH --hex\n"
        "           --meta TEXT (\\n separates lines; repeatable) --meta-session N\n"
        " extra:    --send TYPE[:HEXPAYLOAD] --raw HEX --bad short|magic|version|type0|type7|toolarge|\n"
        "           shortpayload|checksum   (sent before the Open, in the order given)\n"
        " faults (P = audio packet index from 0): --drop P --dup P --swap P --pause P:MS --corrupt P\n"
        "           --wrong-session P --jump P:FRAMES\n"
        " discovery: --probe ADDR [--probe-port 7401 --probe-text T --probe-count N --probe-interval MS] | --listen-announce MS [--listen-exclusive]\n");
    std::exit(code);
}

// The parsed command line. The defaults describe a paced one-second stream to this machine, and
// the Given flags tell an option that was set to 0 from one that was left out.
struct Options {
    std::string host = "127.0.0.1";
    unsigned port = 7400;
    std::string bindAddr;
    Format fmt;
    bool frameBytesGiven = false;
    uint32_t session = 1;
    std::string signal;
    std::string file;
    double freq = 1000;
    double seconds = 1;
    uint64_t frames = 0;
    // Needed because --frames 0 is a valid request for a stream without audio, while leaving it
    // out means that seconds decides.
    bool framesGiven = false;
    // 0 fills each packet with as many whole frames as fit.
    uint64_t packetFrames = 0;
    // This much audio goes out without pacing before the clock applies.
    double prefillMs = 0;
    double speed = 1;
    bool noOpen = false, openTwice = false, noClose = false, hexOut = false;
    unsigned waitOkMs = 2000, lingerMs = 300;
    std::string save;
    std::vector<std::string> metas;
    bool metaSessionGiven = false;
    uint32_t metaSession = 0;
    // A ready datagram. Whether its session is filled in is settled at sending time, as --session
    // may come later on the command line than --bad or --send.
    struct Pre {
        std::vector<uint8_t> bytes;
        bool ownSession;  // the stream's session goes into the header
    };
    std::vector<Pre> pre;  // datagrams sent before the Open
    // Audio packet indexes from 0 on which each fault strikes.
    std::set<uint64_t> drop, dup, swap, corrupt, wrong;
    // Packet index to milliseconds of pause, and below it packet index to the frames added to its
    // sequence number.
    std::map<uint64_t, unsigned> pause;
    std::map<uint64_t, uint64_t> jump;
    std::string probe;
    std::string probeText = "QARNBRIDGE1?";
    unsigned probePort = 7401, probeCount = 1, probeIntervalMs = 0;
    unsigned listenMs = 0;
    bool listenExclusive = false;  // bind the discovery port without SO_REUSEADDR (holds it)
};

// Starts from a well-formed audio packet with 16 bytes of payload and spoils one thing, so a
// receiver that rejects it does so for the named reason. "short" is the exception: 20 equal bytes
// with no header built at all.
std::vector<uint8_t> badDatagram(const std::string& kind, uint32_t session) {
    static const uint8_t payload[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    Header h;
    h.type = kAudio;
    h.session = session;
    h.length = 16;
    h.checksum = fnv1a(payload, 16);
    if (kind == "short") return std::vector<uint8_t>(20, 0x51);
    if (kind == "magic")
        h.magic = 0x4b4c4e52u;
    else if (kind == "version")
        h.version = 2;
    else if (kind == "type0")
        h.type = 0;
    else if (kind == "type7")
        h.type = 7;
    else if (kind == "toolarge") {
        // The header claims 1201 bytes although 16 are handed over; the checksum still fits those
        // 16.
        h.length = 1201;
        return buildRaw(h, payload, 16);
    } else if (kind == "shortpayload") {
        // Claims 100 bytes with 16 present, as if the datagram had been cut off.
        h.length = 100;
        return buildRaw(h, payload, 16);
    } else if (kind == "checksum")
        h.checksum ^= 1;
    else {
        std::fprintf(stderr, "unknown --bad kind %s\n", kind.c_str());
        usage(2);
    }
    return buildRaw(h, payload, 16);
}

// One pass over the arguments, then the values that depend on several options. Where an option
// with a single value is repeated, the last one counts.
Options parseArgs(int argc, char** argv) {
    Options o;
    bool dop = false, nativeDsd = false;
    // Returns the argument after the option and moves i onto it, so the loop does not take the
    // value for an option. A value that begins with dashes is accepted as it is.
    auto need = [&](int& i) -> std::string {
        if (i + 1 >= argc) {
            std::fprintf(stderr, "%s needs a value\n", argv[i]);
            usage(2);
        }
        return argv[++i];
    };
    auto num = [&](int& i) -> uint64_t {
        // Copied before need moves i, so that the message names the option and not its value.
        std::string opt = argv[i];
        std::string v = need(i);
        uint64_t n = 0;
        if (!parseU64(v, n)) {
            std::fprintf(stderr, "%s: not a number: %s\n", opt.c_str(), v.c_str());
            usage(2);
        }
        return n;
    };
    // Splits at the first colon: 7:250 gives a = 7 and b = 250. A second colon makes the last part
    // fail to parse.
    auto pair = [&](int& i, uint64_t& a, uint64_t& b) {
        std::string opt = argv[i];
        std::string v = need(i);
        auto c = v.find(':');
        if (c == std::string::npos || !parseU64(v.substr(0, c), a) || !parseU64(v.substr(c + 1), b)) {
            std::fprintf(stderr, "%s wants P:N, got %s\n", opt.c_str(), v.c_str());
            usage(2);
        }
    };
    std::vector<std::string> bads;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h")
            usage(0);
        else if (a == "--host")
            o.host = need(i);
        else if (a == "--port")
            o.port = unsigned(num(i));
        else if (a == "--bind")
            o.bindAddr = need(i);
        else if (a == "--rate")
            o.fmt.rate = uint32_t(num(i));
        else if (a == "--channels")
            o.fmt.channels = uint8_t(num(i));
        else if (a == "--bits")
            o.fmt.bits = uint8_t(num(i));
        else if (a == "--float")
            o.fmt.isFloat = true;
        else if (a == "--dop")
            dop = true;
        else if (a == "--native")
            nativeDsd = true;
        else if (a == "--dsd-rate")
            o.fmt.dsdRate = uint32_t(num(i));
        else if (a == "--encoding")
            o.fmt.encoding = uint8_t(num(i));
        else if (a == "--enc-channels")
            o.fmt.encodedChannels = uint8_t(num(i));
        else if (a == "--frame-bytes") {
            o.fmt.frameBytes = uint32_t(num(i));
            o.frameBytesGiven = true;
        } else if (a == "--session")
            o.session = uint32_t(num(i));
        else if (a == "--signal")
            o.signal = need(i);
        else if (a == "--file") {
            o.file = need(i);
            // --file implies this signal, so --signal file need not be given as well.
            o.signal = "file";
        } else if (a == "--freq") {
            std::string v = need(i);
            if (!parseDouble(v, o.freq)) usage(2);
        } else if (a == "--seconds") {
            std::string v = need(i);
            if (!parseDouble(v, o.seconds)) usage(2);
        } else if (a == "--frames") {
            o.frames = num(i);
            o.framesGiven = true;
        } else if (a == "--packet-frames")
            o.packetFrames = num(i);
        else if (a == "--prefill-ms") {
            std::string v = need(i);
            if (!parseDouble(v, o.prefillMs)) usage(2);
        } else if (a == "--speed") {
            std::string v = need(i);
            if (!parseDouble(v, o.speed)) usage(2);
        } else if (a == "--no-open")
            o.noOpen = true;
        else if (a == "--open-twice")
            o.openTwice = true;
        else if (a == "--no-close")
            o.noClose = true;
        else if (a == "--wait-ok")
            o.waitOkMs = unsigned(num(i));
        else if (a == "--linger")
            o.lingerMs = unsigned(num(i));
        else if (a == "--save")
            o.save = need(i);
        else if (a == "--hex")
            o.hexOut = true;
        else if (a == "--meta")
            o.metas.push_back(unescape(need(i)));
        else if (a == "--meta-session") {
            o.metaSession = uint32_t(num(i));
            o.metaSessionGiven = true;
        } else if (a == "--send") {
            std::string v = need(i);
            auto c = v.find(':');
            uint64_t t = 0;
            // Without a colon, c is npos and substr takes the whole text as the type. 3:0A0B means
            // type 3 with the payload bytes 0A 0B.
            if (!parseU64(v.substr(0, c), t)) usage(2);
            auto pl = c == std::string::npos ? std::vector<uint8_t>() : fromHex(v.substr(c + 1));
            // Session 0 is a placeholder; the flag true has main write the real one before
            // sending.
            o.pre.push_back({buildPacket(uint8_t(t), 0, 0, pl.data(), pl.size()), true});
        } else if (a == "--raw")
            o.pre.push_back({fromHex(need(i)), false});
        else if (a == "--bad") {
            o.pre.push_back({badDatagram(need(i), 0), true});
        } else if (a == "--drop")
            o.drop.insert(num(i));
        else if (a == "--dup")
            o.dup.insert(num(i));
        else if (a == "--swap")
            o.swap.insert(num(i));
        else if (a == "--corrupt")
            o.corrupt.insert(num(i));
        else if (a == "--wrong-session")
            o.wrong.insert(num(i));
        else if (a == "--pause") {
            uint64_t p, ms;
            pair(i, p, ms);
            o.pause[p] = unsigned(ms);
        } else if (a == "--jump") {
            uint64_t p, n;
            pair(i, p, n);
            o.jump[p] = n;
        } else if (a == "--probe")
            o.probe = need(i);
        else if (a == "--probe-text")
            o.probeText = need(i);
        else if (a == "--probe-port")
            o.probePort = unsigned(num(i));
        else if (a == "--probe-count")
            o.probeCount = unsigned(num(i));
        else if (a == "--probe-interval")
            o.probeIntervalMs = unsigned(num(i));
        else if (a == "--listen-announce")
            o.listenMs = unsigned(num(i));
        else if (a == "--listen-exclusive")
            o.listenExclusive = true;
        else {
            std::fprintf(stderr, "unknown argument %s\n", a.c_str());
            usage(2);
        }
    }
    // Settled after the loop, so that the order of the options does not matter.
    o.fmt.dsd = dop || nativeDsd;
    o.fmt.native = nativeDsd;
    unsigned ch = o.fmt.channels ? o.fmt.channels : 2;
    if (!o.frameBytesGiven) {
        // Bits are rounded up to whole bytes: 24 bits are 3 bytes, and two channels make a frame
        // of 6. Float samples take 4 whatever --bits says, and a channel count of 0 is taken as 2.
        unsigned width = o.fmt.isFloat ? 4 : (o.fmt.bits + 7) / 8;
        o.fmt.frameBytes = ch * width;
    }
    // An explicit signal wins; otherwise it follows the format, with --native before --dop.
    if (o.signal.empty()) o.signal = nativeDsd ? "native" : dop ? "dop" : "sine";
    return o;
}

// Returns a usable UDP socket or ends the program, so callers do not check. With --bind the port
// stays 0 and the system picks one.
Sock openSocket(const Options& o) {
    Sock s = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (s == kNoSock) {
        std::perror("socket");
        std::exit(1);
    }
    if (!o.bindAddr.empty()) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        if (inet_pton(AF_INET, o.bindAddr.c_str(), &a.sin_addr) != 1 ||
            ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            std::perror("bind");
            std::exit(1);
        }
    }
    return s;
}

// Takes numeric IPv4 addresses; a host name is not looked up and ends the program with 2.
sockaddr_in target(const std::string& host, unsigned port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(port));
    if (inet_pton(AF_INET, host.c_str(), &a.sin_addr) != 1) {
        std::fprintf(stderr, "bad address %s\n", host.c_str());
        std::exit(2);
    }
    return a;
}

// Prints what comes back on the sender's socket until told to stop.
class ReplyReader {
public:
    // thread_ is declared last, so the other members are set before run starts using them. Moving
    // it up would let the thread read members that do not exist yet.
    ReplyReader(Sock sock, bool hexOut) : sock_(sock), hex_(hexOut), thread_([this] { run(); }) {}
    ~ReplyReader() {
        // run looks at this flag at least every 20 ms while the line is quiet, so the join is
        // short.
        stop_ = true;
        thread_.join();
    }
    // Replies other than heartbeats.
    unsigned count() const { return count_; }
    // n is a total since construction, not a number of new replies; a caller that wants one more
    // passes the earlier count plus 1. False means the time ran out.
    bool waitFor(unsigned n, unsigned ms) {
        auto end = Clock::now() + std::chrono::milliseconds(ms);
        while (count_ < n && Clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return count_ >= n;
    }

private:
    void run() {
        uint8_t buf[2048];
        while (!stop_) {
            pollfd p{sock_, POLLIN, 0};
            // The timeout brings the loop back to stop_ even when nothing arrives.
            if (::poll(&p, 1, 20) <= 0) continue;
            ssize_t n = ::recv(sock_, reinterpret_cast<char*>(buf), sizeof buf, 0);
            if (n <= 0) continue;
            Parsed r = parse(buf, std::size_t(n));
            if (!r.ok) {
                // A datagram that does not parse is printed but does not count as a reply.
                say("reply-bad: " + hex(buf, std::size_t(n)));
            } else {
                char head[160];
                std::snprintf(head, sizeof head, "reply-header: type=%u session=%u seq=%llu flags=%u length=%u",
                              r.h.type, r.h.session, static_cast<unsigned long long>(r.h.seq), r.h.flags, r.h.length);
                if (hex_) say("reply-hex: " + hex(buf, std::size_t(n)));
                say(head);
                say("reply: " + printable(r.payload));
                // Heartbeats come unasked, so counting them could end a wait for an answer too
                // early. Counted after printing, so the reply's line is out before waitFor
                // returns.
                if (r.payload != "hb") ++count_;
            }
        }
    }
    Sock sock_;
    bool hex_;
    std::atomic<bool> stop_{false};
    std::atomic<unsigned> count_{0};
    std::thread thread_;
};

void sendTo(Sock s, const sockaddr_in& to, const std::vector<uint8_t>& d) {
    ::sendto(s, reinterpret_cast<const char*>(d.data()), d.size(), 0, reinterpret_cast<const sockaddr*>(&to),
             sizeof to);
}

// Sends all probes first and then collects answers for lingerMs after the last one; answers that
// come earlier wait in the socket. No answer at all is still exit code 0, and the total is printed
// for the test to judge.
int runProbe(const Options& o) {
    Sock s = openSocket(o);
    // Sending to a broadcast address is refused without this option.
    int one = 1;
    ::setsockopt(s, SOL_SOCKET, SO_BROADCAST, reinterpret_cast<const char*>(&one), sizeof one);
    sockaddr_in to = target(o.probe, o.probePort);
    for (unsigned i = 0; i < o.probeCount; ++i) {
        ::sendto(s, o.probeText.data(), o.probeText.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
        if (o.probeIntervalMs) std::this_thread::sleep_for(std::chrono::milliseconds(o.probeIntervalMs));
    }
    auto end = Clock::now() + std::chrono::milliseconds(o.lingerMs);
    char buf[1024];
    unsigned answers = 0;
    while (Clock::now() < end) {
        pollfd p{s, POLLIN, 0};
        // The end may pass between the loop test and this line, and a negative timeout would make
        // poll wait for ever; hence the clamp to 0.
        int ms = int(std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count());
        if (::poll(&p, 1, ms > 0 ? ms : 0) <= 0) continue;
        ssize_t n = ::recv(s, buf, sizeof buf, 0);
        if (n <= 0) continue;
        ++answers;
        say("announce: " + printable(std::string(buf, std::size_t(n))));
    }
    say("answers: " + std::to_string(answers));
    ::close(s);
    return 0;
}

// Prints what arrives on port 7401 for listenMs, with times counted from the moment the port was
// bound.
int runListen(const Options& o) {
    Sock s = ::socket(AF_INET, SOCK_DGRAM, 0);
    int one = 1;
    if (!o.listenExclusive) ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&one), sizeof one);
    ::setsockopt(s, SOL_SOCKET, SO_BROADCAST, reinterpret_cast<const char*>(&one), sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(7401);
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        std::perror("bind 7401");
        return 1;
    }
    // Printed once the port is held, so a test can wait for this line before it triggers an
    // announcement.
    say("listening");
    auto t0 = Clock::now();
    auto end = t0 + std::chrono::milliseconds(o.listenMs);
    char buf[1024];
    while (Clock::now() < end) {
        pollfd p{s, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        ssize_t n = ::recv(s, buf, sizeof buf, 0);
        if (n <= 0) continue;
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t0).count();
        say("heard t=" + std::to_string(ms) + ": " + printable(std::string(buf, std::size_t(n))));
    }
    ::close(s);
    return 0;
}

}  // namespace

// Probing and listening are modes of their own and end early. Otherwise the order is: extra
// datagrams, Open, Meta, audio, Close, then a wait for late replies. Exit code 2 stands for
// unusable arguments or setup and 1 for a failing file or socket; what the receiver answers does
// not change the code.
int main(int argc, char** argv) {
#ifdef _WIN32
    // Winsock refuses socket calls until it has been started.
    WSADATA wsa;
    if (WSAStartup(MAKEWORD(2, 2), &wsa) != 0) {
        std::fprintf(stderr, "WSAStartup failed\n");
        return 2;
    }
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    Utf8Arguments args(argc, argv);
    Options o = parseArgs(args.argc(), args.argv());
    if (!o.probe.empty()) return runProbe(o);
    if (o.listenMs) return runListen(o);

    Signal sig;
    std::string err;
    if (!sig.init(o.signal, o.fmt, o.freq, o.file, err)) {
        std::fprintf(stderr, "signal: %s\n", err.c_str());
        return 2;
    }
    const double frameRate = o.fmt.frameRate();
    // Adding 0.5 rounds to the nearest frame: 0.5 seconds at 44100 make 22050.
    uint64_t total = o.framesGiven ? o.frames : uint64_t(o.seconds * frameRate + 0.5);
    // A file plays until the signal runs out, which the loop sees as a packet without frames.
    if (o.signal == "file" && !o.framesGiven) total = UINT64_MAX;
    uint64_t pf = o.packetFrames;
    // Without a fixed frame size there is nothing to divide by, so a packet carries one frame.
    if (pf == 0) pf = o.fmt.frameBytes ? kMaxPayload / o.fmt.frameBytes : 1;
    // The division gives 0 when one frame is larger than a payload. It becomes 1 here, and the
    // next check then reports it.
    if (pf == 0) pf = 1;
    if (pf * o.fmt.frameBytes > kMaxPayload) {
        std::fprintf(stderr, "--packet-frames %llu makes payloads over %zu bytes\n",
                     static_cast<unsigned long long>(pf), kMaxPayload);
        return 2;
    }
    // 100 ms at 48000 frames per second are 4800 frames.
    const uint64_t prefillFrames = uint64_t(o.prefillMs * frameRate / 1000.0);

    std::FILE* save = nullptr;
    if (!o.save.empty() && !(save = std::fopen(o.save.c_str(), "wb"))) {
        std::perror(o.save.c_str());
        return 1;
    }

    Sock s = openSocket(o);
    sockaddr_in to = target(o.host, o.port);
    // Started before the first datagram goes out, so that replies to the extra ones are printed as
    // well.
    ReplyReader replies(s, o.hexOut);

    for (auto pre : o.pre) {
        // Writes the session into bytes 8 to 11, lowest byte first: 258 becomes 02 01 00 00.
        // Shorter datagrams have no room for it and go out as they are.
        if (pre.ownSession && pre.bytes.size() >= 12)
            for (int i = 0; i < 4; ++i) pre.bytes[8 + i] = uint8_t(o.session >> (8 * i));
        sendTo(s, to, pre.bytes);
    }

    auto openPkt = openPayload(o.fmt);
    if (!o.noOpen) {
        // Extra datagrams may have been answered already, so the wait is for one reply beyond
        // those.
        unsigned before = replies.count();
        sendTo(s, to, buildPacket(kOpen, o.session, 0, openPkt.data(), openPkt.size()));
        // The result is not used: without an answer in time the stream starts all the same, which
        // lets a test stream at a silent receiver.
        replies.waitFor(before + 1, o.waitOkMs);
        if (o.openTwice) {
            sendTo(s, to, buildPacket(kOpen, o.session, 0, openPkt.data(), openPkt.size()));
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
    }
    for (const auto& m : o.metas) {
        // A session of its own lets a test send text that does not belong to the running stream.
        uint32_t ms = o.metaSessionGiven ? o.metaSession : o.session;
        sendTo(s, to, buildPacket(kMeta, ms, 0, reinterpret_cast<const uint8_t*>(m.data()), m.size()));
    }

    uint64_t sentPackets = 0, sentFrames = 0, sentBytes = 0;
    // Counts what is really sent: a duplicate twice, a dropped packet not at all. Bytes are
    // payload without the header.
    auto emit = [&](std::vector<uint8_t> d, uint64_t frames) {
        sendTo(s, to, d);
        ++sentPackets;
        sentFrames += frames;
        sentBytes += d.size() - kHeaderBytes;
    };
    struct Held {
        std::vector<uint8_t> d;
        uint64_t frames;
    };
    std::vector<Held> held;  // a swapped packet waits here for its successor

    const auto t0 = Clock::now();
    uint64_t pos = 0;
    std::vector<uint8_t> payload;
    // p numbers the packets for the fault options, while pos counts frames and becomes the
    // sequence number.
    for (uint64_t p = 0; pos < total; ++p) {
        payload.clear();
        std::size_t want = std::size_t(std::min<uint64_t>(pf, total - pos));
        std::size_t got = sig.next(want, payload);
        // The signal is exhausted, which may happen before total is reached.
        if (got == 0) break;
        // Saved before the faults apply, so the file holds the signal as generated, dropped
        // packets included.
        if (save) std::fwrite(payload.data(), 1, payload.size(), save);

        if (o.speed > 0 && pos >= prefillFrames) {
            // Counted from t0 and not from the previous packet, so small delays do not add up.
            // With 4800 frames of prefill at 48000 and speed 2, the packet at frame 9600 is due
            // after 4800 / 48000 / 2 = 0.05 s.
            double due = double(pos - prefillFrames) / frameRate / o.speed;
            auto at = t0 + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(due));
            std::this_thread::sleep_until(at);
        }
        // The due times do not move with a pause, so the packets after it go out without waiting
        // until the stream has caught up.
        if (auto it = o.pause.find(p); it != o.pause.end())
            std::this_thread::sleep_for(std::chrono::milliseconds(it->second));

        uint64_t seq = pos;
        // Shifts this one packet; pos is untouched, so the next packet carries its usual number
        // again.
        if (auto it = o.jump.find(p); it != o.jump.end()) seq += it->second;
        uint32_t session = o.wrong.count(p) ? o.session + 1 : o.session;
        auto d = buildPacket(kAudio, session, seq, payload.data(), payload.size());
        // Changed after the packet is complete, so nothing in it is recomputed to match.
        if (o.corrupt.count(p)) d[24] ^= 1;
        pos += got;

        if (o.drop.count(p)) {
            // Dropped on the way: the sequence still advances.
        } else if (o.swap.count(p)) {
            held.push_back({std::move(d), got});
            // Skips the release below, which would otherwise send the packet straight away and
            // undo the swap.
            continue;
        } else {
            // emit takes a copy, so d is still intact for the duplicate.
            emit(d, got);
            if (o.dup.count(p)) emit(d, got);
        }
        // With --swap 3 the order is 4, 3. With 3 and 4 both swapped it is 5, 3, 4. A dropped
        // successor also releases the packets held.
        for (auto& h : held) emit(std::move(h.d), h.frames);
        held.clear();
    }
    // Packets swapped at the very end have no successor and are sent here, before the Close.
    for (auto& h : held) emit(std::move(h.d), h.frames);
    if (save) std::fclose(save);

    if (!o.noClose) sendTo(s, to, buildPacket(kClose, o.session, 0, nullptr, 0));
    // The reader goes on printing during this time, so late replies come before the summary.
    std::this_thread::sleep_for(std::chrono::milliseconds(o.lingerMs));
    char line[160];
    std::snprintf(line, sizeof line, "sent: packets=%llu frames=%llu bytes=%llu",
                  static_cast<unsigned long long>(sentPackets), static_cast<unsigned long long>(sentFrames),
                  static_cast<unsigned long long>(sentBytes));
    say(line);
    ::close(s);
    return 0;
}
