/*
 * Opens an audio device for a stream, records the format the device really runs, and fits each
 * written block to it. Opening takes one of three routes, for encoded, USB or ordinary streams,
 * and each successful one ends in reportOpened, which fills the state that write depends on and
 * may still refuse the device by closing it. Writes report progress in bytes of the stream's own
 * format, whatever was sent to the device. A null handle means closed: writes then take nothing
 * and the queries return empty values.
 */
#include "sink.h"

#include "convert.h"
#include "qarn_player_core.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace qarn_bridge_rx {

namespace {

// Bytes per sample, rounded up: 20 bits need 3 bytes.
unsigned widthOf(unsigned bits) { return (bits + 7) / 8; }
const char* floatTag(bool f) { return f ? " float" : ""; }
const char* backendText(int backend) { return backend == 2 ? "ASIO" : "所选后端"; }

}  // namespace

bool isUsbDevice(const std::string& s) { return s.size() >= 4 && s.compare(0, 4, "usb:") == 0; }

DeviceSink::DeviceSink(std::string deviceName, bool exclusive, int bits, int backend, LogFn log)
    : deviceName_(std::move(deviceName)), exclusive_(exclusive), bitsAsked_(bits), backend_(backend),
      log_(std::move(log)) {}

DeviceSink::~DeviceSink() { close(); }

void DeviceSink::close() {
    if (handle_) {
        qarn_output_close(handle_);
        handle_ = nullptr;
    }
}

bool DeviceSink::open(const StreamFormat& f) {
    close();
    // Stored before any route runs, because reportOpened divides by it to get the rate ratio.
    sourceRate_ = f.rate;
    // Encoded streams are tested before the device name, since openPassthrough picks the USB or
    // the ordinary call itself.
    if (f.encoding != 0) return openPassthrough(f);
    if (isUsbDevice(deviceName_)) return openUsb(f);
    return openDevice(f);
}

bool DeviceSink::openPassthrough(const StreamFormat& f) {
    if (f.isFloat() || f.isDsd()) {
        logf(log_, "[bridge] IEC 61937 passthrough 不接受 DSD/float 流\n");
        return false;
    }
    const bool usb = isUsbDevice(deviceName_);
    const int encCh = int(f.encodedChannels ? f.encodedChannels : 2);
    // Backend 0 is the fallback and is opened by the name "default", as deviceName_ was meant for
    // the backend asked for. If backend_ is already 0 there is just one attempt.
    int backends[2] = {backend_, 0};
    const int count = backend_ != 0 ? 2 : 1;
    for (int b = 0; b < count && !handle_; ++b) {
        if (usb)
            handle_ = qarn_output_open_usb(qarn_output_usb_fd(), int(f.rate), int(f.channelCount()), int(f.bits), 0, 0,
                                           0, 0, 1);
        else
            handle_ = qarn_output_open(b == 0 ? deviceName_.c_str() : "default", backends[b], int(f.rate),
                                       int(f.channelCount()), int(f.bits), 0, 0, 0, 0, 1, int(f.encoding), encCh);
    }
    if (!handle_) {
        logf(log_,
             "[bridge] IEC 61937 直通打不开: 设备=%s 要求独占 %u Hz/%u ch/16-bit (共享通道只混 PCM, 不能送非 PCM "
             "比特流)\n",
             deviceName_.c_str(), f.rate, f.channelCount());
        return false;
    }
    return reportOpened(f);
}

bool DeviceSink::openUsb(const StreamFormat& f) {
    if (f.isNativeDsd()) {
        logf(log_, "[bridge] usb: Android 没有 native DSD(平台只暴露 PCM) ⇒ 让运算机走 DoP\n");
        return false;
    }
    const int fd = qarn_output_usb_fd();
    if (qarn_output_usb_ready() == 0 || fd < 0) {
        logf(log_,
             "[bridge] usb: 没有可用的 USB 直连 fd(App 没交 / DAC 没插) —— 如实失败, 绝不回落到系统混音器(那条路保不住 "
             "DoP)\n");
        return false;
    }
    // A requested depth of 0 means the stream's own depth.
    const int bits = bitsAsked_ ? bitsAsked_ : int(f.bits);
    handle_ = qarn_output_open_usb(fd, int(f.rate), int(f.channelCount()), bits, f.isFloat(), f.isDsd(), f.isNative(),
                                   int(f.dsdRate), exclusive_);
    if (!handle_) {
        logf(log_, "[bridge] usb: 直连后端打不开(fd=%d, %u Hz/%u ch/%u-bit) —— 如实失败\n", fd, f.rate,
             f.channelCount(), unsigned(bits));
        return false;
    }
    return reportOpened(f);
}

