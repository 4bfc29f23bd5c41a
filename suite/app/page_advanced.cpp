// Option page: advanced engine options.
#include "app/mainwindow.h"

#include <QWidget>

QWidget* MainWindow::buildAdvancedPage()
{
    auto* page = new QWidget;
    return page;
}
