// Option page: DSD rate, filter length, modulator, output modes.
#include "app/mainwindow.h"

#include <QWidget>

QWidget* MainWindow::buildBasicPage()
{
    auto* page = new QWidget;
    return page;
}
