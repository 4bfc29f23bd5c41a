/* The player and audio output layer's C interface.
 *
 * Handles are opaque; NULL means failure. Texts are UTF-8.
 *
 * Output paths
 * ------------
 * backend 0 (automatic) is ALSA on Linux: the name is "default" or any ALSA PCM name ("hw:1,0",
 * "plughw:0,0", "null", ...; an "alsa:" prefix is accepted and dropped). exclusive non-zero opens
 * without automatic conversion (no resampling, no format or channel conversion), so a format the
 * device does not take natively fails instead of being converted. Backends 1 (WASAPI) and 2 (ASIO)
 * do not exist on Linux: their opens return NULL, so callers fall back to backend 0.
 *
 * Format arguments, for every path:
 *   PCM          dsd 0: bits 16, 24 (packed, 3 bytes) or 32 signed little-endian, or isFloat with
 *                bits 32 (IEEE single).
 *   DoP          dsd 1, native 0: PCM containers of 24 or 32 bits carrying the DoP markers; rate is
 *                the container rate (DSD rate / 16); dsdRate is informational. Never converted.
 *   native DSD   dsd 1, native 1: the DSD bit rate per channel is dsdRate, or rate when dsdRate is
 *                0 (so the nominal rate of a probe does not matter). bits is the word width: 8, 16
 *                or 32 bits of DSD per channel and word, little-endian words whose most
 *                significant byte is the oldest, each byte oldest bit first; bits 1 means "any
 *                word width the device takes" (the device picks the widest). qarn_output_actual
 *                reports the DSD bit rate as the rate and the word width used as the bits, so
 *                rate x bits stays the bit rate. Needs an exclusive open.
 *   IEC 61937    encoding non-zero (any code; 11 in capability probes) with encodedChannels the
 *                channel count of the encoded programme (0 = 2): the bitstream travels as 16-bit
 *                PCM frames of `channels` channels at `rate`. Needs an exclusive open and is never
 *                converted.
 *
 * Virtual test device
 * -------------------
 * The name "virtual:PATH" optionally followed by "?" and parameters joined by "&" opens a device
 * that appends every byte written to the file PATH and consumes the audio by the wall clock at
 * the opened byte rate times (1 + ppm * 1e-6), with a device buffer of 40 ms (period 10 ms):
 * writes block when the buffer is full, exactly like a sound card. When a write finds the buffer
 * run dry, one xrun is counted and the clock restarts with that write.
 *   rates=R,R,...   rates it takes (PCM and DoP container rates, native DSD bit rates); default all
 *   bits=B,B,...    integer PCM depths it takes, of 16, 24, 32; default 16,24,32
 *   float=0|1       it takes 32-bit float PCM; default 0
 *   dop=0|1         it takes DoP opens (dsd 1, native 0); default 1
 *   native=0|1      it takes native DSD (word widths 8, 16, 32; bits 1 opens 32); default 0
 *   iec=0|1         it takes IEC 61937 passthrough (16-bit, exclusive); default 0
 *   excl=0|1        it offers exclusive opens; with 0 only shared opens succeed; default 1
 *   ppm=N           its clock runs N ppm fast (negative: slow), |N| <= 100000; default 0
 *   fail=1          every open fails
 *   trace=FILE      appends one line per open attempt to FILE:
 *                     "open backend=%d rate=%d ch=%d bits=%d float=%d dsd=%d native=%d dsdRate=%d
 *                      excl=%d enc=%d encch=%d -> ok rate=%d ch=%d bits=%d float=%d direct=%d"
 *                   or the same up to "->" followed by "-> refused: <reason>" (one line each).
 * It serves backend 0 only (backends 1 and 2 are refused, as on Linux) and 1 to 64 channels.
 * An exclusive open takes exactly what is listed or fails. A shared open (exclusive 0) goes through
 * a mixer that keeps rate and channels but, when the asked PCM or DoP container is not listed,
 * runs at its own container (32-bit float when float=1, else the deepest listed depth) and
 * reports it through qarn_output_actual (direct 0). Native DSD and IEC 61937 never open shared.
 * An unknown parameter or a bad value refuses the open. Period and buffer sizes from
 * qarn_output_health count frames at the reported rate (buffer * 1000 / rate = milliseconds).
 *
 * USB: this platform has no directly attached USB path: qarn_output_usb_fd() is -1,
 * qarn_output_usb_ready() 0 and qarn_output_open_usb() NULL.
 *
 * Player (qarn_player_main, the QarnPlayerEngine program)
 * --------------------------------------------------------
 * QarnPlayerEngine -i FILE [-stream] [-dev DEVICE]
 * DEVICE is an output name as above; empty or "default" is backend 0's default device. -stream is
 * accepted for compatibility (the player always streams from the file). PCM files
 * (anything libsndfile reads) play at their own rate and depth (exclusive first, then shared; other
 * depths when the device refuses the file's); DSF files play as DoP (24-bit, else 32-bit
 * containers); DFF and disc images are refused.
 * Control lines: "stop" ends playback. Child programs read them from standard input; in-process
 * (QARN_INPROC is "1" and "-inproc-host" given) they come through the "-inproc-ctl" queue and
 * its "-inproc-ctl-fn" pop function, and standard input is never touched.
 * Exit codes: 0 played to the end, 3 stopped on request, 2 bad command line, 4 input unreadable
 * or unsupported, 5 output device did not open, 6 device write failed, 1 internal error.
 *
 * qarn_player_probe: argv {"QarnPlayer", "-list"} lists the output devices, one per line
 * ("[default] default", then "hw:C,D<TAB>card: device" per playback device, then "pulse<TAB>..."
 * when present), under a "=== ... ===" title; "-list-asio" lists ASIO drivers (none on Linux).
 * For tests, QARN_PLAYER_PROBE_FIXTURE (for "-list") and QARN_PLAYER_PROBE_ASIO_FIXTURE (for
 * "-list-asio") name a file whose content is returned instead (a virtual device can be listed as
 * "[virtual] virtual:PATH..."); a fixture file that cannot be read makes the probe fail.
 */
