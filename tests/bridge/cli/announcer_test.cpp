#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "announcer.h"
#include "netns.h"

using qarn_bridge_rx::Announcer;
using qarn_bridge_rx::cleanAnnounceName;
using qarn_bridge_rx::ProbeReplyLimiter;
using namespace std::chrono_literals;

TEST(AnnounceText, FieldsAndCleaning) {
    struct Case {
        std::string name;
        uint32_t port;
        std::string cap;
        uint32_t rate;
        bool iec;
        std::string want;
    } cases[] = {
        {"Den", 7400, "none", 0, false, "QARNBRIDGE1|Den|7400|1\n"},
        {"a|b\rc\nd", 7400, "none", 0, false, "QARNBRIDGE1|a_b_c_d|7400|1\n"},
        {"", 7400, "none", 0, false, "QARNBRIDGE1|FarlinkCli|7400|1\n"},
        {"x", 9000, "none", 0, true, "QARNBRIDGE1|x|9000|1|none|0|1\n"},
        {"x", 7400, "dop", 5644800, false, "QARNBRIDGE1|x|7400|1|dop|5644800\n"},
        {"x", 7400, "native", 11289600, true, "QARNBRIDGE1|x|7400|1|native|11289600|1\n"},
        // A rate without a capability still travels, so the player sees the odd pair as it is.
        {"x", 7400, "none", 2822400, false, "QARNBRIDGE1|x|7400|1|none|2822400\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Announcer::announceText(c.name, c.port, c.cap, c.rate, c.iec), c.want) << c.name;
}

TEST(AnnounceText, NameCutTo64BytesAtACharacterBoundary) {
    EXPECT_EQ(cleanAnnounceName(std::string(70, 'n')), std::string(64, 'n'));
    EXPECT_EQ(cleanAnnounceName(std::string(64, 'n')), std::string(64, 'n'));
    EXPECT_EQ(cleanAnnounceName("|"), "_");
    // Never half a character: 63 bytes and a 3-byte character give 63 bytes.
    EXPECT_EQ(cleanAnnounceName(std::string(63, 'n') + "音"), std::string(63, 'n'));
    EXPECT_EQ(cleanAnnounceName(std::string(61, 'n') + "音" + "x"), std::string(61, 'n') + "音");
}

TEST(ProbeReplyLimiter, CapsEachSourceWithinASecond) {
    ProbeReplyLimiter lim;
    auto t = std::chrono::steady_clock::time_point{} + 100s;
    int allowed = 0;
    for (int i = 0; i < 20; ++i) allowed += lim.allow(0x7f000001, t + i * 10ms);
    EXPECT_EQ(allowed, int(ProbeReplyLimiter::kPerSource));
    // Another source is not held back by the first one.
    EXPECT_TRUE(lim.allow(0x7f000002, t + 200ms));
    // The window slides: one second after the first answer the source is answered again.
    EXPECT_FALSE(lim.allow(0x7f000001, t + 999ms));
    EXPECT_TRUE(lim.allow(0x7f000001, t + 1000ms));
}

TEST(ProbeReplyLimiter, CapsAllSourcesTogether) {
    ProbeReplyLimiter lim;
    auto t = std::chrono::steady_clock::time_point{} + 100s;
    int allowed = 0;
    // Forged probes from ever new addresses: the overall cap holds.
    for (uint32_t src = 1; src <= 1000; ++src) allowed += lim.allow(src, t + std::chrono::microseconds(src));
    EXPECT_EQ(allowed, int(ProbeReplyLimiter::kOverall));
    EXPECT_TRUE(lim.allow(5000, t + 1001ms));
    // Long runs of fresh addresses keep working (old entries are forgotten, not refused).
    allowed = 0;
    for (int sec = 3; sec < 50; ++sec)
        for (uint32_t src = 0; src < 100; ++src)
            allowed +=
                lim.allow(uint32_t(sec * 1000 + src), t + std::chrono::seconds(sec) + std::chrono::microseconds(src));
    EXPECT_EQ(allowed, 47 * int(ProbeReplyLimiter::kOverall));
}

namespace {

// A UDP socket on loopback that sends probes and collects what comes back.
class Peer {
public:
    explicit Peer(const char* bindAddr = "127.0.0.1", uint16_t port = 0, bool reuse = false) {
        fd_ = ::socket(AF_INET, SOCK_DGRAM, 0);
        int one = 1;
        if (reuse) ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        inet_pton(AF_INET, bindAddr, &a.sin_addr);
        bound_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    ~Peer() { ::close(fd_); }
    bool bound() const { return bound_; }
    void probe(const std::string& text, const char* to = "127.0.0.1") {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(7401);
        inet_pton(AF_INET, to, &a.sin_addr);
        ::sendto(fd_, text.data(), text.size(), 0, reinterpret_cast<sockaddr*>(&a), sizeof a);
    }
    // Waits (up to a deadline generous enough for a loaded machine) until `want` datagrams have come,
    // then listens for `quiet` longer so that any extra one is caught too. Each datagram comes with
    // the kernel's arrival time, which does not move when this thread is scheduled late.
    struct Datagram {
        std::string text;
        std::chrono::nanoseconds arrived;
    };
    std::vector<Datagram> collectStamped(size_t want, std::chrono::milliseconds quiet = 300ms) {
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_TIMESTAMPNS, &one, sizeof one);
        std::vector<Datagram> got;
        auto end = std::chrono::steady_clock::now() + 15s;
        bool quietStarted = false;
        char buf[1024];
        for (;;) {
            const auto now = std::chrono::steady_clock::now();
            if (!quietStarted && got.size() >= want) {
                quietStarted = true;
                end = now + quiet;
            }
            if (now >= end) break;
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 10) <= 0) continue;
            char control[CMSG_SPACE(sizeof(timespec))];
            iovec iov{buf, sizeof buf};
            msghdr m{};
            m.msg_iov = &iov;
            m.msg_iovlen = 1;
            m.msg_control = control;
            m.msg_controllen = sizeof control;
            ssize_t n = ::recvmsg(fd_, &m, 0);
            if (n <= 0) continue;
            std::chrono::nanoseconds stamp{0};
            for (cmsghdr* c = CMSG_FIRSTHDR(&m); c; c = CMSG_NXTHDR(&m, c)) {
                if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_TIMESTAMPNS) {
                    timespec ts;
                    std::memcpy(&ts, CMSG_DATA(c), sizeof ts);
                    stamp = std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
                }
            }
            got.push_back({std::string(buf, size_t(n)), stamp});
        }
        return got;
    }
    std::vector<std::string> collect(size_t want, std::chrono::milliseconds quiet = 300ms) {
        std::vector<std::string> texts;
        for (auto& d : collectStamped(want, quiet)) texts.push_back(std::move(d.text));
        return texts;
    }

private:
    int fd_ = -1;
    bool bound_ = false;
};

}  // namespace

