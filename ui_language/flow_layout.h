// A row of widgets that wraps onto further lines when the room is too narrow for it, so that long
// button texts (German, Russian, ...) make the row taller instead of pushing the window wider than
// the screen. Follows the layout direction: right to left, the first widget sits at the right.
#pragma once

#include <QLayout>
#include <QList>
#include <QStyle>

class FlowLayout : public QLayout {
public:
    // A negative gap between neighbours on a line takes the style's.
    explicit FlowLayout(QWidget* parent = nullptr, int horizontalGap = -1);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the items out in `rect` (or only measures when `apply` is false); returns the height used.
    int arrange(const QRect& rect, bool apply) const;
    int horizontalGap() const;
    int verticalGap() const;
    int gap(QStyle::PixelMetric metric, int fixed) const;

    QList<QLayoutItem*> items;
    int fixedHorizontalGap;
};
