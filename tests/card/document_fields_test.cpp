// The card's four template documents without an office suite: each generator's field
// table made from one employee, written through the template in both formats and read
// back field by field. The tables name every field of their template, so no field keeps
// the template's blank.

#include "card/dismissal_order_document.h"
#include "card/form10_document.h"
#include "card/hire_order_document.h"
#include "card/labour_contract_document.h"
#include "data/loaders.h"
#include "data/schema.h"
#include "data/work_table.h"
#include "documents/document_output.h"
#include "documents/engine/document_file.h"
#include "written_document.h"

#include <QDate>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

namespace {

using documents::engine::FieldTable;

// A row of `table`: its texts, then its values of other kinds.
int addRow(data::WorkTable& table, std::initializer_list<std::pair<const char*, const char*>> texts,
           std::initializer_list<std::pair<const char*, QVariant>> others)
{
    std::map<QString, QVariant> values;
    for (const auto& [field, text] : texts)
        values[QString::fromLatin1(field)] = QString::fromUtf8(text);
    for (const auto& [field, value] : others)
        values[QString::fromLatin1(field)] = value;
    return table.append(values);
}

// One employee of organisation 1 as the card's tables hold her, with her additional
// record and the organisation's row.
struct Employee {
    std::unique_ptr<data::WorkTable> vade = data::makeWorkTable(data::declaredTable(u"vade"));
    std::unique_ptr<data::WorkTable> sotrdop = data::makeWorkTable(data::declaredTable(u"sotrdop"));
    std::unique_ptr<data::WorkTable> chbas = data::makeWorkTable(data::declaredTable(u"chbas"));
    int recno = 0;
    int extra = 0;

    Employee()
    {
        recno = addRow(*vade,
                       {{"nfil", "1"}, {"family", "Петрова"}, {"name", "Анна"}, {"name1", "Сергеевна"}, {"tn", "117"},
                        {"spod", "Отдел кадров "}, {"doltru", "Инженер"}, {"kvalikat", "II категории"},
                        {"tmrtru", "основное"}, {"hara", "постоянная"}, {"nprtru", "ПК15"}, {"ndtru", "ТД-7"},
                        {"npruvol", "У-12"}, {"osuvol", "по инициативе работника,"},
                        {"osuvol1", " пункт 3 части первой статьи 77 ТК РФ"}, {"usltrud", "вредные, класс 3.1"},
                        {"serpas", "4510"}, {"npas", "123456"}, {"vorg", "ОВД Тверского района"},
                        {"naimkomi", "Военный комиссариат Центрального района"}, {"mrosh", "г. Тверь"},
                        {"voizv", "сержант"}, {"vus", "837037"}, {"voivus", "стрелок"}, {"voikat", "А"},
                        {"voisost", "солдаты"}, {"voigod", "А — годен"}, {"mregind", "123456"},
                        {"mreggor", "Москва"}, {"mregul", "Тверская"}, {"mregdom", "5"}, {"mregkor", "1"},
                        {"mregkv", "7"}, {"mprogor", "Химки"}, {"mproul", "Ленина"}, {"mprodom", "3"},
                        {"mprokv", "12"}},
                       {{"nfam", 7}, {"okl", 45000.5}, {"nadrub", 1234.05}, {"ispit", 90},
                        {"dapri", QDate(2025, 3, 1)}, {"dattru", QDate(2025, 3, 3)}, {"sdtru", QDate(2025, 12, 31)},
                        {"dztk", QDate(2025, 2, 28)}, {"dapruv", QDate(2025, 4, 28)}, {"duvol", QDate(2025, 4, 30)},
                        {"dpas", QDate(2010, 6, 1)}, {"drosh", QDate(1990, 5, 17)}});
        extra = addRow(*sotrdop, {{"vser", "АК"}, {"vnom", "1234567"}, {"vnsved", "15/3"}},
                       {{"nfam", 7}, {"vdsved", QDate(2025, 5, 5)}});
        addRow(*chbas,
               {{"fulnam", "ООО «Ромашка»"}, {"okpo", "12345678"}, {"gorod", "Москва"}, {"adres", "ул. Садовая, д. 1"},
                {"inn", "7701234567"}, {"kpp", "770101001"}, {"dol", "Генеральный директор"},
                {"dolrod", "генерального директора"}, {"ruk", "Сидоров"}, {"ruk1", "Петр"}, {"ruk2", "Ильич"},
                {"rukrod", "Сидорова"}, {"rukrod1", "Петра"}, {"rukrod2", "Ильича"}},
               {{"nn", 1}});
    }
    documents::EmployerFacts employer() const
    {
        return documents::employerFacts(chbas.get(), 1, QStringLiteral("Ромашка"));
    }
};

struct Generator {
    const char* name;
    const char* templateName;
    std::function<FieldTable(const Employee&)> fields;
    // What fields 1, 2, … show, in their order.
    std::vector<const char*> shown;
};

void PrintTo(const Generator& generator, std::ostream* out)
{
    *out << generator.name;
}

const Generator generators[] = {
    {"HireOrder", "t1",
     [](const Employee& e) { return card::hireOrderFields(card::hireOrderFacts(*e.vade, e.recno, e.employer())); },
     {"ООО «Ромашка»", "12345678", "ПК15", "01.03.2025", "03.03.2025", "31.12.2025", "Петрова Анна Сергеевна", "117",
      "Отдел кадров", "Инженер, II категории", "основное, постоянная", "45000", "50", "1234", "05", "90",
      "28.02.2025", "ТД-7", "Генеральный директор", "П.И. Сидоров"}},
    {"DismissalOrder", "t8",
     [](const Employee& e) {
         return card::dismissalOrderFields(card::dismissalOrderFacts(*e.vade, e.recno, e.employer()));
     },
     {"ООО «Ромашка»", "12345678", "У-12", "28.04.2025", "28.02.2025", "ТД-7", "30.04.2025", "Петрова Анна Сергеевна",
      "117", "Отдел кадров", "Инженер", "по инициативе работника, пункт 3 части первой статьи 77 ТК РФ", "",
      "Генеральный директор", "П.И. Сидоров"}},
    {"LabourContract", "dogovor",
     [](const Employee& e) {
         return card::labourContractFields(card::labourContractFacts(*e.vade, e.recno, e.employer()));
     },
     {"ТД-7", "28.02.2025", "Москва, ул. Садовая, д. 1", "ООО «Ромашка»",
      "генерального директора Сидорова Петра Ильича", "Петрова Анна Сергеевна", "Инженер", "Отдел кадров",
      "основное", "03.03.2025", "на определенный срок по 31.12.2025",
      "Работнику устанавливается испытание продолжительностью 90 дней.", "45000 руб. 50 коп.", "1234 руб. 05 коп.",
      "в соответствии с правилами внутреннего трудового распорядка", "вредные, класс 3.1", "ООО «Ромашка»",
      "Москва, ул. Садовая, д. 1", "ИНН 7701234567, КПП 770101001", "Генеральный директор", "П.И. Сидоров",
      "Петрова Анна Сергеевна", "паспорт 4510 123456 выдан ОВД Тверского района 01.06.2010",
      "123456, Москва, Тверская, д. 5, корп. 1, кв. 7", "Петрова А.С."}},
    {"Form10", "forma10",
     [](const Employee& e) {
         return card::form10Fields(card::form10Facts(*e.vade, e.recno, e.sotrdop.get(), e.extra, e.employer(),
                                                     QStringLiteral(" Кадрова Е.В. ")));
     },
     {"Военный комиссариат Центрального района", "ООО «Ромашка»", "Петрова Анна Сергеевна", "17.05.1990",
      "г. Тверь", "сержант", "837037 — стрелок", "А", "солдаты", "А — годен", "АК 1234567",
      "123456, Москва, Тверская, д. 5, корп. 1, кв. 7", "Химки, Ленина, д. 3, кв. 12", "Инженер, Отдел кадров",
      "от 01.03.2025 № ПК15", "от 28.04.2025 № У-12", "Генеральный директор", "П.И. Сидоров", "Кадрова Е.В.", "15/3",
      "05.05.2025"}},
};

class DocumentFields : public testing::TestWithParam<std::tuple<Generator, int>> {
protected:
    void SetUp() override
    {
        documents::engine::setDocumentOpener([this](const QString& file, int) { opened << file; });
    }
    void TearDown() override { documents::engine::setDocumentOpener(nullptr); }

