// Option page: playback.
#include "app/mainwindow.h"

#include <QWidget>

QWidget* MainWindow::buildPlaybackPage()
{
    auto* page = new QWidget;
    return page;
}