// Tries combinations until one opens: backend outermost, then exclusive before shared, then rate,
// then depth. A 24-bit 44100 Hz stream with automatic depth and exclusive access goes 44100/24,
// 44100/16, 48000/24 and so on, all exclusive, before shared mode is tried. Another rate in
// exclusive mode therefore wins over the stream's own rate in shared mode.
bool DeviceSink::openDevice(const StreamFormat& f) {
    const bool native = f.isNativeDsd();
    std::vector<uint32_t> rates;
    if (native) {
        // Native DSD gets a single candidate rate, because its bits cannot be resampled to another
        // one.
        rates.push_back(f.dsdRate ? f.dsdRate : f.rate);
    } else {
        rates.push_back(f.rate);
        // The stream's rate is already first in the list; skipping it here avoids opening the same
        // combination twice.
        for (uint32_t r : {48000u, 44100u, 96000u, 192000u, 88200u, 176400u, 32000u, 22050u, 16000u, 8000u})
            if (r != f.rate) rates.push_back(r);
    }
    std::vector<int> backends{backend_};
    if (backend_ != 0) backends.push_back(0);

    auto depthsFor = [&](uint32_t rate) {
        std::vector<int> d;
        // Native DSD words are asked for in the stream's own width: another width cannot be converted.
        if (native && rate != 0)
            d.push_back(f.bits ? int(f.bits) : 32);
        else if (bitsAsked_ != 0)
            d.push_back(bitsAsked_);
        else {
            d.push_back(int(f.bits));
            // DSD is kept out of the 16-bit step: a DoP sample needs a third byte for its marker,
            // so it would not survive the narrowing.
            if (!f.isDsd() && f.bits > 16) d.push_back(16);
        }
        return d;
    };

    // On success handle_ stays set for reportOpened to read. The flag controls only the messages
    // about what differs from the request; the order of attempts is the same either way.
    auto attempt = [&](bool announce) -> bool {
        for (int backend : backends) {
            for (int pass = 1; pass <= 2; ++pass) {
                // Exclusive access is requested only in the first pass, and only if the caller
                // wanted it; the second pass is shared.
                const bool excl = pass == 1 ? exclusive_ : false;
                for (uint32_t rate : rates) {
                    for (int depth : depthsFor(rate)) {
                        const char* name = backend == backend_ ? deviceName_.c_str() : "default";
                        handle_ = qarn_output_open(name, backend, int(rate), int(f.channelCount()), depth, f.isFloat(),
                                                   f.isDsd(), f.isNative(), int(f.dsdRate), excl, 0, 0);
                        if (!handle_) continue;
                        if (announce) {
                            if (backend != backend_)
                                logf(log_,
                                     "[bridge] %s 打不开(驱动初始化失败/设备不支持) ⇒ 已改用平台默认后端(WASAPI/ALSA) "
                                     "—— 这条路**不是** ASIO\n",
                                     backendText(backend_));
                            if (depth != int(f.bits))
                                logf(log_, "[bridge] 设备不接受 %u-bit ⇒ 改用 %u-bit 打开(接收端做容器转换)\n",
                                     unsigned(f.bits), unsigned(depth));
                            if (rate != f.rate) {
                                if (native)
                                    logf(
                                        log_,
                                        "[bridge] native DSD: 比特率 %u bit/s 按元素率 %u Hz × %u-bit 打开(比特率不变, "
                                        "不做重采样)\n",
                                        f.rate, rate, unsigned(depth));
                                else
                                    logf(log_,
                                         "[bridge] 设备不支持 %u Hz ⇒ 改用 %u Hz 打开, 接收端做一次速率换算(%u → %u, "
                                         "带宽按设备能力)\n",
                                         f.rate, rate, f.rate, rate);
                            }
                            if (pass == 2)
                                logf(
                                    log_,
                                    "[bridge] 独占/直出打不开 ⇒ 改走共享通道(系统混音, 非直出)。蓝牙耳机只支持共享通道, "
                                    "这是硬限制\n");
                        }
                        return true;
                    }
                }
            }
        }
        return false;
    };

    // Only a failure to open leads to the second round. A device that opens but is then refused by
    // reportOpened ends the call at once, since the same request would probably meet the same
    // format again.
    if (attempt(true)) return reportOpened(f);
    logf(log_, "[bridge] 设备 %s 打不开, 250 ms 后重试一轮(上一次会话可能还没释放)\n", deviceName_.c_str());
    // This blocks the calling thread, so a failing open takes at least this long.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    if (attempt(false)) {
        logf(log_, "[bridge] 重试成功: 设备已可用(上一次会话刚释放)\n");
        return reportOpened(f);
    }
    char depthText[64];
    if (bitsAsked_ != 0)
        formatC(depthText, sizeof depthText, "只按 %d-bit 开", bitsAsked_);
    else
        formatC(depthText, sizeof depthText, "%s", "位深自动(源位深→16)");
    logf(
        log_,
        "[bridge] 设备 %s 打不开: 从 %u Hz 试到 %u Hz、%s、独占与共享、%s 与平台默认后端全都失败（共享核已打印具体原因）\n",
        deviceName_.c_str(), f.rate, rates.back(), depthText, backendText(backend_));
    return false;
}