    QTemporaryDir home;
    QStringList opened;
};

TEST_P(DocumentFields, EveryFieldOfTheTemplateReadsBackAsTheEmployeeHasIt)
{
    const auto& [generator, oof] = GetParam();
    const Employee employee;
    const FieldTable table = generator.fields(employee);
    const int fieldCount = static_cast<int>(generator.shown.size());
    ASSERT_EQ(static_cast<int>(table.size()), fieldCount);
    for (int i = 0; i < fieldCount; ++i)
        EXPECT_EQ(table[static_cast<size_t>(i)].number, i + 1) << "entry " << i;

    const QString templateName = QString::fromLatin1(generator.templateName);
    const data::Status made = documents::produceDocument(home.path(), oof, templateName, templateName, {table});
    ASSERT_TRUE(made) << made.message().toStdString();
    ASSERT_EQ(opened.size(), 1);
    QString error;
    std::optional<documents::engine::Document> written = testing_support::readWrittenDocument(opened.front(), &error);
    ASSERT_TRUE(written) << error.toStdString();
    for (int number = 1; number <= fieldCount; ++number)
        EXPECT_EQ(written->field(number).toStdString(), generator.shown[static_cast<size_t>(number - 1)])
            << "field " << number;
    // The table reaches the template's last field.
    EXPECT_FALSE(written->setField(fieldCount + 1, QStringLiteral("x")));
}

INSTANTIATE_TEST_SUITE_P(BothFormats, DocumentFields,
                         testing::Combine(testing::ValuesIn(generators), testing::Values(1, 0)),
                         [](const testing::TestParamInfo<std::tuple<Generator, int>>& p) {
                             return std::string(std::get<0>(p.param).name) +
                                    (std::get<1>(p.param) == 1 ? "Odf" : "Ooxml");
                         });

}  // namespace
