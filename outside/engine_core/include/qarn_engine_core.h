/* The conversion engine's C interface.
 *
 * Texts are UTF-8, NUL-terminated. All three entries may run on any thread and
 * at the same time as each other; none of them calls exit() or abort(), and no
 * exception leaves them.
 *
 * Exit codes of qarn_engine_main:
 *      0  done
 *     -2  usage: unknown option, missing or bad value
 *    -10  input unreadable or not understood
 *    -20  output unwritable
 *    -30  feature not in this engine (for example --dst)
 *    -55  container that needs the external decoder
 *    -61  stopped on request ("stop" / "q" control line, SIGTERM for the program)
 * As a child program's exit status, -61 reads 195 (the low eight bits).
 */
#ifndef QARN_ENGINE_CORE_H
#define QARN_ENGINE_CORE_H

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#  if defined(QARN_ENGINE_CORE_BUILD)
#    define QARN_ENGINE_API __declspec(dllexport)
#  else
#    define QARN_ENGINE_API __declspec(dllimport)
#  endif
#else
#  define QARN_ENGINE_API __attribute__((visibility("default")))
#endif

/* The engine's whole command-line program. Inside a host process the
 * arguments end with "-inproc-host" [ "-inproc-ctl" QUEUE "-inproc-ctl-fn" FN ]
 * and QARN_INPROC is "1"; FN is int (*)(void* queue, char* buf, int len). */
QARN_ENGINE_API int qarn_engine_main(int argc, char** argv);

/* Query by name ("version", "list-devices"). With buffer NULL and size 0:
 * the answer's length. With a buffer of length + 1 bytes: bytes written
 * (NUL-terminated). Negative on failure. */
QARN_ENGINE_API int qarn_engine_query(const char* name, char* buffer, int size);

/* Audio items of a disc or disc image URL, same two-call pattern. */
QARN_ENGINE_API int qarn_engine_disc_list(const char* url, char* buffer, int size);

#ifdef __cplusplus
}
#endif

#endif
