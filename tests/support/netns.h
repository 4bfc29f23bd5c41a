// Moves the test process into a network namespace of its own (loopback up, default route on lo), so
// that discovery broadcasts and the fixed port 7401 never reach the machine's real interfaces.
#pragma once

#include <string>

namespace testnet {

// Call from main before any thread starts. False (with the reason) where namespaces are not permitted.
bool enterPrivateNetwork(std::string& why);

// Whether enterPrivateNetwork succeeded; tests that bind 7401 or broadcast skip otherwise.
bool privateNetwork();
const std::string& privateNetworkProblem();

}  // namespace testnet

#define REQUIRE_PRIVATE_NETWORK()                                                                                      \
    do {                                                                                                               \
        if (!testnet::privateNetwork())                                                                                \
            GTEST_SKIP() << "no private network namespace (" << testnet::privateNetworkProblem()                       \
                         << "): discovery tests need one so that nothing broadcasts on real networks";                 \
    } while (0)
