// DSD to PCM, first stage: a linear-phase low-pass FIR over the bit stream evaluated byte by byte through lookup
// tables, one output every D bytes (eight times the family rate).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace qe {

class DsdDecimator {
public:
    // bytesPerOutput = D; the filter spans 16 * D bytes. Tables may be shared between channels.
    struct Tables {
        int taps = 0;           // bytes spanned
        std::vector<double> t;  // taps * 256
    };
    static std::shared_ptr<const Tables> makeTables(int bytesPerOutput, double dsdRate, double cutoffHz);

    DsdDecimator(std::shared_ptr<const Tables> t, int bytesPerOutput);
    // Bytes with the first bit in time at the MSB; appends outputs.
    void push(const uint8_t* bytes, size_t n, std::vector<double>& out);
    void flush(std::vector<double>& out);

private:
    void run(std::vector<double>& out);
    std::shared_ptr<const Tables> tables_;
    int d_;
    std::vector<uint8_t> buf_;
    size_t pos_ = 0;
};

}  // namespace qe
