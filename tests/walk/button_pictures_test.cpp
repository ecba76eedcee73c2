// The buttons the personnel office's forms give a picture, and the captions those forms give
// word for word that once read otherwise, as every form of the gallery shows them: in both
// layouts, and with the civil-service variant and the address lookup on, which add buttons.
// A button shows a picture or none as its form says, and the caption its form gives (none
// where the picture stands alone); a picture alone is named by its tooltip, for the keyboard
// and screen readers too, and Tab reaches it. Which picture it is, the screenshots show.
#include "gallery/gallery.h"
#include "gallery/stage.h"
#include "walk_support.h"

#include "documents/engine/document_file.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

struct Look {
    const char* form;     // the form's object name
    const char* control;  // the button's object name; nullptr: the form's window title
    const char* page;     // the card's page it stands on ("Page1" …); "": outside the pages
    bool picture;
    const char* caption;        // "": the picture stands in place of a caption
    const char* tip = nullptr;  // the tooltip the form gives a picture alone
};

constexpr bool picture = true;
constexpr bool words = false;

const Look looks[] = {
    // The users form: three pictures with their tips.
    {"chlog", "Command1", "", picture, "", "Создать пользователя"},
    {"chlog", "Command2", "", picture, "", "Редактировать пользователя"},
    {"chlog", "Command3", "", picture, "", "Удалить пользователя"},
    // The birthday lists print by a picture.
    {"dniro", "printButton", "", picture, ""},
    {"dniron", "printButton", "", picture, ""},
    {"dnironq", "printButton", "", picture, ""},
    {"dnironz", "printButton", "", picture, ""},
    // The register prints its list and its vacancies by a printer, in both layouts.
    {"predssoo", "Command9", "", picture, ""},
    {"predssoo", "Command14", "", picture, ""},
    {"predssooq", "Command9", "", picture, ""},
    {"predssooq", "Command14", "", picture, ""},
    // The personal cards T-2 and T-2GS: the card's picture beside the caption, on all four cards.
    {"kartso", "Command5", "", picture, "Личная карточка (Т-2)"},
    {"kartso", "Command3", "", picture, "Личная карточка (Т-2)"},
    {"kartso", "Command6", "", picture, "Личная карточка (Т-2ГС)"},
    {"kartso", "Command4", "", picture, "Личная карточка (Т-2ГС)"},
    {"kartso1", "Command5", "", picture, "Личная карточка (Т-2)"},
    {"kartso1", "Command3", "", picture, "Личная карточка (Т-2)"},
    {"kartso1", "Command6", "", picture, "Личная карточка (Т-2ГС)"},
    {"kartso1", "Command4", "", picture, "Личная карточка (Т-2ГС)"},
    {"kartsoq", "Command5", "", picture, "Личная карточка (Т-2)"},
    {"kartsoq", "Command3", "", picture, "Личная карточка (Т-2)"},
    {"kartsoq", "Command6", "", picture, "Личная карточка (Т-2ГС)"},
    {"kartsoq", "Command4", "", picture, "Личная карточка (Т-2ГС)"},
    {"kartso1q", "Command5", "", picture, "Личная карточка (Т-2)"},
    {"kartso1q", "Command3", "", picture, "Личная карточка (Т-2)"},
    {"kartso1q", "Command6", "", picture, "Личная карточка (Т-2ГС)"},
    {"kartso1q", "Command4", "", picture, "Личная карточка (Т-2ГС)"},
    // The summary's printer, the next and previous employee's arrows.
    {"kartso", "Command9", "", picture, ""},
    {"kartso1", "Command9", "", picture, ""},
    {"kartsoq", "Command9", "", picture, ""},
    {"kartso1q", "Command9", "", picture, ""},
    {"kartso", "Command7", "", picture, ""},
    {"kartso", "Command8", "", picture, ""},
    {"kartso1", "Command7", "", picture, ""},
    {"kartso1", "Command8", "", picture, ""},
    {"kartsoq", "Command7", "", picture, ""},
    {"kartsoq", "Command8", "", picture, ""},
    {"kartso1q", "Command7", "", picture, ""},
    {"kartso1q", "Command8", "", picture, ""},
    // The large cards: the full report beside the card's picture, "Выход" and "Ввод" with
    // theirs, Form 10 beside a printer; the normal cards' "Выход" and "Ввод" are words.
    {"kartsoq", "Command2", "", picture, "Полный отчет в OO Writer"},
    {"kartso1q", "Command2", "", picture, "Полный отчет в OO Writer"},
    {"kartsoq", "Command1", "", picture, "Выход"},
    {"kartso1q", "Command1", "", picture, "Ввод"},
    {"kartso1q", "Command9", "Page3", picture, "Форма 10"},
    {"kartso", "Command2", "", words, "Выход"},
    {"kartso1", "Command1", "", words, "Ввод"},
    // Page 1: the photo viewer, the letter, the letters sent and the web address.
    {"kartso", "Command2", "Page1", picture, ""},
    {"kartso1", "Command2", "Page1", picture, ""},
    {"kartsoq", "Command2", "Page1", picture, ""},
    {"kartso1q", "Command2", "Page1", picture, ""},
    {"kartso1", "Command36", "Page1", picture, "", "Отправить сообщение"},
    {"kartso1", "Command37", "Page1", picture, "", "Просмотреть отправленные сообщения"},
    {"kartso1", "Command9", "Page1", picture, ""},
    {"kartso1q", "Command36", "Page1", picture, "", "Отправить сообщение"},
    {"kartso1q", "Command37", "Page1", picture, "", "Просмотреть отправленные сообщения"},
    {"kartso1q", "Command9", "Page1", picture, ""},
    {"kartsoq", "Command5", "Page1", picture, ""},
    {"kartsoq", "Command9", "Page1", picture, ""},
    // Page 2 of the edit cards, with the address lookup on: the two address checks.
    {"kartso1", "Command8", "Page2", picture, "", "Проверить адрес регистрации"},
    {"kartso1", "Command7", "Page2", picture, "", "Проверить адрес проживания"},
    {"kartso1q", "Command8", "Page2", picture, "", "Проверить адрес регистрации"},
    {"kartso1q", "Command7", "Page2", picture, "", "Проверить адрес проживания"},
    // The vacations form, in both layouts: add, delete and help as pictures, the list print
    // and the T-6 order beside a printer, the count in words only.
    {"spotpusk", "Command1", "", picture, "", "Добавить пункт"},
    {"spotpusk", "Command3", "", picture, "", "Удалить пункт"},
    {"spotpusk", "Command8", "", picture, ""},
    {"spotpusk", "Command5", "", picture, "в OO Writer"},
    {"spotpusk", "Command6", "", picture, "Отпуск (Т-6)"},
    {"spotpusk", "Command2", "", words, "Рассчитать отпуск"},
    {"spotpuskq", "Command1", "", picture, "", "Добавить пункт"},
    {"spotpuskq", "Command3", "", picture, "", "Удалить пункт"},
    {"spotpuskq", "Command8", "", picture, ""},
    {"spotpuskq", "Command5", "", picture, "в OO Writer"},
    {"spotpuskq", "Command6", "", picture, "Отпуск (Т-6)"},
    {"spotpuskq", "Command2", "", words, "Рассчитать отпуск"},
    // The medical books add and delete by pictures; the large forms of the books and of the
    // attestations show the printer and "Выход" with pictures beside their captions.
    {"spmedk", "Command1", "", picture, "", "Добавить"},
    {"spmedk", "Command4", "", picture, "", "Удалить"},
    {"spmedkq", "Command1", "", picture, "", "Добавить"},
    {"spmedkq", "Command4", "", picture, "", "Удалить"},
    {"spmedkq", "Command3", "", picture, "Выход"},
    {"spattestq", "Command2", "", picture, "Печать в OO Writer"},
    {"spattestq", "Command3", "", picture, "Выход"},
    // A file of a medical examination, and of an instruction, is removed by a picture.
    {"spmedob", "Command10", "", picture, ""},
    {"spintb", "Removetb", "", picture, ""},
    {"spintb", "Removepg", "", picture, ""},
    // Words as their forms give them.
    {"spintb", "Command1", "", words, "Добавить"},
    {"spintb", "Command2", "", words, "Удалить"},
    {"spdopsv", "Command2", "", words, "Удалить"},
    {"vidott1", nullptr, "", words, "Справочник  Видов отпусков"},
};

