// Option page: space and tone.
#include "app/mainwindow.h"

#include <QWidget>

QWidget* MainWindow::buildSpatialPage()
{
    auto* page = new QWidget;
    return page;
}
