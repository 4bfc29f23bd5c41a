// Output sinks: the null sink that only keeps real-time pace, and the device sink over the output layer.
#pragma once

#include "log.h"
#include "protocol.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct qarn_output;

namespace qarn_bridge_rx {

class Sink {
public:
    virtual ~Sink() = default;
    virtual bool open(const StreamFormat& f) = 0;
    virtual void close() = 0;
    // Returns the source bytes taken.
    virtual size_t write(const uint8_t* data, size_t bytes) = 0;
    virtual const char* name() const = 0;
    virtual double rateRatio() const { return 1.0; }
    // Frames per second the device plays, 0 when it plays at whatever pace the stream has (null sink).
    virtual double deviceFrameRate() const { return 0.0; }
    virtual std::string describe() const { return std::string(); }
    // Audio the device holds ahead of what it plays once its buffer is full, in ms; 0 when unknown.
    virtual double bufferMs() const { return 0.0; }
    virtual uint64_t xruns() const { return 0; }
    virtual bool xrunKnown() const { return false; }
};

class NullSink : public Sink {
public:
    // Behind schedule by more than this, the pacing clock starts afresh instead of letting a burst through.
    static constexpr double kReanchorSeconds = 0.1;

    bool open(const StreamFormat& f) override;
    void close() override {}
    size_t write(const uint8_t* data, size_t bytes) override;
    const char* name() const override { return "null"; }
    std::string describe() const override;

private:
    using Clock = std::chrono::steady_clock;
    StreamFormat format_{};
    double bytesPerSecond_ = 0.0;
    uint64_t written_ = 0;
    Clock::time_point start_{};
};

class DeviceSink : public Sink {
public:
    DeviceSink(std::string deviceName, bool exclusive, int bits, int backend, LogFn log);
    ~DeviceSink() override;
    DeviceSink(const DeviceSink&) = delete;
    DeviceSink& operator=(const DeviceSink&) = delete;

    bool open(const StreamFormat& f) override;
    void close() override;
    size_t write(const uint8_t* data, size_t bytes) override;
    const char* name() const override { return "device"; }
    double rateRatio() const override { return rateRatio_; }
    double deviceFrameRate() const override { return double(actRate_); }
    std::string describe() const override;
    double bufferMs() const override { return bufferMs_; }
    uint64_t xruns() const override;
    bool xrunKnown() const override;

    const std::string& deviceName() const { return deviceName_; }
    bool exclusive() const { return exclusive_; }
    int backend() const { return backend_; }
    int bits() const { return bitsAsked_; }

private:
    bool openPassthrough(const StreamFormat& f);
    bool openUsb(const StreamFormat& f);
    bool openDevice(const StreamFormat& f);
    bool reportOpened(const StreamFormat& f);
    size_t writeAll(const uint8_t* data, size_t bytes);
    size_t scaled(size_t taken, size_t outFrame, size_t inFrame) const;

    std::string deviceName_;
    bool exclusive_;
    int bitsAsked_;
    int backend_;
    LogFn log_;
    qarn_output* handle_ = nullptr;
    uint32_t reqChannels_ = 0;
    uint32_t reqBits_ = 0;
    uint32_t sourceRate_ = 0;
    double rateRatio_ = 1.0;
    bool reqFloat_ = false;
    uint32_t actRate_ = 0;
    uint32_t actChannels_ = 0;
    uint32_t actBits_ = 0;
    bool actFloat_ = false;
    bool direct_ = false;
    bool convert_ = false;
    bool native_ = false;
    bool passthrough_ = false;
    double bufferMs_ = 0.0;
    std::vector<uint8_t> conversion_;
    std::vector<uint8_t> mapped_;
};

bool isUsbDevice(const std::string& s);

struct SinkOptions {
    std::string deviceString;
    bool exclusive = true;
    int backend = 0;
    int bits = 0;
    LogFn log;
};

std::unique_ptr<Sink> makeSink(const SinkOptions& o);

}  // namespace qarn_bridge_rx
