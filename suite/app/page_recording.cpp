// Option page: recording and monitoring.
#include "app/mainwindow.h"

#include <QWidget>

QWidget* MainWindow::buildRecordingPage()
{
    auto* page = new QWidget;
    return page;
}
