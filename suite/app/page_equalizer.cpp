// Option page: equaliser bands and curve.
#include "app/mainwindow.h"

#include <QWidget>

QWidget* MainWindow::buildEqualizerPage()
{
    auto* page = new QWidget;
    return page;
}
