// One stream session: whose it is and how far its stream has come. An accepted Open begins it afresh;
// the device it plays on outlives it.
#pragma once

#include "net.h"

#include <atomic>
#include <chrono>
#include <cstdint>

namespace qarn_bridge_rx {

struct Session {
    // A run of only late packets this long re-anchors the expected sequence on the stream.
    static constexpr auto kLateReanchor = std::chrono::seconds(1);

    // Written under the receiver's lock, read without it: any thread may send a reply.
    std::atomic<uint32_t> number{0};
    net::Address peer;  // who sent the accepted Open
    bool havePeer = false;
    bool closed = false;  // by the sender's Close, or refused at its Open
    uint64_t expectedSeq = 0;
    bool haveSeq = false;   // an Audio packet of this session was accepted
    int64_t lateSince = 0;  // first of a run of late packets, 0 = none
    bool firstPacketLogged = false;
    bool firstWriteLogged = false;

    void begin(uint32_t n, const net::Address& from) {
        number.store(n);
        peer = from;
        havePeer = true;
        closed = false;
        expectedSeq = 0;
        haveSeq = false;
        lateSince = 0;
        firstPacketLogged = false;
        firstWriteLogged = false;
    }

    // Before any accepted Open every address is the peer.
    bool fromPeer(const net::Address& from) const { return !havePeer || peer.sameHost(from); }

    // Where an Audio packet lies against the expected sequence.
    struct Arrival {
        enum Kind { InOrder, Gap, Late, Reanchored } kind = InOrder;
        uint64_t gap = 0;       // frames missing before it (Gap)
        uint64_t expected = 0;  // the sequence expected before it
    };
    // Checks one packet and, unless it is late, moves the expectation past it.
    Arrival arrive(uint64_t seq, uint64_t frames, int64_t nowNs) {
        Arrival a;
        a.expected = expectedSeq;
        if (haveSeq) {
            // Sequence numbers are compared modulo 2^64, so the stream goes on across the wrap.
            const int64_t ahead = int64_t(seq - expectedSeq);
            if (ahead > 0) {
                a.kind = Arrival::Gap;
                a.gap = uint64_t(ahead);
            } else if (ahead < 0) {
                if (lateSince == 0) lateSince = nowNs;
                if (nowNs - lateSince < std::chrono::nanoseconds(kLateReanchor).count()) {
                    a.kind = Arrival::Late;
                    return a;
                }
                // Nothing but late packets for a second: the expectation is wrong, not the stream.
                a.kind = Arrival::Reanchored;
            }
        }
        lateSince = 0;
        haveSeq = true;
        expectedSeq = seq + frames;
        return a;
    }
};

}  // namespace qarn_bridge_rx
