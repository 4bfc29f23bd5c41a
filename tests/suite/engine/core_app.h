// The one QCoreApplication of a test program, made on first use (sessions, queries and settings
// need one; a program may also have made its own before).
#pragma once

#include <QCoreApplication>

inline QCoreApplication* app()
{
    if (QCoreApplication* existing = QCoreApplication::instance())
        return existing;
    static int argc = 1;
    static char name[] = "suite_engine_test";
    static char* argv[] = {name, nullptr};
    return new QCoreApplication(argc, argv);
}
