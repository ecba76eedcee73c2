// Both layouts of the card, both modes, every page: each box the layout names is found by
// that name on its page and is bound to its field, and no two controls of one container
// share a name.

#include "card/card_layout.h"
#include "card/document_buttons.h"
#include "card/employee_card.h"
#include "card/section_buttons.h"

#include "card_fixture.h"
#include "data/tables/schema.h"
#include "ui/date_box.h"
#include "shell/form_look.h"
#include "ui/field_binder.h"

#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

#include <map>
#include <set>

namespace {

using card_testing::CardTest;
using testing_support::typeAndLeave;

struct LayoutCase {
    shell::FormVariant variant;
    bool edit;
    const char* form;
};

constexpr LayoutCase layoutCases[] = {
    {shell::FormVariant::Plain, false, "kartso"},
    {shell::FormVariant::Plain, true, "kartso1"},
    {shell::FormVariant::Q, false, "kartsoq"},
    {shell::FormVariant::Q, true, "kartso1q"},
    {shell::FormVariant::Z, true, "kartso1q"},  // the screens from 1024 pixels have the same large card
};

const data::ColumnDef* columnOf(const card::BoxName& line)
{
    const data::TableDef& table = data::declaredTable(QString::fromLatin1(line.table));
    const QString field = QString::fromLatin1(line.field);
    for (const data::ColumnDef& c : table.columns)
        if (field == QLatin1String(c.name) || field + u'0' == QLatin1String(c.name))
            return &c;
    return nullptr;
}

// The controls sharing a name within one container: the card, a page, an option group.
QStringList sharedNames(QWidget& form)
{
    static const QRegularExpression container(QStringLiteral("^(Page\\d|Optiongroup\\d+|MilitaryCard)$"));
    std::map<QWidget*, std::map<QString, int>> names;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        QWidget* owner = w->parentWidget();
        while (owner != &form && !container.match(owner->objectName()).hasMatch())
            owner = owner->parentWidget();
        ++names[owner][name];
    }
    QStringList shared;
    for (const auto& [owner, counts] : names)
        for (const auto& [name, count] : counts)
            if (count > 1)
                shared << owner->objectName() + u'.' + name;
    return shared;
}

class CardLayouts : public CardTest {};

// Edit card: the box takes a typed value and the server column holds it once it is left.
// View card: a value written for the field shows in the box, which takes no input.
TEST_P(CardLayouts, EveryBoxIsFoundByItsLayoutsNameAndBoundToItsField)
{
    addEmployee(11, 2, "Борисов", "Борис", "Борисович");
    loadRegister();
    for (const LayoutCase& c : layoutCases) {
        SCOPED_TRACE(c.form);
        openCard(2, c.edit, [&](QDialog& d) {
            EXPECT_EQ(d.objectName(), QString::fromLatin1(c.form));
            EXPECT_EQ(sharedNames(d), QStringList());
            card::CardSession& session = dynamic_cast<card::EmployeeCard&>(d).session();
            const card::CardLayout& layout = card::cardLayout(shell::largeLayoutVariant(c.variant));
            int boxes = 0;
            for (int pageNumber = 1; pageNumber <= 4; ++pageNumber) {
                auto* page = d.findChild<QWidget*>(QStringLiteral("Page%1").arg(pageNumber));
                ASSERT_NE(page, nullptr);
                for (const card::BoxName& line : layout.lines(pageNumber)) {
                    const char* name = c.edit ? line.edit : line.view;
                    if (!name)
                        continue;
                    SCOPED_TRACE(QStringLiteral("page %1 %2 %3").arg(pageNumber).arg(name, line.field).toStdString());
                    auto* box = page->findChild<QWidget*>(QString::fromLatin1(name));
                    ASSERT_NE(box, nullptr);
                    const data::ColumnDef* column = columnOf(line);
                    ASSERT_NE(column, nullptr);
                    ++boxes;
                    const char* table = line.table;
                    const char* field = line.field;
                    const auto stored = [&] {
                        return QByteArrayView(table) == "sotrdop" ? server(table, "nfam", 2, field)
                                                                 : server(table, "nono", 11, field);
                    };
                    auto* check = qobject_cast<QCheckBox*>(box);
                    auto* text = qobject_cast<QLineEdit*>(box);
                    if (!c.edit || !box->isEnabled()) {
                        // Shown only: what the field holds is what the box shows.
                        if (c.edit && (QByteArrayView(field) == "pol" || QByteArrayView(field) == "prof"))
                            continue;  // the sex and the union membership are written through option groups
                        EXPECT_FALSE(box->isEnabled());
                        ui::FieldBinder& fields = session.fieldsOf(QString::fromLatin1(table));
                        if (check) {
                            fields.put(QString::fromLatin1(field), true);
                            EXPECT_TRUE(check->isChecked());
                        } else if (column->kind == data::ColumnKind::DateText) {
                            fields.put(QString::fromLatin1(field), QDate(2021, 2, 1));
                            EXPECT_EQ(text->text(), QStringLiteral("01.02.2021"));
                        } else {
                            fields.put(QString::fromLatin1(field), QStringLiteral("12"));
                            ASSERT_NE(text, nullptr);
                            EXPECT_TRUE(text->text().startsWith(u"12")) << text->text().toStdString();
                        }
                        continue;
                    }
                    if (check) {
                        const bool was = check->isChecked();
                        check->click();
                        EXPECT_EQ(stored().toBool(), !was) << was;
                        continue;
                    }
                    ASSERT_NE(text, nullptr);
                    switch (column->kind) {
                    case data::ColumnKind::DateText:
                        typeAndLeave(text, QStringLiteral("01022021"));
                        EXPECT_EQ(stored().toDate(), QDate(2021, 2, 1));
                        break;
                    case data::ColumnKind::Number:
                    case data::ColumnKind::Integer:
                        typeAndLeave(text, QStringLiteral("12"));
                        EXPECT_EQ(stored().toDouble(), 12.0);
                        break;
                    default:
                        // A masked box takes digits; what it shows then is what is stored.
                        typeAndLeave(text, text->inputMask().isEmpty() ? QStringLiteral("Т%1").arg(boxes)
                                                                       : QStringLiteral("123456789012"));
                        EXPECT_FALSE(text->text().trimmed().isEmpty());
                        EXPECT_EQ(stored().toString(), text->text().trimmed());
                    }
                }
            }
            EXPECT_GT(boxes, 100);
            d.reject();
        }, c.variant);
    }
}

