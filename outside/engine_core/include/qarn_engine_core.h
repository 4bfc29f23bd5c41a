/* The conversion engine's C interface.
 *
 * Texts are UTF-8, NUL-terminated. All three entries may run on any thread and
 * at the same time as each other; none of them calls exit() or abort(), and no
 * exception leaves them.
 *
 * Exit codes of qarn_engine_main:
 *      0  done
 *     -1  internal error (out of memory and the like)
 *     -2  usage: unknown option, missing or bad value, the host block without
 *         QARN_INPROC=1 (or on the program's command line at all)
 *    -10  input unreadable or not understood (also a hostile file, or a cue
 *         track without audio); also a file whose audio stops before what its
 *         header announces: what is there is converted, and a warning line
 *         says how much is missing
 *    -20  output unwritable (or it would overwrite the input, or a DSF would
 *         need more than 6 channels)
 *    -30  feature not in this engine (--dst, DST-compressed DFF input,
 *         DVD-Audio, a CD drive that is not there, recording and monitoring)
 *    -55  container that needs the external decoder (M4A, APE, WV, an ISO
 *         file given as a plain input, ...)
 *    -61  stopped on request ("stop" / "q" control line, SIGTERM or SIGINT for
 *         the program); the partial output is a complete, valid file
 * As a child program's exit status these read as their low eight bits: -61 is
 * 195, -2 is 254.
 *
 * Output: "[engine] ..." log lines (errors and notes on standard error), and
 * progress lines "[PROGRESS] 42.5%" on standard output (C number format,
 * non-decreasing, "[PROGRESS] 100.0%" at the end of a finished job). Every job
 * appends its log lines to the file of --log-file, else of QARN_ENGINE_LOG
 * (opened without following symbolic links, created with mode 0600).
 * Options that the engine reads but does not apply each get one
 * "[engine] note: ..." line on standard error.
 */
#ifndef QARN_ENGINE_CORE_H
#define QARN_ENGINE_CORE_H

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#if defined(QARN_ENGINE_CORE_BUILD)
#define QARN_ENGINE_API __declspec(dllexport)
#else
#define QARN_ENGINE_API __declspec(dllimport)
#endif
#else
#define QARN_ENGINE_API __attribute__((visibility("default")))
#endif

/* The engine's whole command-line program. Inside a host process the
 * arguments end with "-inproc-host" [ "-inproc-ctl" QUEUE "-inproc-ctl-fn" FN ]
 * and QARN_INPROC is "1"; FN is int (*)(void* queue, char* buf, int len),
 * both as unsigned decimal addresses; an FN of 0 is never called. In a host
 * process the engine reads control lines ("stop", "q", "stop-record", and
 * "fx ..." for a running recording's gains and width) only through FN, on a
 * thread of its own that may make its calls (even its first) after this
 * function has returned, until FN returns 0 (session over): the host must
 * answer every call with QUEUE, however late, and answer 0 once the session
 * is over. Without the host block it is the program: control lines come on
 * standard input, SIGTERM and SIGINT stop the job. "--help" / "-h" print the
 * usage and "--list-devices" the device listing, with 0 returned. */
QARN_ENGINE_API int qarn_engine_main(int argc, char** argv);

/* Query by name ("version", "list-devices"). With buffer NULL and size 0:
 * the answer's length. With a buffer of length + 1 bytes: bytes written
 * (NUL-terminated). A smaller buffer gets a NUL-terminated prefix and the
 * result is still the full length. Negative on failure (an unknown name),
 * with an "[engine] ..." text in the buffer when there is one.
 * "list-devices" answers with the section line "Available audio OUTPUT
 * devices (ALSA):" and "[i] NAME" lines, then "Available audio INPUT devices
 * (ALSA):" with "[i] NAME  (EXCL=yes)" or "[i] NAME  (EXCL=no" lines (the
 * flag is the three characters after "EXCL="); without any capture device
 * the input section is left out and the last line says so. The answer stays
 * the same for a few seconds, so both calls of the pattern see one text. */
QARN_ENGINE_API int qarn_engine_query(const char* name, char* buffer, int size);

/* Audio items of a disc or disc image URL, same two-call pattern; one line
 * per item, "KIND\tDISPLAY\tURL\n", and every URL converts as an input:
 *   "cdda://cue:PATH"    a cue sheet: "TRACK\tTrack 01 - Title (3:25)\t
 *                        cdda://cue:PATH?track=1"
 *   "cdda://file:IMAGE"  a raw CD image (.bin/.img, 16-bit stereo 44.1 kHz):
 *                        the tracks of the cue sheet beside it that names it
 *                        (IMAGE with .cue, or IMAGE.cue), else one track;
 *                        URLs "cdda://file:IMAGE?track=N"
 *   "cdda://DRIVE"       the audio tracks of a CD in a drive (libcdio; any
 *                        image libcdio opens, too): "cdda://DRIVE?track=N"
 *   "disc://file:IMAGE"  an ISO 9660 image (Joliet and Rock Ridge names): its
 *                        WAV/FLAC/AIFF/DSF/DFF files as "FILE" lines, URLs
 *                        "disc://file:IMAGE?file=DIR/NAME", read in place
 *   "dvda://..."         fails with -30 (not supported by this engine)
 * Failures are negative (-10 unreadable, -30 no such drive or not
 * supported) with an "[engine] ..." text in the buffer. */
QARN_ENGINE_API int qarn_engine_disc_list(const char* url, char* buffer, int size);

#ifdef __cplusplus
}
#endif

#endif