// Needs an open handle_. Copies the request and the device's actual format into the members,
// derives the conversion flag, rate ratio and buffer length, then applies the refusals. On false
// the handle has been closed, though the format members keep their last values.
bool DeviceSink::reportOpened(const StreamFormat& f) {
    reqChannels_ = f.channelCount();
    reqBits_ = f.bits;
    reqFloat_ = f.isFloat();
    native_ = f.isNativeDsd();
    passthrough_ = f.encoding != 0;
    int rate = 0, channels = 0, bits = 0, isFloat = 0, direct = 0;
    qarn_output_actual(handle_, &rate, &channels, &bits, &isFloat, &direct);
    // Negative values become 0 before the cast; otherwise they would turn into huge unsigned rates
    // or counts.
    actRate_ = uint32_t(rate > 0 ? rate : 0);
    actChannels_ = uint32_t(channels > 0 ? channels : 0);
    actBits_ = uint32_t(bits > 0 ? bits : 0);
    actFloat_ = isFloat != 0;
    direct_ = direct != 0;
    // A differing rate does not set this flag: write changes containers and channels but never
    // resamples. The rate difference is expressed by rateRatio_ instead.
    convert_ = actBits_ != reqBits_ || actFloat_ != reqFloat_ || actChannels_ != reqChannels_;

    // Output frames per input frame: a 44100 Hz stream on a 48000 Hz device gives about 1.088.
    // Native DSD compares rate times word width, so that bits per second are what is matched. An
    // unknown rate on either side gives 1.0, which also avoids dividing by zero.
    if (sourceRate_ == 0 || actRate_ == 0)
        rateRatio_ = 1.0;
    else if (native_)
        rateRatio_ = double(actRate_) * double(actBits_) / (double(sourceRate_) * double(reqBits_ ? reqBits_ : 1));
    else
        rateRatio_ = double(actRate_) / double(sourceRate_);

    logf(log_, "[bridge] 汇聚已开 %s(%s): 请求 %u Hz/%u ch/%u-bit%s → 实际 %u Hz/%u ch/%u-bit%s (path=%s)\n",
         deviceName_.c_str(), qarn_output_name(handle_) ? qarn_output_name(handle_) : "", f.rate, reqChannels_,
         reqBits_, floatTag(reqFloat_), actRate_, actChannels_, actBits_, floatTag(actFloat_),
         direct_ ? "direct/exclusive" : "shared");
    if (actChannels_ != reqChannels_)
        logf(log_, "[bridge] 声道数不一致(桥 %u, 设备 %u) —— 不做静默重映射\n", reqChannels_, actChannels_);
    if (convert_)
        logf(log_, "[bridge] 格式不一致 ⇒ 接收端按设备实际容器逐样本转换(否则就是噪声): %u-bit%s → %u-bit%s\n",
             reqBits_, floatTag(reqFloat_), actBits_, floatTag(actFloat_));
    uint64_t xr = 0;
    int known = 0, period = 0, buffer = 0;
    // Stays 0 when the backend reports no buffer or no rate. A buffer of 480 frames at 48000 Hz
    // gives 10 ms.
    bufferMs_ = 0.0;
    if (qarn_output_health(handle_, &xr, &known, &period, &buffer) && buffer > 0 && actRate_ > 0)
        bufferMs_ = double(buffer) * 1000.0 / double(actRate_);
    if (buffer > 0)
        logf(log_, "[bridge] 设备参数: period=%d 帧 buffer=%d 帧 (%.1f ms @ %u Hz)%s\n", period, buffer,
             actRate_ ? double(buffer) * 1000.0 / double(actRate_) : 0.0, actRate_, known ? ", 后端会数 xrun" : "");

    auto fail = [&] {
        close();
        return false;
    };
    // Encoded data only travels in PCM-shaped words, so one changed property is enough to refuse:
    // converting, remapping or resampling the words would destroy the bit stream inside.
    if (passthrough_ && (actRate_ != f.rate || actBits_ != reqBits_ || actChannels_ != reqChannels_ || actFloat_ ||
                         rateRatio_ < 0.999 || rateRatio_ > 1.001)) {
        logf(
            log_,
            "[bridge] IEC 61937 直通格式被设备改变(请求 %u/%u-ch/%u-bit → 实际 %u/%u-ch/%u-bit): 拒绝送非 PCM 比特流\n",
            f.rate, reqChannels_, reqBits_, actRate_, actChannels_, actBits_);
        return fail();
    }
    // Reachable although depthsFor offers no 16-bit step for DSD, because bitsAsked_ can force
    // another depth and the device may answer with a format of its own.
    if (f.isDsd() && !f.isNative() && (actBits_ != reqBits_ || actFloat_ != reqFloat_)) {
        logf(log_,
             "[bridge] DoP 要求设备按同一容器打开(请求 %u-bit%s, 实际 %u-bit%s) —— 容器转换会打碎 DoP marker ⇒ 不转换, "
             "本次开流作废(换独占/换设备)\n",
             reqBits_, floatTag(reqFloat_), actBits_, floatTag(actFloat_));
        return fail();
    }
    // Zero-padding or cutting DSD words would turn the bit stream into noise: refuse another word width.
    if (native_ && widthOf(actBits_) != widthOf(reqBits_)) {
        logf(log_, "[bridge] native DSD: 设备按 %u-bit 字宽打开, 流是 %u-bit ⇒ 不补零不截断, 本次开流作废\n", actBits_,
             reqBits_);
        return fail();
    }
    return true;
}