TEST(AnnouncerLive, AnswersProbesOnly) {
    REQUIRE_PRIVATE_NETWORK();
    Announcer a;
    ASSERT_TRUE(a.start("Den", 7400, "dop", 5644800, false));
    Peer peer;
    peer.probe("hello QARNBRIDGE1? there");
    auto got = peer.collect(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], "QARNBRIDGE1|Den|7400|1|dop|5644800\n");
    peer.probe("QARNBRIDGE1");
    peer.probe("QARNBRIDGE1|Other|7400|1\n");
    EXPECT_TRUE(peer.collect(0, 400ms).empty());
}

TEST(AnnouncerLive, BroadcastsEveryTwoSeconds) {
    REQUIRE_PRIVATE_NETWORK();
    Peer listener("0.0.0.0", 7401, true);
    ASSERT_TRUE(listener.bound());
    Announcer a;
    ASSERT_TRUE(a.start("Den", 7500, "none", 0, true));
    // One broadcast at start, the next two seconds later. The gap is taken from the kernel's arrival
    // times: the second is due 2 s after the first went out and sent at the end of a 300 ms receive
    // round; the margins only absorb the sender thread being scheduled late on a busy machine.
    auto got = listener.collectStamped(2, 0ms);
    ASSERT_EQ(got.size(), 2u) << "one broadcast at start, the next two seconds later";
    for (const auto& g : got) EXPECT_EQ(g.text, "QARNBRIDGE1|Den|7500|1|none|0|1\n");
    const auto gap = std::chrono::duration_cast<std::chrono::milliseconds>(got[1].arrived - got[0].arrived);
    EXPECT_GE(gap.count(), 1500);
    EXPECT_LE(gap.count(), 3500);
}