// What the large cards name otherwise than the normal ones, and the hire date of page 1
// of the large edit card, which follows the one hire-date rule.
TEST_P(CardLayouts, TheLargeCardsNamesCaptionsAndTheirHireDateOnPageOne)
{
    addEmployee(11, 2, "Борисов", "Борис", "Борисович");
    loadRegister();
    openCard(2, false, [&](QDialog& d) {
        const auto named = [&d](const char* page, const char* name) {
            return d.findChild<QWidget*>(QString::fromLatin1(page))->findChild<QWidget*>(QString::fromLatin1(name));
        };
        EXPECT_EQ(d.findChild<QPushButton*>(u"Command1"_qs, Qt::FindDirectChildrenOnly)->text(), u"Выход"_qs);
        auto* documents = d.findChild<card::DocumentButtons*>();
        EXPECT_TRUE(documents->findChild<QPushButton*>(u"Command2"_qs)->text().startsWith(u"Полный отчет"));
        EXPECT_EQ(d.findChild<QTabWidget*>(u"Pageframe1"_qs)->tabText(2), u"Образование и Воинский учет"_qs);
        EXPECT_NE(named("Page4", "Command17"), nullptr) << "the hire order T-1";
        EXPECT_EQ(static_cast<QPushButton*>(named("Page4", "Command27"))->text(), u"Дополнительные документы"_qs);
        EXPECT_EQ(static_cast<QPushButton*>(named("Page4", "Command26"))->text(), u"Больничные листы"_qs);
        for (const char* section : {"Command18", "Command20", "Command15"})
            EXPECT_NE(named("Page4", section), nullptr) << section;
        EXPECT_EQ(static_cast<QPushButton*>(named("Page3", "Command6"))->text(),
                  u"Дата и исходящий номер\nсведений гражданина"_qs)
            << "over two lines";
        EXPECT_EQ(static_cast<QLineEdit*>(named("Page1", "Text1"))->text(), u"02.03.2020"_qs) << "the hire date";
        EXPECT_EQ(static_cast<QPushButton*>(named("Page2", "Command1"))->text(), u"ФотоПаспорта"_qs);
        d.reject();
    }, shell::FormVariant::Q);

    openCard(2, true, [&](QDialog& d) {
        auto* page1 = d.findChild<QWidget*>(u"Page1"_qs);
        auto* page2 = d.findChild<QWidget*>(u"Page2"_qs);
        EXPECT_EQ(page2->findChild<QPushButton*>(u"Command1"_qs)->text(), u"Фото паспорта"_qs);
        EXPECT_EQ(page2->findChild<QPushButton*>(u"Command2"_qs)->text(), u"Фото загр. паспорта"_qs);
        EXPECT_EQ(d.focusWidget() ? d.focusWidget()->objectName() : QString(), u"Text24"_qs);
        EXPECT_NE(page1->findChild<QWidget*>(u"Text29"_qs), nullptr) << "the legend";
        EXPECT_NE(page1->findChild<QWidget*>(u"Command13"_qs), nullptr) << "the hire date's calendar";
        typeAndLeave(page1->findChild<QLineEdit*>(u"Text26"_qs), u"15042021"_qs);
        EXPECT_EQ(server("vade", "nono", 11, "dattru").toDate(), QDate(2021, 4, 15));
        EXPECT_EQ(server("vade", "nono", 11, "stg2").toDate(), QDate(2021, 4, 15)) << "the service here counts from it";
        EXPECT_EQ(d.findChild<QWidget*>(u"Page4"_qs)->findChild<QLineEdit*>(u"Text1"_qs)->text(), u"15.04.2021"_qs);
        d.reject();
    }, shell::FormVariant::Q);
}

