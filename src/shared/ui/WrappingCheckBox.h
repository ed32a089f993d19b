#pragma once

#include <QCheckBox>

// A check box whose caption breaks into further lines when its room is narrower than the
// caption, instead of being cut off; it asks its layout for the height the lines need.
class WrappingCheckBox : public QCheckBox {
public:
    explicit WrappingCheckBox(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    int textIndent() const; // from the left edge to the caption
    QRect textRect(int width) const;
};
