#pragma once

// What the walks share: the section form or the card dialog a gallery entry shows, the
// "..." buttons, and what the item views say while a walk drives them.

#include "card/card_dialog_frame.h"
#include "data/tables/schema.h"
#include "sections/section_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// What the item views say while a walk drives them. A view that warns of an editor that
// does not belong to it has lost the editor the user was typing into: the walk fails on it.
// Every message is still printed by the handler that was in place before.

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace walk {

// A gallery entry's name as a test's name: anything but letters and digits becomes "_".
inline std::string testName(const ::testing::TestParamInfo<const char*>& entry)
{
    std::string name = entry.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

// The section form that edits in a gallery entry: the entry itself or the form a page holds.
inline sections::SectionForm* editingSectionForm(QWidget* made)
{
    auto* form = dynamic_cast<sections::SectionForm*>(made);
    for (QWidget* child : made->findChildren<QWidget*>())
        if (!form)
            form = dynamic_cast<sections::SectionForm*>(child);
    return form && form->editing() ? form : nullptr;
}

// A button "..." that opens a choice (a directory, a calendar) for the box beside it.
inline bool dotsButton(const QWidget* w)
{
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    return button && (button->text() == QStringLiteral("...") || button->text() == QStringLiteral("…"));
}

// Whether `name` is a field of the employee's rows: a card dialog's box that writes is named
// by its field.
inline bool isEmployeeField(const QString& name)
{
    for (const char16_t* table : {u"vade", u"sotrdop"})
        for (const data::ColumnDef& c : data::findTable(table)->columns)
            if (data::fieldName(c) == name)
                return true;
    return false;
}

// One of the card's small dialogs whose boxes write (on the view card they only show, and a
// dialog that prints or counts has options of its own only).
inline bool editingCardDialog(QWidget* made)
{
    if (!dynamic_cast<card::CardDialogFrame*>(made))
        return false;
    for (const QWidget* box : made->findChildren<QWidget*>()) {
        const auto* line = qobject_cast<const QLineEdit*>(box);
        const auto* memo = qobject_cast<const QPlainTextEdit*>(box);
        if ((line || memo) && box->isEnabled() && !(line ? line->isReadOnly() : memo->isReadOnly())
            && isEmployeeField(box->objectName()))
            return true;
    }
    return false;
}

class ViewWarnings {
public:
    ViewWarnings()
    {
        heard().clear();
        previous() = qInstallMessageHandler(&ViewWarnings::take);
    }
    ~ViewWarnings() { qInstallMessageHandler(previous()); }
    ViewWarnings(const ViewWarnings&) = delete;
    ViewWarnings& operator=(const ViewWarnings&) = delete;

    // The warnings of the item views since the walk began.
    static QStringList said() { return heard(); }

private:
    // A message handler is a plain function: what it hears is kept where it can reach it.
    static QStringList& heard()
    {
        static QStringList messages;
        return messages;
    }
    static QtMessageHandler& previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void take(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (message.contains(QStringLiteral("QAbstractItemView")) || message.contains(QStringLiteral("does not belong to")))
            heard().push_back(message);
        if (previous())
            previous()(type, context, message);
    }
};

// A popup or a window opened past the prompter (a combo box's list, a menu) would wait for
// the user: every 20 ms the guard closes whichever stands that is not the walked form.
inline void closeStrayWindows(QTimer& guard, const QPointer<QWidget>& form)
{
    guard.setInterval(20);
    QObject::connect(&guard, &QTimer::timeout, [&form] {
        QWidget* popup = QApplication::activePopupWidget();
        if (popup && popup != form)
            popup->close();
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != form) {
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        }
    });
    guard.start();
}

}  // namespace walk