// A section opened from the large edit card and closed again counts its rows on its button,
// in the large layout's caption.
TEST_P(CardLayouts, TheLargeEditCardCountsASectionAfterItsFormClosed)
{
    addEmployee(11, 2, "Борисов", "Борис", "Борисович");
    loadRegister();
    t->g.loklok = 1;
    openCard(2, true, [&](QDialog& d) {
        auto* sickLeave = d.findChild<QWidget*>(u"Page4"_qs)->findChild<QPushButton*>(u"Command26"_qs);
        ASSERT_NE(sickLeave, nullptr);
        EXPECT_EQ(sickLeave->text(), u"Больничные листы"_qs);
        QString opened;
        t->prompter.onForm([&](QDialog& form) {
            opened = form.objectName();
            form.findChild<QPushButton*>(u"Command1"_qs)->click();
            form.findChild<QPushButton*>(u"Command4"_qs)->click();
        });
        sickLeave->click();
        EXPECT_EQ(opened, u"spbolq"_qs);
        EXPECT_EQ(serverCount("bol", QStringLiteral("nn = ?"), {2}), 1);
        EXPECT_EQ(sickLeave->text(), u"Больничные листы (1)"_qs);
        d.reject();
    }, shell::FormVariant::Q);
}

// The large cards on the screens they are laid out for: no wider than the smallest screen
// of their layout (a wide screen only 768 pixels high has the layout of 1024 x 768) and
// short enough for its title bar and a panel beside, and on every page at that least size
// each control within its page and each caption as tall as its wrapped lines.
TEST_P(CardLayouts, TheLargeCardsFitTheirScreensWithNothingCut)
{
    addEmployee(11, 2, "Борисов", "Борис", "Борисович");
    loadRegister();
    struct Screen {
        int width;
        int height;
        int layoutWidth;  // of the smallest screen of its layout
    };
    for (const Screen screen : {Screen{1024, 768, 1024}, Screen{1366, 768, 1024}, Screen{1280, 1024, 1280}}) {
        t->g.h1 = screen.width;
        t->g.v1 = screen.height;
        for (const bool edit : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1x%2 %3").arg(screen.width).arg(screen.height)
                             .arg(edit ? u"edit" : u"view").toStdString());
            openCard(2, edit, [&](QDialog& d) {
                const QSize least = d.minimumSizeHint().expandedTo(d.minimumSize());
                EXPECT_LE(least.width(), screen.layoutWidth - 20);
                EXPECT_LE(least.height(), screen.height - 80);
                d.resize(d.minimumSize());
                auto* pages = d.findChild<QTabWidget*>(u"Pageframe1"_qs);
                for (int index = 0; index < pages->count(); ++index) {
                    pages->setCurrentIndex(index);
                    d.layout()->activate();
                    QWidget* page = pages->widget(index);
                    page->layout()->activate();
                    for (QWidget* w : page->findChildren<QWidget*>()) {
                        if (!w->isVisibleTo(page) || w->objectName().startsWith(u"qt_"))
                            continue;
                        const QRect within(w->mapTo(page, QPoint(0, 0)), w->size());
                        EXPECT_TRUE(page->rect().contains(within))
                            << index + 1 << ' ' << w->metaObject()->className() << ' ' << w->objectName().toStdString();
                        if (auto* caption = qobject_cast<QLabel*>(w); caption && caption->wordWrap()) {
                            EXPECT_GE(caption->height(), caption->heightForWidth(caption->width()))
                                << index + 1 << ' ' << caption->text().toStdString();
                        }
                    }
                }
                d.reject();
            }, shell::FormVariant::Q);
        }
    }
}

