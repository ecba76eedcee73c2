#pragma once

// What both walks share: the section form a gallery entry shows, and what the item views
// say while a walk drives them.

#include "sections/section_form.h"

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

}  // namespace walk