TEST(AnnouncerLive, SetNameWhileRunning) {
    REQUIRE_PRIVATE_NETWORK();
    Announcer a;
    ASSERT_TRUE(a.start("first", 7400, "none", 0, false));
    Peer peer;
    std::atomic<bool> done{false};
    std::atomic<bool> renamed{false};
    // Rename from another thread while probes are being answered (once it has renamed at least once,
    // or the first answer may still carry the starting name).
    std::thread renamer([&] {
        for (int i = 0; !done; ++i) {
            a.setName(i % 2 ? "odd|name" : "even");
            renamed = true;
        }
    });
    while (!renamed) std::this_thread::yield();
    for (int i = 0; i < 3; ++i) peer.probe("QARNBRIDGE1?");
    auto got = peer.collect(3);
    done = true;
    renamer.join();
    ASSERT_EQ(got.size(), 3u);
    for (const auto& g : got)
        EXPECT_TRUE(g == "QARNBRIDGE1|odd_name|7400|1\n" || g == "QARNBRIDGE1|even|7400|1\n") << g;
    a.setName("last");
    peer.probe("QARNBRIDGE1?");
    got = peer.collect(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], "QARNBRIDGE1|last|7400|1\n");
}

TEST(AnnouncerLive, RestartTakesNewValues) {
    REQUIRE_PRIVATE_NETWORK();
    Announcer a;
    ASSERT_TRUE(a.start("one", 7400, "none", 0, false));
    ASSERT_TRUE(a.start("two", 7410, "native", 2822400, false));
    Peer peer;
    peer.probe("QARNBRIDGE1?");
    auto got = peer.collect(1, 400ms);
    ASSERT_EQ(got.size(), 1u) << "the first run's socket must be gone, or two answers arrive";
    EXPECT_EQ(got[0], "QARNBRIDGE1|two|7410|1|native|2822400\n");
    a.stop();
    EXPECT_FALSE(a.running());
    peer.probe("QARNBRIDGE1?");
    EXPECT_TRUE(peer.collect(0, 400ms).empty());
}

TEST(AnnouncerLive, StartFailsWhenPortIsHeld) {
    REQUIRE_PRIVATE_NETWORK();
    Peer holder("0.0.0.0", 7401, false);
    ASSERT_TRUE(holder.bound());
    Announcer a;
    EXPECT_FALSE(a.start("x", 7400, "none", 0, false));
    EXPECT_FALSE(a.running());
}

TEST(AnnouncerLive, ProbeFloodIsRateLimited) {
    REQUIRE_PRIVATE_NETWORK();
    Announcer a;
    ASSERT_TRUE(a.start("x", 7400, "none", 0, false));
    Peer one("127.0.0.1"), two("127.0.0.2");
    for (int i = 0; i < 50; ++i) {
        one.probe("QARNBRIDGE1?");
        two.probe("QARNBRIDGE1?");
    }
    EXPECT_EQ(one.collect(ProbeReplyLimiter::kPerSource).size(), ProbeReplyLimiter::kPerSource);
    EXPECT_EQ(two.collect(ProbeReplyLimiter::kPerSource).size(), ProbeReplyLimiter::kPerSource);
    // Still answering after the window has passed.
    std::this_thread::sleep_for(600ms);
    one.probe("QARNBRIDGE1?");
    EXPECT_EQ(one.collect(1).size(), 1u);
}