// Whether `b` stands on the card's page `page`, or with no page named outside every page:
// on a card, a page's button may carry the name of one below the pages.
bool standsOn(const QAbstractButton& b, const QString& page)
{
    for (const QWidget* up = b.parentWidget(); up; up = up->parentWidget()) {
        if (!page.isEmpty() && up->objectName() == page)
            return true;
        if (page.isEmpty() && qobject_cast<const QTabWidget*>(up))
            return false;
    }
    return page.isEmpty();
}

std::vector<QAbstractButton*> buttonsOf(QWidget& form, const Look& look)
{
    std::vector<QAbstractButton*> found;
    for (QAbstractButton* b : form.findChildren<QAbstractButton*>(QString::fromLatin1(look.control)))
        if (standsOn(*b, QString::fromLatin1(look.page)))
            found.push_back(b);
    return found;
}

// Whether `form` shows what `look` names: it is checked where it does. A button of the
// address lookup is there only when the lookup is on.
bool shows(QWidget& form, const Look& look)
{
    SCOPED_TRACE(std::string(look.form) + " " + (look.control ? look.control : "title") + " " + look.page);
    if (!look.control) {
        EXPECT_EQ(form.windowTitle().toStdString(), look.caption);
        return true;
    }
    const std::vector<QAbstractButton*> buttons = buttonsOf(form, look);
    EXPECT_LE(buttons.size(), 1u) << "one button of the name in its place";
    if (buttons.size() != 1)
        return false;
    QAbstractButton& b = *buttons.front();
    EXPECT_EQ(!b.icon().isNull(), look.picture);
    EXPECT_EQ(b.text().toStdString(), look.caption);
    if (!look.picture || *look.caption)
        return true;
    if (look.tip) {
        EXPECT_EQ(b.toolTip().toStdString(), look.tip);
    }
    EXPECT_FALSE(b.toolTip().isEmpty()) << "a picture alone is named by its tooltip";
    const QAccessibleInterface* said = QAccessible::queryAccessibleInterface(&b);
    EXPECT_EQ(said ? said->text(QAccessible::Name).toStdString() : std::string(), b.toolTip().toStdString())
        << "and by the same words for a screen reader";
    EXPECT_TRUE(b.focusPolicy() & Qt::TabFocus) << "Tab reaches it";
    return true;
}

