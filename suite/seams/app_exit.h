// Ending the program from code that may run before the event loop has started (start-up hooks,
// an unattended run that fails at once). QCoreApplication::exit() does nothing while no loop
// runs, so such a request would be lost and the program would wait forever.
#pragma once

// Ends the event loop with `code`: at once when it runs; a request made before the loop starts
// makes runAppEventLoop() return that code. Safe from any thread.
void requestAppExit(int code);

// QApplication::exec(), unless an exit was requested before it: then that code.
int runAppEventLoop();

// Forgets an earlier request (for tests that run several loops in one process).
void clearAppExitRequest();
