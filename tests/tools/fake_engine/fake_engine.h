// A scripted stand-in for the conversion engine, for session and runner tests. The same script
// runs as a child program (qarn_fake_engine) or in-process through fake_engine_main.
//
// Script words (argument after argument; unknown words are printed as "unknown: <word>"):
//   out TEXT | err TEXT        TEXT and a line feed on stdout / stderr
//   raw TEXT | rawerr TEXT     TEXT without a line feed (\n, \r, \t and \\ are decoded)
//   flush                      flush stdout and stderr
//   sleep MS                   pause
//   lines N                    N short lines "line <i>" on stdout
//   bytes N                    N bytes 'x' on stdout without a line feed
//   ctl                        read control lines, echo each as "ctl: <line>"; "stop" ends the script
//                              with -61 unless ignore-stop was given
//   wait-stop                  the same without the echo
//   ignore-stop                later "stop" lines are echoed but not obeyed
//   env NAME                   "env NAME=<value>" or "env NAME unset"
//   args                       every argument as "arg: <text>"
//   exit N                     end with N
//   throw TEXT                 throw std::runtime_error(TEXT) (in-process only)
//   crash                      abort()
// Control lines come from stdin, or through the "-inproc-ctl"/"-inproc-ctl-fn" pair after
// "-inproc-host" when run in-process.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif
int fake_engine_main(int argc, char** argv);
#ifdef __cplusplus
}
#endif
