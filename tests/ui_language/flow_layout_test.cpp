// The wrapping button row: one line when there is room, further lines when not, mirrored right to
// left, and never narrower than its widest widget.
#include "flow_layout.h"

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <vector>

namespace {

// One offscreen application for the whole program; the rows need no settings or folders.
QApplication& app()
{
    static QApplication* instance = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "ui_language_test";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return *instance;
}

struct Row {
    QWidget host;
    FlowLayout* flow = new FlowLayout(&host);
    std::vector<QPushButton*> buttons;

    explicit Row(int count)
    {
        flow->setSpacing(4);
        for (int i = 0; i < count; ++i) {
            auto* button = new QPushButton;
            button->setFixedSize(100, 20);  // fixed hints make the arithmetic below exact
            flow->addWidget(button);
            buttons.push_back(button);
        }
    }
    void layOut(int width)
    {
        host.resize(width, flow->heightForWidth(width));
        flow->setGeometry(QRect(0, 0, width, flow->heightForWidth(width)));
    }
};

TEST(FlowLayout, WrapsOnlyWhenTheLineIsFull)
{
    app();
    struct Case {
        int width;
        int height;
        std::vector<QPoint> positions;
    };
    const Case cases[] = {
        {400, 20, {{0, 0}, {104, 0}, {208, 0}}},  // room for all three
        {308, 20, {{0, 0}, {104, 0}, {208, 0}}},  // exactly enough
        {307, 44, {{0, 0}, {104, 0}, {0, 24}}},   // one pixel short: the last wraps
        {150, 68, {{0, 0}, {0, 24}, {0, 48}}},    // one a line
        {60, 68, {{0, 0}, {0, 24}, {0, 48}}},     // narrower than a widget: still one a line
    };
    for (const Case& c : cases) {
        Row row(3);
        row.layOut(c.width);
        EXPECT_EQ(row.flow->heightForWidth(c.width), c.height) << c.width;
        for (size_t i = 0; i < row.buttons.size(); ++i)
            EXPECT_EQ(row.buttons[i]->pos(), c.positions[i]) << c.width << " button " << i;
    }
}

TEST(FlowLayout, SizesHiddenWidgetsAndRightToLeft)
{
    app();
    Row row(3);
    EXPECT_EQ(row.flow->sizeHint(), QSize(308, 20));
    EXPECT_EQ(row.flow->minimumSize(), QSize(100, 20)) << "as narrow as the widest widget";

    row.buttons[1]->hide();  // takes no room, no gap
    EXPECT_EQ(row.flow->sizeHint(), QSize(204, 20));
    row.buttons[1]->show();

    row.host.setLayoutDirection(Qt::RightToLeft);
    row.layOut(307);
    EXPECT_EQ(row.buttons[0]->pos(), QPoint(207, 0)) << "the first widget sits at the right";
    EXPECT_EQ(row.buttons[1]->pos(), QPoint(103, 0));
    EXPECT_EQ(row.buttons[2]->pos(), QPoint(207, 24));
}

// Squeezed by a short parent, the wrapped row keeps both of its lines and the list below gives way.
TEST(FlowLayout, WrappedLinesKeepTheirHeightWhenThePanelIsShort)
{
    app();
    QWidget panel;
    auto* column = new QVBoxLayout(&panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* row = new QWidget;
    auto* flow = new FlowLayout(row);
    flow->setSpacing(4);
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton;
        button->setFixedSize(100, 20);
        flow->addWidget(button);
    }
    auto* list = new QWidget;
    list->setMinimumHeight(10);
    column->addWidget(row);
    column->addWidget(list, 1);
    panel.resize(250, 40);  // two lines need 44: more than the panel has
    panel.show();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(row->height(), 44);
    EXPECT_GE(list->y(), row->y() + row->height()) << "the list does not cover the second line";
}

}  // namespace
