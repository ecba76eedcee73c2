/*
 * Selects a box's whole content through an event filter when focus arrives by anything but a mouse
 * click or a popup. The filter is a QObject child of its box, so it is destroyed with it, and a
 * dynamic property on the box keeps a second call from adding another filter.
 */
#include "ui/whole_text_on_entry.h"

#include <QAbstractSpinBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QVariant>

namespace ui {

namespace {

class WholeTextOnEntry final : public QObject {
public:
    explicit WholeTextOnEntry(QWidget* box) : QObject(box) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::MouseFocusReason || reason == Qt::PopupFocusReason)
            return false;
        // The boxes' own focus handling keeps a selection made before it.
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            edit->selectAll();
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(watched))
            spin->selectAll();
        // Returning false passes the event on, so the box still handles the focus itself.
        return false;
    }
};

}  // namespace

void selectWholeOnEntry(QWidget* box)
{
    const char* const installed = "shtatoriaWholeTextOnEntry";
    if (!box || box->property(installed).toBool())
        return;
    box->setProperty(installed, true);
    new WholeTextOnEntry(box);
}

}  // namespace ui
