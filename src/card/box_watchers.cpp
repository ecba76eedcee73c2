#include "card/box_watchers.h"

#include "card/card_session.h"
#include "data/work/values.h"
#include "data/work/work_table.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLineEdit>

namespace card {

AfterChange::AfterChange(QWidget* box, CardSession& session, QString field, std::function<void()> followUp)
    : QObject(box), session_(session), field_(std::move(field)), followUp_(std::move(followUp))
{
    box->installEventFilter(this);
    if (auto* edit = qobject_cast<QLineEdit*>(box))
        connect(edit, &QLineEdit::editingFinished, this, [this] { check(); });
}

void AfterChange::watchButton(QAbstractButton* calendar)
{
    connect(calendar, &QAbstractButton::pressed, this, [this] { remember(); });
    connect(calendar, &QAbstractButton::clicked, this, [this] { check(); });
}

bool AfterChange::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        remember();
    return QObject::eventFilter(watched, event);
}

void AfterChange::remember()
{
    data::WorkTable& vade = session_.employee();
    row_ = vade.value(u"nono");
    value_ = vade.value(field_);
}

void AfterChange::check()
{
    data::WorkTable& vade = session_.employee();
    if (!row_.isValid() || vade.value(u"nono") != row_ || vade.value(field_) == value_)
        return;
    followUp_();
    remember();
}

ClickInto::ClickInto(QLineEdit* box, std::function<void(QLineEdit*)> onClick)
    : QObject(box), box_(box), onClick_(std::move(onClick))
{
    box->installEventFilter(this);
}

bool ClickInto::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && box_->isEnabled()) {
        box_->event(event);
        onClick_(box_);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void selectZero(QLineEdit* box)
{
    const QString text = box->text().trimmed();
    const std::optional<double> n = data::parseUserNumber(text);
    if (text.isEmpty() || (n && *n == 0.0))
        box->selectAll();
}

}  // namespace card
