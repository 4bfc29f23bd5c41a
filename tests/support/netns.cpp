/*
 * Gives the test process a network of its own and remembers how that went. One call does the work
 * and stores its outcome in two variables. The query functions read those variables, so tests can
 * ask later without trying again.
 */
#include "netns.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <net/route.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace testnet {
namespace {
bool inside = false;
std::string problem = "not tried";
}  // namespace

bool enterPrivateNetwork(std::string& why) {
    if (::unshare(CLONE_NEWNET) != 0) {
        why = std::string("unshare(CLONE_NEWNET): ") + std::strerror(errno);
        problem = why;
        return false;
    }
    int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    ifreq ifr{};
    std::strncpy(ifr.ifr_name, "lo", IFNAMSIZ - 1);
    bool ok = fd >= 0 && ::ioctl(fd, SIOCGIFFLAGS, &ifr) == 0;
    // SIOCSIFFLAGS replaces the whole flag word, so IFF_UP is added to the flags just read.
    ifr.ifr_flags |= IFF_UP;
    ok = ok && ::ioctl(fd, SIOCSIFFLAGS, &ifr) == 0;
    if (ok) {
        rtentry rt{};
        auto* dst = reinterpret_cast<sockaddr_in*>(&rt.rt_dst);
        auto* mask = reinterpret_cast<sockaddr_in*>(&rt.rt_genmask);
        dst->sin_family = AF_INET;
        mask->sin_family = AF_INET;
        rt.rt_flags = RTF_UP;
        char dev[] = "lo";
        rt.rt_dev = dev;
        ok = ::ioctl(fd, SIOCADDRT, &rt) == 0;
    }
    // The text is built before close, which may change errno.
    if (!ok) why = std::string("setting up loopback: ") + std::strerror(errno);
    if (fd >= 0) ::close(fd);
    inside = ok;
    problem = ok ? "" : why;
    return ok;
}

bool privateNetwork() { return inside; }
const std::string& privateNetworkProblem() { return problem; }

}  // namespace testnet
