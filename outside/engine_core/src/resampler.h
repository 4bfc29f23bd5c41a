// One channel of libsoxr resampling, in doubles.
#pragma once

#include <soxr.h>

#include <string>
#include <vector>

namespace qe {

// Wraps one libsoxr stream for a single channel: init comes first, then process for each block,
// then process once with a null input to draw out the tail. With equal rates no soxr handle is
// made, and a null s_ turns process into a plain copy. Copying is disabled because the destructor
// frees the handle.
class Resampler {
public:
    Resampler() = default;
    ~Resampler() {
        if (s_) soxr_delete(s_);
    }
    Resampler(const Resampler&) = delete;
    Resampler& operator=(const Resampler&) = delete;

    bool init(double inRate, double outRate, std::string& error) {
        ratio_ = outRate / inRate;
        if (inRate == outRate) return true;
        soxr_error_t err = nullptr;
        const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT64_I, SOXR_FLOAT64_I);
        const soxr_quality_spec_t q = soxr_quality_spec(SOXR_VHQ, 0);
        const soxr_runtime_spec_t rt = soxr_runtime_spec(1);
        s_ = soxr_create(inRate, outRate, 1, &err, &io, &q, &rt);
        if (!s_ || err) {
            error = std::string("libsoxr: ") + (err ? err : "cannot create a resampler");
            return false;
        }
        return true;
    }

    // Appends the output for `n` input samples (or the tail when in is null) to `out`.
    void process(const double* in, size_t n, std::vector<double>& out) {
        if (!s_) {
            if (in) out.insert(out.end(), in, in + n);
            return;
        }
        // Estimated output plus slack: 4096 samples at a ratio of 0.125 give room for 576. A low
        // estimate only costs another pass of the loop.
        size_t room = static_cast<size_t>(n * ratio_) + 64;
        if (!in) room = 4096;
        for (;;) {
            const size_t base = out.size();
            out.resize(base + room);
            size_t idone = 0, odone = 0;
            soxr_process(s_, in, in ? n : 0, &idone, out.data() + base, room, &odone);
            out.resize(base + odone);
            if (in) {
                in += idone;
                n -= idone;
                // A completely filled buffer may mean more output is waiting, so the loop goes on
                // even with no input left.
                if (n == 0 && odone < room) break;
            } else if (odone == 0) {
                break;
            }
        }
    }

private:
    soxr_t s_ = nullptr;
    double ratio_ = 1.0;
};

}  // namespace qe
