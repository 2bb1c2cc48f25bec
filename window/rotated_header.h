#pragma once

#include <QHeaderView>

namespace trelvin {

// A header whose captions run upwards, so that a grid of many variables
// keeps narrow columns and still shows every name whole.
class RotatedHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit RotatedHeader(QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;
};

}  // namespace trelvin
