#pragma once

#include <QColor>
#include <QHeaderView>

#include <set>

namespace ui {

// The column headers of a grid whose captions wrap over lines, the columns filled from a
// directory painted in the directory colour (the setting `ccc98`).
class DirectoryHeader final : public QHeaderView {
public:
    explicit DirectoryHeader(QWidget* parent);
    void setDirectoryColumns(std::set<int> columns, const QColor& colour);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override;

private:
    std::set<int> directory_;
    QColor colour_;
};

}  // namespace ui
