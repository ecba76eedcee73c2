// Both cards in both layouts, page by page, against the names and captions the personnel
// office's forms give them (card_page_names.h): each box is found by its name on its page,
// shows its field, carries its caption and, on the edit card, has its calendar button
// beside it; each button reads its caption. And the calendar buttons are for the mouse:
// Tab goes from a date box to the next box.

#include "card/card_session.h"
#include "card/employee_card.h"

#include "card_fixture.h"
#include "card_page_names_normal.h"
#include "data/tables/schema.h"
#include "ui/field_binder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <span>

namespace {

using card_page_names::Box;
using card_page_names::Button;
using card_testing::CardTest;

struct CardCase {
    const char* form;
    shell::FormVariant variant;
    bool edit;
    std::span<const Box> boxes;
    std::span<const Button> buttons;
};

const CardCase cards[] = {
    {"kartsoq", shell::FormVariant::Q, false, card_page_names::largeViewBoxes, card_page_names::largeViewButtons},
    {"kartso1q", shell::FormVariant::Q, true, card_page_names::largeEditBoxes, card_page_names::largeEditButtons},
    {"kartso", shell::FormVariant::Plain, false, card_page_names::smallViewBoxes, {}},
    {"kartso1", shell::FormVariant::Plain, true, card_page_names::smallEditBoxes, {}},
};

QWidget* pageOf(QDialog& card, int page)
{
    return page == 0 ? &card : card.findChild<QWidget*>(QStringLiteral("Page%1").arg(page));
}

// The control named `name` within `within`, outside the pages when `within` is the card.
template <class Control>
Control* namedIn(QDialog& card, QWidget* within, const QString& name)
{
    auto* pages = card.findChild<QWidget*>(u"Pageframe1"_qs);
    for (Control* c : within->findChildren<Control*>(name))
        if (within != &card || !pages->isAncestorOf(c))
            return c;
    return nullptr;
}

// The caption of a box: a check box's own text, else the text of the label naming it.
QString captionOf(QWidget& page, QWidget* box)
{
    if (auto* check = qobject_cast<QCheckBox*>(box))
        return check->text();
    QStringList captions;
    for (QLabel* label : page.findChildren<QLabel*>())
        if (label->buddy() == box)
            captions << label->text();
    return captions.join(u" | ");
}

class CardPageNames : public CardTest {};

TEST_P(CardPageNames, EveryBoxAndButtonHasTheNameAndCaptionOfItsPage)
{
    addEmployee(11, 2, "Борисов", "Борис", "Борисович");
    loadRegister();
    for (const CardCase& c : cards) {
        SCOPED_TRACE(c.form);
        openCard(2, c.edit, [&](QDialog& d) {
            EXPECT_EQ(d.objectName(), QString::fromLatin1(c.form));
            card::CardSession& session = dynamic_cast<card::EmployeeCard&>(d).session();
            for (const Box& line : c.boxes) {
                SCOPED_TRACE(QStringLiteral("page %1 %2 %3").arg(line.page).arg(line.name, line.field).toStdString());
                QWidget* page = pageOf(d, line.page);
                ASSERT_NE(page, nullptr);
                auto* box = page->findChild<QWidget*>(QString::fromLatin1(line.name));
                ASSERT_NE(box, nullptr);
                if (line.caption) {
                    EXPECT_EQ(captionOf(*page, box).simplified().toStdString(),
                              QString::fromUtf8(line.caption).simplified().toStdString());
                }
                if (line.calendar) {
                    auto* calendar = page->findChild<QToolButton*>(QString::fromLatin1(line.calendar));
                    ASSERT_NE(calendar, nullptr) << line.calendar;
                    EXPECT_EQ(calendar->parentWidget(), box->parentWidget()) << "beside its box";
                }
                // The box shows its field.
                const QString field = QString::fromLatin1(line.field);
                const qsizetype dot = field.indexOf(u'.');
                const QString table = dot < 0 ? QStringLiteral("vade") : field.left(dot);
                const QString name = field.mid(dot + 1);
                if (name == u"nspod")
                    continue;  // the age, reckoned from the birth date
                if (c.edit && (name == u"pol" || name == u"prof"))
                    continue;  // shown as the option group that writes them has it
                const data::TableDef& def = data::declaredTable(table);
                const auto column = std::find_if(def.columns.begin(), def.columns.end(), [&](const data::ColumnDef& col) {
                    return name == QLatin1String(col.name) || name + u'0' == QLatin1String(col.name);
                });
                ASSERT_NE(column, def.columns.end());
                ui::FieldBinder& fields = session.fieldsOf(table);
                if (auto* check = qobject_cast<QCheckBox*>(box)) {
                    fields.put(name, true);
                    EXPECT_TRUE(check->isChecked());
                    continue;
                }
                auto* text = qobject_cast<QLineEdit*>(box);
                ASSERT_NE(text, nullptr);
                if (column->kind == data::ColumnKind::DateText) {
                    fields.put(name, QDate(2021, 2, 1));
                    EXPECT_EQ(text->text(), u"01.02.2021"_qs);
                } else {
                    fields.put(name, u"12"_qs);
                    EXPECT_TRUE(text->text().startsWith(u"12")) << text->text().toStdString();
                }
            }
            for (const Button& line : c.buttons) {
                SCOPED_TRACE(QStringLiteral("page %1 %2").arg(line.page).arg(line.name).toStdString());
                QWidget* within = pageOf(d, line.page);
                ASSERT_NE(within, nullptr);
                const QStringList path = QString::fromLatin1(line.name).split(u'.');
                for (qsizetype i = 0; within && i + 1 < path.size(); ++i)
                    within = namedIn<QWidget>(d, within, path[i]);
                ASSERT_NE(within, nullptr);
                auto* button = namedIn<QAbstractButton>(d, within, path.back());
                ASSERT_NE(button, nullptr);
                // A caption set over two lines reads as the one line of its words.
                EXPECT_EQ(button->text().replace(u'\n', u' ').toStdString(), std::string(line.caption));
            }
            d.reject();
        }, c.variant);
    }
}

// A calendar button takes no Tab: from every date box with one, Tab goes to the next box,
// so what is typed after it is not lost on the button; the button still opens the
// calendar to a click.
TEST_P(CardPageNames, TabGoesFromADateBoxToTheNextBoxPastItsCalendarButton)
{
    addEmployee(11, 2, "Борисов", "Борис", "Борисович");
    loadRegister();
    for (const CardCase& c : cards) {
        if (!c.edit)
            continue;
        SCOPED_TRACE(c.form);
        openCard(2, true, [&](QDialog& d) {
            QApplication::setActiveWindow(&d);
            auto* pages = d.findChild<QTabWidget*>(u"Pageframe1"_qs);
            int calendars = 0;
            for (const Box& line : c.boxes) {
                if (!line.calendar)
                    continue;
                SCOPED_TRACE(line.name);
                pages->setCurrentIndex(line.page - 1);
                QWidget* page = pageOf(d, line.page);
                auto* box = page->findChild<QLineEdit*>(QString::fromLatin1(line.name));
                ASSERT_NE(box, nullptr);
                box->setFocus();
                QApplication::processEvents();
                ASSERT_EQ(QApplication::focusWidget(), box);
                QTest::keyClick(box, Qt::Key_Tab);
                QWidget* next = QApplication::focusWidget();
                ASSERT_NE(next, nullptr);
                EXPECT_EQ(qobject_cast<QToolButton*>(next), nullptr) << next->objectName().toStdString();
                EXPECT_NE(next, box);
                ++calendars;
            }
            EXPECT_GE(calendars, 20);

            // The hire date, then one Tab and a surname: the surname is in the box Tab
            // reached, not lost.
            pages->setCurrentIndex(c.variant == shell::FormVariant::Plain ? 3 : 0);
            auto* hired = pageOf(d, c.variant == shell::FormVariant::Plain ? 4 : 1)
                              ->findChild<QLineEdit*>(c.variant == shell::FormVariant::Plain ? u"Text1"_qs
                                                                                              : u"Text26"_qs);
            ASSERT_NE(hired, nullptr);
            hired->setFocus();
            QTest::keyClick(hired, Qt::Key_Tab);
            auto* reached = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(reached, nullptr);
            reached->selectAll();
            QTest::keyClicks(reached, u"Semenov"_qs);
            EXPECT_EQ(reached->text(), u"Semenov"_qs) << reached->objectName().toStdString();

            // A click on a calendar button still asks for a date.
            const Box& first = *std::find_if(c.boxes.begin(), c.boxes.end(), [](const Box& b) { return b.calendar; });
            pages->setCurrentIndex(first.page - 1);
            bool asked = false;
            t->prompter.onForm([&](QDialog& calendar) {
                asked = true;
                calendar.reject();
            });
            auto* button = pageOf(d, first.page)->findChild<QToolButton*>(QString::fromLatin1(first.calendar));
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_TRUE(asked) << first.calendar;
            d.reject();
        }, c.variant);
    }
}

SHTATORIA_ON_EACH_DATABASE(CardPageNames);

}  // namespace