// Links and files a form would open on being made go nowhere.
struct NothingOpened {
    NothingOpened() { documents::engine::setDocumentOpener([](const QString&, int) { return true; }); }
    ~NothingOpened() { documents::engine::setDocumentOpener(nullptr); }
};

struct Setting {
    const char* name;
    int screenHeight;
    bool civilServiceAndAddressLookup;
};

TEST(ButtonPictures, EveryFormShowsThePicturesAndCaptionsItsFormGives)
{
    const NothingOpened nothingOpened;
    std::set<const Look*> seen;
    for (const Setting& setting : {Setting{"the normal layout", 700, false},
                                   Setting{"the large layout, civil service, address lookup", 1024, true}}) {
        SCOPED_TRACE(setting.name);
        gallery::Stage stage;
        ASSERT_TRUE(stage.ready());
        stage.g.v1 = setting.screenHeight;
        stage.g.h1 = setting.screenHeight >= 1024 ? 1280 : 800;
        stage.g.lalala = setting.civilServiceAndAddressLookup ? 1 : 0;
        stage.g.ddtyes = setting.civilServiceAndAddressLookup;
        QPointer<QWidget> shown;
        QTimer guard;
        walk::closeStrayWindows(guard, shown);
        for (const gallery::Entry& entry : gallery::entries()) {
            SCOPED_TRACE(entry.name);
            std::unique_ptr<QWidget> form = entry.make(stage.ctx);
            ASSERT_TRUE(form);
            shown = form.get();
            form->show();
            QApplication::processEvents();
            for (const Look& look : looks)
                if (shown && shown->objectName() == QLatin1String(look.form) && shows(*shown, look))
                    seen.insert(&look);
            // A form that deleted itself on closing is not deleted again.
            if (!shown)
                (void)form.release();
        }
        guard.stop();
    }
    for (const Look& look : looks)
        EXPECT_TRUE(seen.count(&look)) << look.form << " " << (look.control ? look.control : "title")
                                       << ": no form of the gallery shows it";
}

}  // namespace
