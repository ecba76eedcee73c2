#include "ui/search_line.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace ui {

namespace {

class DownIntoList : public QObject {
public:
    DownIntoList(QLineEdit* search, QAbstractItemView* list) : QObject(search), list_(list) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !list_ || !list_->model())
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (key->key() != Qt::Key_Down || !plain || list_->model()->rowCount(list_->rootIndex()) == 0)
            return QObject::eventFilter(watched, event);
        if (!list_->currentIndex().isValid())
            list_->setCurrentIndex(list_->model()->index(0, 0, list_->rootIndex()));
        list_->setFocus(Qt::OtherFocusReason);
        return true;
    }

private:
    QPointer<QAbstractItemView> list_;
};

}  // namespace

void downIntoList(QLineEdit* search, QAbstractItemView* list)
{
    search->installEventFilter(new DownIntoList(search, list));
}

}  // namespace ui
