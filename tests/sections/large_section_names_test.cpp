// The large-layout section forms the large edit card opens, against the names and
// captions the personnel office's forms give them (written from those forms, not from the
// sections' own tables): the form's name, title and icon, its grid's headers in screen
// order, and each button, option, box and label by name with its caption or tooltip.

#include "section_form_fixture.h"

#include "sections/career_sections.h"
#include "sections/personal_file_sections.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTableView>

#include <functional>
#include <span>

namespace {

using testing_support::SectionFormTest;

// A control by name; `caption` is its text, or its tooltip when it is a picture button.
struct Named {
    const char* name;
    const char* caption;
    bool picture = false;
};

struct LargeForm {
    std::function<sections::SectionSpec()> spec;
    const char* form;
    const char* title;
    bool icon;
    std::vector<const char*> headers;  // shown columns, in screen order
    std::vector<Named> controls;
    std::vector<const char*> labels;
};

// The print button reads "Печать в MS Word" while the documents go to Word.
const char* const print = "Печать в MS Word";

const LargeForm forms[] = {
    {sections::familySection, "spsemjaq", "Состав семьи", false,
     {"№пп", "Степень родства", "Фамилия", "Имя", "Отчество", "Дата рождения", "Место рождения", "Место работы",
      "Должность"},
     {{"Text1", ""}, {"Command1", "Добавить пункт"}, {"Command4", "Удалить пункт"}, {"Command2", print},
      {"Command3", "Выход"}, {"Option1", "Для данного сотрудника"}, {"Option2", "Для всех сотрудников"}},
     {"ФИО", "- поля с заполнением из справочника"}},
    {sections::attestationSection, "spattestq", "Сведения об аттестации", true,
     {"№пп", "Сведения об аттестации", "Дата аттестации", "Решение комиссии", "№ документа", "Дата документа",
      "Основание проведения аттестации", "Срок действия", "Закрыто"},
     {{"Text1", ""}, {"Command1", "Добавить пункт"}, {"Command4", "Удалить пункт"}, {"Command2", print},
      {"Command3", "Выход"}, {"Option1", "Для данного сотрудника"}, {"Option2", "Для всех сотрудников"},
      {"Check1", "Включить напоминание"}},
     {"ФИО", "- поля с заполнением из справочника", "Напоминать за ", "дней"}},
    // The hidden code column `nn` of the form is no column here.
    {sections::positionsHeldSection, "spdolshq", "Должности сотрудника", false,
     {"№пп", "Код должности", "Должность", "Дата назначения", "№ приказа"},
     {{"Text1", ""}, {"Command1", "Добавить пункт"}, {"Command4", "Удалить пункт"}, {"Command5", print},
      {"Command2", "Выход"}, {"Option1", "Для данного сотрудника"}, {"Option2", "Для всех сотрудников"}},
     {"ФИО", "Поля с заполнением из справочника"}},
    // The form's hidden column "Прививка 4" takes part in nothing and is no column here;
    // its "Прихиатр" is a misspelling of "Психиатр".
    {sections::medicalBookSection, "spmedkq", "Медицинские книжки", false,
     {"№пп", "Рег. № ЛМК", "Дата регистрации", "Дата выдачи", "Аттестация", "Терапевт (по дату)", "Флюорография",
      "КВД- дерматолог", "Яйцеглист", "Энтеробиоз", "Сан. бакт.", "ЛОР", "Стоматолог", "Стафилококк", "Нарколог",
      "Психиатр", "Гинеколог", "Прививка 1", "Прививка 2", "Прививка 3", "Закрыть"},
     {{"Text1", ""}, {"Command1", "Добавить", true}, {"Command4", "Удалить", true}, {"Command5", print},
      {"Command2", "Журнал выдачи ЛМК"}, {"Check3", "Просмотр"}, {"Command3", "Выход"},
      {"Option1", "Для данного сотрудника"}, {"Option2", "Для всех сотрудников"}, {"Check1", "Включить напоминание"}},
     {"ФИО", "Напоминать за ", "дней"}},
};

class LargeSectionNames : public SectionFormTest {};

TEST_P(LargeSectionNames, EachFormHasTheNamesAndCaptionsOfItsForm)
{
    t->g.oof = 0;
    for (const LargeForm& f : forms) {
        SCOPED_TRACE(f.form);
        form.reset();
        open(f.spec(), sections::Access::Edit, shell::FormVariant::Q);
        form->show();
        EXPECT_EQ(form->objectName().toStdString(), f.form);
        EXPECT_EQ(form->windowTitle().toStdString(), f.title);
        EXPECT_EQ(!form->windowIcon().isNull() && form->windowIcon().cacheKey() != QApplication::windowIcon().cacheKey(),
                  f.icon)
            << "a window icon of its own";

        std::vector<std::string> headers;
        const QAbstractItemModel& m = model();
        for (int c = 0; c < m.columnCount(); ++c)
            if (!form->grid()->isColumnHidden(c))
                headers.push_back(m.headerData(c, Qt::Horizontal).toString().toStdString());
        EXPECT_EQ(headers, std::vector<std::string>(f.headers.begin(), f.headers.end()));

        for (const Named& n : f.controls) {
            SCOPED_TRACE(n.name);
            QWidget* control = form->findChild<QWidget*>(QString::fromLatin1(n.name));
            ASSERT_NE(control, nullptr);
            EXPECT_TRUE(control->isVisibleTo(form.get()));
            if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                if (n.picture) {
                    EXPECT_TRUE(button->text().isEmpty()) << button->text().toStdString();
                    EXPECT_FALSE(button->icon().isNull());
                    EXPECT_EQ(button->toolTip().toStdString(), n.caption);
                } else {
                    EXPECT_EQ(button->text().toStdString(), n.caption);
                }
            }
        }
        QStringList labels;
        for (QLabel* label : form->findChildren<QLabel*>())
            if (label->isVisibleTo(form.get()))
                labels << label->text();
        for (const char* label : f.labels)
            EXPECT_TRUE(labels.contains(QString::fromUtf8(label))) << label << " among " << labels.join(u" | ").toStdString();
    }
}

SHTATORIA_ON_EACH_DATABASE(LargeSectionNames);

}  // namespace