// Repeats partial writes until everything is taken or the device returns less than 1. The result
// may thus be short, and is 0 if the first call fails. handle_ must not be null.
size_t DeviceSink::writeAll(const uint8_t* data, size_t bytes) {
    size_t taken = 0;
    while (taken < bytes) {
        const size_t left = bytes - taken;
        // The backend takes an int length, so a larger block is cut into pieces that fit one.
        const int n = qarn_output_write(handle_, data + taken, int(left > 0x40000000 ? 0x40000000 : left));
        if (n < 1) break;
        taken += size_t(n);
    }
    return taken;
}

// Turns device bytes into stream bytes, counting whole frames only. With 16-bit stereo sent as
// 32-bit, 800 bytes taken are 800 / 8 * 4 = 400 bytes of the stream.
size_t DeviceSink::scaled(size_t taken, size_t outFrame, size_t inFrame) const {
    if (outFrame == 0) return 0;
    return taken / outFrame * inFrame;
}

size_t DeviceSink::write(const uint8_t* data, size_t bytes) {
    if (!handle_ || data == nullptr) return 0;
    const unsigned reqW = reqFloat_ ? 4 : widthOf(reqBits_);
    const unsigned actW = actFloat_ ? 4 : widthOf(actBits_);
    const size_t inFrame = size_t(reqW) * reqChannels_;
    const size_t outFrame = size_t(actW) * actChannels_;
    // These streams skip the sample conversion below, which would go through floating point and
    // alter DSD or encoded words. PCM whose format already matches goes out untouched too.
    if (native_ || passthrough_ || !convert_) {
        if (native_ && reqW != actW) {
            // Refused at open; kept as a guard should a device change its word width later.
            repackSamples(data, bytes, reqChannels_, reqW, actW, conversion_);
            if (conversion_.empty()) return 0;
            // Repacking changes the sample width but not the channel count, so the device-side
            // frame is measured with reqChannels_ rather than actChannels_.
            return scaled(writeAll(conversion_.data(), conversion_.size()), size_t(actW) * reqChannels_, inFrame);
        }
        return writeAll(data, bytes);
    }
    const uint8_t* p = data;
    size_t n = bytes;
    // The container is converted before the channels are mapped, which is why mapChannels below
    // works with the device's sample width. Both results live in member buffers that are reused
    // and overwritten by the next write.
    if (actBits_ != reqBits_ || actFloat_ != reqFloat_) {
        convertContainer(p, n, reqChannels_, reqBits_, reqFloat_, actBits_, actFloat_, conversion_);
        p = conversion_.data();
        n = conversion_.size();
    }
    // A second buffer is needed because p may still point into conversion_, and mapChannels clears
    // its output before reading its input.
    if (actChannels_ != reqChannels_) {
        // The device runs with another channel count: give it whole frames of its own size.
        mapChannels(p, n, actW, reqChannels_, actChannels_, mapped_);
        p = mapped_.data();
        n = mapped_.size();
    }
    if (n == 0) return 0;
    return scaled(writeAll(p, n), outFrame, inFrame);
}

