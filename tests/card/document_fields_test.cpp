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
#include <memory>
#include <ostream>
#include <string>

namespace {

using documents::engine::FieldTable;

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
        const auto text = [](const char* value) { return QVariant(QString::fromUtf8(value)); };
        recno = vade->append({{QStringLiteral("nfam"), 7}, {QStringLiteral("nfil"), text("1")},
                              {QStringLiteral("family"), text("Петрова")}, {QStringLiteral("name"), text("Анна")},
                              {QStringLiteral("name1"), text("Сергеевна")}, {QStringLiteral("tn"), text("117")},
                              {QStringLiteral("spod"), text("Отдел кадров ")}, {QStringLiteral("doltru"), text("Инженер")},
                              {QStringLiteral("kvalikat"), text("II категории")},
                              {QStringLiteral("tmrtru"), text("основное")}, {QStringLiteral("hara"), text("постоянная")},
                              {QStringLiteral("okl"), 45000.5}, {QStringLiteral("nadrub"), 1234.05},
                              {QStringLiteral("ispit"), 90},
                              {QStringLiteral("nprtru"), text("ПК15")}, {QStringLiteral("dapri"), QDate(2025, 3, 1)},
                              {QStringLiteral("dattru"), QDate(2025, 3, 3)}, {QStringLiteral("sdtru"), QDate(2025, 12, 31)},
                              {QStringLiteral("ndtru"), text("ТД-7")}, {QStringLiteral("dztk"), QDate(2025, 2, 28)},
                              {QStringLiteral("npruvol"), text("У-12")}, {QStringLiteral("dapruv"), QDate(2025, 4, 28)},
                              {QStringLiteral("duvol"), QDate(2025, 4, 30)},
                              {QStringLiteral("osuvol"), text("по инициативе работника,")},
                              {QStringLiteral("osuvol1"), text(" пункт 3 части первой статьи 77 ТК РФ")},
                              {QStringLiteral("usltrud"), text("вредные, класс 3.1")},
                              {QStringLiteral("serpas"), text("4510")}, {QStringLiteral("npas"), text("123456")},
                              {QStringLiteral("vorg"), text("ОВД Тверского района")},
                              {QStringLiteral("dpas"), QDate(2010, 6, 1)},
                              {QStringLiteral("naimkomi"), text("Военный комиссариат Центрального района")},
                              {QStringLiteral("drosh"), QDate(1990, 5, 17)}, {QStringLiteral("mrosh"), text("г. Тверь")},
                              {QStringLiteral("voizv"), text("сержант")}, {QStringLiteral("vus"), text("837037")},
                              {QStringLiteral("voivus"), text("стрелок")}, {QStringLiteral("voikat"), text("А")},
                              {QStringLiteral("voisost"), text("солдаты")}, {QStringLiteral("voigod"), text("А — годен")},
                              {QStringLiteral("mregind"), text("123456")}, {QStringLiteral("mreggor"), text("Москва")},
                              {QStringLiteral("mregul"), text("Тверская")}, {QStringLiteral("mregdom"), text("5")},
                              {QStringLiteral("mregkor"), text("1")}, {QStringLiteral("mregkv"), text("7")},
                              {QStringLiteral("mprogor"), text("Химки")}, {QStringLiteral("mproul"), text("Ленина")},
                              {QStringLiteral("mprodom"), text("3")}, {QStringLiteral("mprokv"), text("12")}});
        extra = sotrdop->append({{QStringLiteral("nfam"), 7}, {QStringLiteral("vser"), text("АК")},
                                 {QStringLiteral("vnom"), text("1234567")}, {QStringLiteral("vnsved"), text("15/3")},
                                 {QStringLiteral("vdsved"), QDate(2025, 5, 5)}});
        chbas->append({{QStringLiteral("nn"), 1}, {QStringLiteral("fulnam"), text("ООО «Ромашка»")},
                       {QStringLiteral("okpo"), text("12345678")}, {QStringLiteral("gorod"), text("Москва")},
                       {QStringLiteral("adres"), text("ул. Садовая, д. 1")}, {QStringLiteral("inn"), text("7701234567")},
                       {QStringLiteral("kpp"), text("770101001")}, {QStringLiteral("dol"), text("Генеральный директор")},
                       {QStringLiteral("dolrod"), text("генерального директора")},
                       {QStringLiteral("ruk"), text("Сидоров")}, {QStringLiteral("ruk1"), text("Петр")},
                       {QStringLiteral("ruk2"), text("Ильич")}, {QStringLiteral("rukrod"), text("Сидорова")},
                       {QStringLiteral("rukrod1"), text("Петра")}, {QStringLiteral("rukrod2"), text("Ильича")}});
    }
    documents::EmployerFacts employer() const { return documents::employerFacts(chbas.get(), 1, QStringLiteral("Ромашка")); }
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
