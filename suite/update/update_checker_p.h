// The checker's state of one payload transfer, shared by its source files.
#pragma once

#include "update/update_checker.h"

#include <QFile>
#include <QNetworkReply>

#include <memory>

struct UpdateChecker::Transfer {
    QNetworkReply* reply = nullptr;
    std::unique_ptr<QFile> file;
    int index = 0;
    QString localPath;
    qint64 received = 0;
    bool oversize = false;
    bool writeFailed = false;
};
