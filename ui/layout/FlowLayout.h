#pragma once
// A layout that sets its widgets side by side in their size hints and starts
// a further row where the next one would not fit, so that a row of long
// captions never makes its window wider than the screen.

#include <QLayout>
#include <QList>

namespace relinkor::ui {

class FlowLayout : public QLayout {
public:
    /// `spacing` between the widgets and between the rows.
    explicit FlowLayout(QWidget* parent, int spacing = 6);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    /// Places the items in `rect` (only measures when `place` is false) and
    /// returns the height they take.
    int arrange(const QRect& rect, bool place) const;

    QList<QLayoutItem*> items_;
    int gap_;
};

} // namespace relinkor::ui