std::string DeviceSink::describe() const {
    if (!handle_) return std::string();
    char text[192];
    formatC(text, sizeof text, "dev=%uHz/%ubit,src=%uHz,bits=%u->%u,sw=%d,direct=%d", actRate_, actBits_, sourceRate_,
            reqBits_, actBits_, std::fabs(rateRatio_ - 1.0) > 1e-9 ? 1 : 0, direct_ ? 1 : 0);
    return text;
}

// A result of 0 can also mean that the backend does not count xruns; xrunKnown tells the two cases
// apart.
uint64_t DeviceSink::xruns() const {
    if (!handle_) return 0;
    uint64_t xr = 0;
    int known = 0;
    if (!qarn_output_health(handle_, &xr, &known, nullptr, nullptr)) return 0;
    return known ? xr : 0;
}

bool DeviceSink::xrunKnown() const {
    if (!handle_) return false;
    int known = 0;
    if (!qarn_output_health(handle_, nullptr, &known, nullptr, nullptr)) return false;
    return known != 0;
}

// The prefix must stand at the very start of the string and is cut off, so "alsa:hw:0" opens
// "hw:0". A string with no known prefix, including an empty one, gives a NullSink.
std::unique_ptr<Sink> makeSink(const SinkOptions& o) {
    const std::string& s = o.deviceString;
    auto starts = [&](const char* p) { return s.rfind(p, 0) == 0; };
    // This prefix overrides two options: access is always exclusive and the backend is always 2.
    if (starts("asio:")) return std::make_unique<DeviceSink>(s.substr(5), true, o.bits, 2, o.log);
    if (starts("alsa:")) return std::make_unique<DeviceSink>(s.substr(5), o.exclusive, o.bits, o.backend, o.log);
    if (starts("device:")) return std::make_unique<DeviceSink>(s.substr(7), o.exclusive, o.bits, o.backend, o.log);
    // The prefix is kept here because open recognises a USB device by it.
    if (starts("usb:")) return std::make_unique<DeviceSink>(s, o.exclusive, o.bits, o.backend, o.log);
    return std::make_unique<NullSink>();
}

}  // namespace qarn_bridge_rx
