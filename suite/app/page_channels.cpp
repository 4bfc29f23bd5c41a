// Option page: channels.
#include "app/mainwindow.h"

#include <QWidget>

QWidget* MainWindow::buildChannelsPage()
{
    auto* page = new QWidget;
    return page;
}
