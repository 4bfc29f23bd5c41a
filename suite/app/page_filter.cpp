// Option page: filter design.
#include "app/mainwindow.h"

#include <QWidget>

QWidget* MainWindow::buildFilterPage()
{
    auto* page = new QWidget;
    return page;
}
