/* The player and audio output layer's C interface.
 *
 * Handles are opaque; NULL means failure. Texts are UTF-8.
 */
#ifndef QARN_PLAYER_CORE_H
#define QARN_PLAYER_CORE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#  if defined(QARN_PLAYER_CORE_BUILD)
#    define QARN_PLAYER_API __declspec(dllexport)
#  else
#    define QARN_PLAYER_API __declspec(dllimport)
#  endif
#else
#  define QARN_PLAYER_API __attribute__((visibility("default")))
#endif

typedef struct qarn_output qarn_output;

/* backend: 0 automatic (platform default), 1 WASAPI, 2 ASIO.
 * name "default" selects the backend's default device. encoding and
 * encodedChannels are 0 except for IEC 61937 passthrough. */
QARN_PLAYER_API qarn_output* qarn_output_open(const char* name, int backend, int rate, int channels,
                                              int bits, int isFloat, int dsd, int native, int dsdRate,
                                              int exclusive, int encoding, int encodedChannels);
QARN_PLAYER_API qarn_output* qarn_output_open_usb(int fd, int rate, int channels, int bits, int isFloat,
                                                  int dsd, int native, int dsdRate, int exclusive);
QARN_PLAYER_API int qarn_output_usb_fd(void);
QARN_PLAYER_API int qarn_output_usb_ready(void);

/* Bytes taken; blocks while the device buffer is full. Below 1: error. */
QARN_PLAYER_API int qarn_output_write(qarn_output* h, const void* data, int bytes);
QARN_PLAYER_API void qarn_output_close(qarn_output* h);
QARN_PLAYER_API void qarn_output_actual(qarn_output* h, int* rate, int* channels, int* bits, int* isFloat,
                                        int* direct);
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