#ifndef QARN_PLAYER_CORE_H
#define QARN_PLAYER_CORE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#if defined(QARN_PLAYER_CORE_BUILD)
#define QARN_PLAYER_API __declspec(dllexport)
#else
#define QARN_PLAYER_API __declspec(dllimport)
#endif
#else
#define QARN_PLAYER_API __attribute__((visibility("default")))
#endif

typedef struct qarn_output qarn_output;

/* backend: 0 automatic (platform default), 1 WASAPI, 2 ASIO.
 * name "default" selects the backend's default device. encoding and
 * encodedChannels are 0 except for IEC 61937 passthrough. */
QARN_PLAYER_API qarn_output* qarn_output_open(const char* name, int backend, int rate, int channels, int bits,
                                              int isFloat, int dsd, int native, int dsdRate, int exclusive,
                                              int encoding, int encodedChannels);
QARN_PLAYER_API qarn_output* qarn_output_open_usb(int fd, int rate, int channels, int bits, int isFloat, int dsd,
                                                  int native, int dsdRate, int exclusive);
QARN_PLAYER_API int qarn_output_usb_fd(void);
QARN_PLAYER_API int qarn_output_usb_ready(void);

/* Bytes taken; blocks while the device buffer is full. Below 1: error. */
QARN_PLAYER_API int qarn_output_write(qarn_output* h, const void* data, int bytes);
QARN_PLAYER_API void qarn_output_close(qarn_output* h);
QARN_PLAYER_API void qarn_output_actual(qarn_output* h, int* rate, int* channels, int* bits, int* isFloat, int* direct);
QARN_PLAYER_API const char* qarn_output_name(qarn_output* h);
/* Non-zero on success; any out pointer may be NULL. */
QARN_PLAYER_API int qarn_output_health(qarn_output* h, uint64_t* xruns, int* xrunKnown, int* periodFrames,
                                       int* bufferFrames);

/* Negative on failure, else NUL-terminated text in buffer. */
QARN_PLAYER_API int qarn_player_probe(const char* const* argv, int argc, char* buffer, int capacity);
QARN_PLAYER_API int qarn_player_main(int argc, char** argv);

#ifdef __cplusplus
}
#endif

#endif
