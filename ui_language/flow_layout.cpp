#include "flow_layout.h"

#include <QStyle>
#include <QWidget>

#include <algorithm>

FlowLayout::FlowLayout(QWidget* parent, int horizontalGap) : QLayout(parent), fixedHorizontalGap(horizontalGap)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item) { items.append(item); }

int FlowLayout::count() const { return int(items.size()); }

QLayoutItem* FlowLayout::itemAt(int index) const { return index >= 0 && index < items.size() ? items[index] : nullptr; }

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= items.size())
        return nullptr;
    return items.takeAt(index);
}

Qt::Orientations FlowLayout::expandingDirections() const { return {}; }

bool FlowLayout::hasHeightForWidth() const { return true; }

int FlowLayout::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), false); }

// Narrow enough for the widest single widget; the wrapping does the rest.
QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem* item : items)
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

// Everything on one line.
QSize FlowLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    int visible = 0;
    for (const QLayoutItem* item : items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        width += hint.width();
        height = std::max(height, hint.height());
        ++visible;
    }
    width += std::max(0, visible - 1) * horizontalGap();
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const int needed = arrange(rect, true);
    // The layouts above ask for a minimum without knowing the width, so one wrapped line would be
    // squeezed away when room is short: the host's minimum height follows what its width needs.
    QWidget* host = parentWidget();
    if (host && host->layout() == this && host->minimumHeight() != needed)
        host->setMinimumHeight(needed);
}

int FlowLayout::arrange(const QRect& rect, bool apply) const
{
    const QMargins m = contentsMargins();
    const QRect area = rect.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    const int hGap = horizontalGap();
    const int vGap = verticalGap();
    const Qt::LayoutDirection direction = parentWidget() ? parentWidget()->layoutDirection() : Qt::LeftToRight;

    // One line at a time, so that every widget of a line can be centred on the line's height.
    int y = area.y();
    int first = 0;
    while (first < items.size()) {
        int x = area.x();
        int lineHeight = 0;
        int shown = 0;
        int last = first;
        for (; last < items.size(); ++last) {
            const QLayoutItem* item = items[last];
            if (item->isEmpty())
                continue;
            const int w = item->sizeHint().width();
            if (shown > 0 && x + w > area.x() + area.width())
                break;  // wraps; a widget wider than the room still gets a line of its own
            x += w + hGap;
            lineHeight = std::max(lineHeight, item->sizeHint().height());
            ++shown;
        }
        if (shown == 0)
            break;  // only hidden widgets were left
        if (apply) {
            int left = area.x();
            for (int i = first; i < last; ++i) {
                QLayoutItem* item = items[i];
                if (item->isEmpty())
                    continue;
                const QSize hint = item->sizeHint();
                const int width = std::min(hint.width(), area.width());
                const QRect logical(left, y + (lineHeight - hint.height()) / 2, width, hint.height());
                item->setGeometry(QStyle::visualRect(direction, area, logical));
                left += width + hGap;
            }
        }
        y += lineHeight + vGap;
        first = last;
    }
    const int used = y - area.y() - (y > area.y() ? vGap : 0);
    return std::max(0, used) + m.top() + m.bottom();
}

int FlowLayout::horizontalGap() const { return gap(QStyle::PM_LayoutHorizontalSpacing, fixedHorizontalGap); }

int FlowLayout::verticalGap() const { return gap(QStyle::PM_LayoutVerticalSpacing, -1); }

// A fixed gap, else the layout's spacing, else the style's (6 pixels where the style has none).
int FlowLayout::gap(QStyle::PixelMetric metric, int fixed) const
{
    if (fixed >= 0)
        return fixed;
    const QWidget* parent = parentWidget();
    if (spacing() >= 0 || !parent)
        return std::max(0, spacing());
    const int styled = parent->style()->pixelMetric(metric, nullptr, parent);
    return styled >= 0 ? styled : 6;
}