// Every section form the large cards open, on the screens they are laid out for: as it
// opens and at its least size no wider than the smallest screen of the layout, and short
// enough for its title bar and a panel beside.
TEST_P(CardLayouts, TheLargeSectionFormsFitTheScreensOfTheLargeCards)
{
    addEmployee(11, 2, "Борисов", "Борис", "Борисович");
    loadRegister();
    const card::CardLayout& layout = card::cardLayout(shell::FormVariant::Q);
    for (const QSize screen : {QSize(1024, 768), QSize(1366, 768), QSize(1280, 1024)}) {
        t->g.h1 = screen.width();
        t->g.v1 = screen.height();
        const int layoutWidth = screen.height() >= 1024 ? 1280 : 1024;
        for (const card::CardMode mode : {card::CardMode::View, card::CardMode::Edit}) {
            const bool edit = mode == card::CardMode::Edit;
            SCOPED_TRACE(QStringLiteral("%1x%2 %3").arg(screen.width()).arg(screen.height())
                             .arg(edit ? u"edit" : u"view").toStdString());
            openCard(2, edit, [&](QDialog& d) {
                QStringList opened;
                for (const card::Section& section : card::sections()) {
                    const card::Section* line = layout.section(QString::fromLatin1(section.table), mode);
                    if (!line)
                        continue;
                    const QString name = QString::fromLatin1(edit ? line->editButton : line->viewButton);
                    QPushButton* button = nullptr;
                    for (QPushButton* b : d.findChildren<QPushButton*>(name))
                        if (b->text().startsWith(QString::fromUtf8(line->fixed)))
                            button = b;
                    if (!button)
                        continue;
                    t->prompter.onForm([&](QDialog& form) {
                        opened << form.objectName();
                        const QSize least = form.minimumSizeHint();
                        EXPECT_LE(least.width(), layoutWidth - 20) << form.objectName().toStdString();
                        EXPECT_LE(form.width(), layoutWidth - 20) << form.objectName().toStdString();
                        EXPECT_LE(least.height(), screen.height() - 80) << form.objectName().toStdString();
                        form.reject();
                    });
                    button->click();
                }
                EXPECT_GE(opened.size(), 25) << opened.join(u' ').toStdString();
                d.reject();
            }, shell::FormVariant::Q);
        }
    }
}

// Esc closes either card of either layout at once, whichever page is open, from the control
// that holds the focus when the page is shown (the first box on the edit card's pages).
TEST_P(CardLayouts, EscClosesTheCardFromEveryPage)
{
    addEmployee(11, 2, "Борисов", "Борис", "Борисович");
    loadRegister();
    for (const shell::FormVariant variant : {shell::FormVariant::Plain, shell::FormVariant::Q}) {
        for (const bool edit : {false, true}) {
            for (int index = 0; index < 4; ++index) {
                SCOPED_TRACE(QStringLiteral("%1 page %2").arg(edit ? u"edit" : u"view").arg(index + 1).toStdString());
                openCard(2, edit, [&](QDialog& d) {
                    QApplication::setActiveWindow(&d);
                    d.findChild<QTabWidget*>(u"Pageframe1"_qs)->setCurrentIndex(index);
                    QApplication::processEvents();
                    QWidget* focused = QApplication::focusWidget();
                    ASSERT_NE(focused, nullptr);
                    EXPECT_EQ(focused->window(), &d);
                    QTest::keyClick(focused, Qt::Key_Escape);
                    EXPECT_FALSE(d.isVisible()) << focused->metaObject()->className() << ' '
                                                << focused->objectName().toStdString();
                    EXPECT_EQ(d.result(), QDialog::Rejected);
                }, variant);
            }
        }
    }
}

SHTATORIA_ON_EACH_DATABASE(CardLayouts);

}  // namespace
