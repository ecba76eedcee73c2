// The card's template documents without an office suite: each generator's field table
// made from one employee, written through the template in both formats and read back
// field by field. The tables name every field of their template, so no field keeps the
// template's blank. The same documents of an employee with nothing filled print no broken
// sentence, and the address reads the same from every document whatever labels its parts
// were typed with.

#include "card/dismissal_order_document.h"
#include "card/form10_document.h"
#include "card/hire_order_document.h"
#include "card/labour_contract_document.h"
#include "data/loaders.h"
#include "data/schema.h"
#include "data/work_table.h"
#include "documents/document_output.h"
#include "documents/engine/document_file.h"
#include "hr_documents/employee_document_facts.h"
#include "orders/section_orders.h"
#include "orders/transfer_orders.h"
#include "orders/vacation_order_document.h"
#include "sections/liability_contract.h"
#include "staff/employee_record.h"
#include "written_document.h"

#include <QDate>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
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
    // Texts are read as UTF-8 and field names as Latin-1. A field given in both lists keeps the
    // value from the second, which is assigned later.
    std::map<QString, QVariant> values;
    for (const auto& [field, text] : texts)
        values[QString::fromLatin1(field)] = QString::fromUtf8(text);
    for (const auto& [field, value] : others)
        values[QString::fromLatin1(field)] = value;
    // The result is the record number of the new row, which callers keep to address it later.
    return table.append(values);
}

// One employee of organisation 1 as the card's tables hold her, with her additional
// record and the organisation's row.
struct Employee {
    // The tables are built from the declared schema and live in memory, so these tests need no
    // database. Being unique pointers, they make an Employee impossible to copy; generators take
    // it by const reference.
    std::unique_ptr<data::WorkTable> vade = data::makeWorkTable(data::declaredTable(u"vade"));
    std::unique_ptr<data::WorkTable> sotrdop = data::makeWorkTable(data::declaredTable(u"sotrdop"));
    std::unique_ptr<data::WorkTable> chbas = data::makeWorkTable(data::declaredTable(u"chbas"));
    std::unique_ptr<data::WorkTable> matot = data::makeWorkTable(data::declaredTable(u"matot"));
    // Record numbers in three different tables: recno in vade, extra in sotrdop, contract in
    // matot. They are not interchangeable. The chbas row has none here, because employer() asks
    // for the organisation by its number 1.
    int recno = 0;
    int extra = 0;
    int contract = 0;

    // With `filled` false the employee has her number and organisation only, and the
    // organisation its number: what a card just begun holds.
    explicit Employee(bool filled = true)
    {
        // The numbers stay even in the empty case: 7 ties the three rows of the employee together
        // and 1 ties her to the organisation.
        if (!filled) {
            recno = addRow(*vade, {{"nfil", "1"}}, {{"nfam", 7}});
            extra = addRow(*sotrdop, {}, {{"nfam", 7}});
            contract = addRow(*matot, {}, {{"nn", 7}});
            addRow(*chbas, {}, {{"nn", 1}});
            return;
        }
        // Several values are awkward on purpose of the checks: the department ends with a space
        // that must not be printed, osuvol ends with a comma and osuvol1 begins with a space, and
        // the two must join into one phrase. The sums have kopecks, 45000.5 and 1234.05, so that
        // 50 and a zero-padded 05 are both tested. House, building and flat are bare numbers, and
        // the documents have to add the labels.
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
        // The liability contract is a row of its own, found by the employee's number in nn; its
        // texts end up in the optional part of the contract's sentence.
        contract = addRow(*matot, {{"ndog", "МО-3"}, {"rab", "прием и выдача денежных средств"},
                                   {"svaz", "обслуживание кассы"}},
                          {{"nn", 7}, {"datzak", QDate(2025, 3, 3)}});
        extra = addRow(*sotrdop, {{"vser", "АК"}, {"vnom", "1234567"}, {"vnsved", "15/3"}},
                       {{"nfam", 7}, {"vdsved", QDate(2025, 5, 5)}});
        // The head's post and name are held in two grammatical forms. Signatures use the first,
        // printed as П.И. Сидоров, and the opening of a contract uses the second, генерального
        // директора Сидорова Петра Ильича.
        addRow(*chbas,
               {{"fulnam", "ООО «Ромашка»"}, {"okpo", "12345678"}, {"gorod", "Москва"}, {"adres", "ул. Садовая, д. 1"},
                {"inn", "7701234567"}, {"kpp", "770101001"}, {"dol", "Генеральный директор"},
                {"dolrod", "генерального директора"}, {"ruk", "Сидоров"}, {"ruk1", "Петр"}, {"ruk2", "Ильич"},
                {"rukrod", "Сидорова"}, {"rukrod1", "Петра"}, {"rukrod2", "Ильича"}},
               {{"nn", 1}});
    }
    // Built anew from chbas on each call. The name passed as the last argument is not the one
    // expected in the filled documents: they print fulnam, ООО «Ромашка».
    hr_documents::EmployerFacts employer() const
    {
        return hr_documents::employerFacts(chbas.get(), 1, QStringLiteral("Ромашка"));
    }
};

// One document under test: how to make its field table from an employee, and the text expected in
// each field. The length of shown is also the number of fields the template must have, so a field
// added to a template needs an entry here. The name becomes part of the test name, so it may hold
// only letters and digits, and the empty-employee test looks documents up by it.
struct Generator {
    const char* name;
    const char* templateName;
    // Takes the employee as an argument, so the same entry serves the filled employee here and the
    // empty one further down.
    std::function<FieldTable(const Employee&)> fields;
    // What fields 1, 2, … show, in their order.
    std::vector<const char*> shown;
};

// Keeps failure messages readable: GoogleTest would otherwise print the raw bytes of the struct,
// the function object included.
void PrintTo(const Generator& generator, std::ostream* out)
{
    *out << generator.name;
}

const Generator generators[] = {
    {"HireOrder", "t1",
     [](const Employee& e) { return card::hireOrderFields(card::hireOrderFacts(*e.vade, e.recno, e.employer())); },
     {"ООО «Ромашка»", "12345678", "ПК15", "01.03.2025", "03.03.2025", "31.12.2025", "Петрова Анна Сергеевна", "117",
      "Отдел кадров", "Инженер, II категории", "основное, постоянная", "45\u00a0000", "50", "1\u00a0234", "05",
      "90", "28.02.2025", "ТД-7", "Генеральный директор", "П.И. Сидоров", "дней"}},
    {"DismissalOrder", "t8",
     [](const Employee& e) {
         // Works in two stages like the other generators: the facts are read from the tables
         // first, then laid out as numbered fields. The empty entry in the list below is field 13,
         // which must exist although nothing is printed in it.
         return card::dismissalOrderFields(card::dismissalOrderFacts(*e.vade, e.recno, e.employer()));
     },
     {"ООО «Ромашка»", "12345678", "У-12", "28.04.2025", "28.02.2025", "ТД-7", "30.04.2025", "Петрова Анна Сергеевна",
      "117", "Отдел кадров", "Инженер", "по инициативе работника, пункт 3 части первой статьи 77 ТК РФ", "",
      "Генеральный директор", "П.И. Сидоров"}},
    {"LabourContract", "dogovor",
     [](const Employee& e) {
         // The post and department come out in quotation marks here, unlike in the orders. Field
         // 15, on the working regulations, has no source in the rows filled above: the generator
         // supplies that wording.
         return card::labourContractFields(card::labourContractFacts(*e.vade, e.recno, e.employer()));
     },
     {"ТД-7", "28.02.2025", "Москва", "ООО «Ромашка»",
      "генерального директора Сидорова Петра Ильича", "Петрова Анна Сергеевна", "«Инженер»", "«Отдел кадров»",
      "основное", "03.03.2025", "на определенный срок по 31.12.2025",
      "Работнику устанавливается испытание продолжительностью 90 дней.", "45\u00a0000 руб. 50 коп.",
      "1\u00a0234 руб. 05 коп.",
      "в соответствии с правилами внутреннего трудового распорядка", "вредные, класс 3.1", "ООО «Ромашка»",
      "Москва, ул. Садовая, д. 1", "ИНН 7701234567, КПП 770101001", "Генеральный директор", "П.И. Сидоров",
      "Петрова Анна Сергеевна", "паспорт 4510 123456 выдан ОВД Тверского района 01.06.2010",
      "123456, Москва, Тверская, д. 5, корп. 1, кв. 7", "Петрова А. С.", "именуемая"}},
    {"LiabilityContract", "dogmat",
     [](const Employee& e) {
         // Needs two rows, the contract from matot and the person from vade. Fields 8 and 9 begin
         // with a no-break space that belongs to the field text. The kind of liability and the way
         // of handing over, fields 10 and 11, are not set in the matot row, so these are the
         // generator's own wordings.
         return sections::liabilityContractFields(sections::liabilityContract(
             *e.matot, e.contract, e.vade.get(), e.recno, e.employer(), staff::fullName(*e.vade, e.recno)));
     },
     {"МО-3", "03.03.2025", "Москва", "ООО «Ромашка»", "генерального директора Сидорова Петра Ильича",
      "Петрова Анна Сергеевна", "«Инженер»", "\u00a0и выполняющий работу «прием и выдача денежных средств»",
      "\u00a0(обслуживание кассы)", "полная индивидуальная", "по описям и актам приема-передачи", "ООО «Ромашка»",
      "Москва, ул. Садовая, д. 1", "ИНН 7701234567, КПП 770101001", "Генеральный директор",
      "Петрова Анна Сергеевна", "паспорт 4510 123456 выдан ОВД Тверского района 01.06.2010",
      "123456, Москва, Тверская, д. 5, корп. 1, кв. 7", "П.И. Сидоров", "Петрова А. С.", "именуемая"}},
    {"Form10", "forma10",
     [](const Employee& e) {
         // The name passed last has spaces around it and is expected without them in field 19.
         // Field 1 shows only Центрального района, cut from the full name of the commissariat held
         // in naimkomi.
         return card::form10Fields(card::form10Facts(*e.vade, e.recno, e.sotrdop.get(), e.extra, e.employer(),
                                                     QStringLiteral(" Кадрова Е.В. ")));
     },
     {"Центрального района", "ООО «Ромашка»", "Петрова Анна Сергеевна", "17.05.1990",
      "г. Тверь", "сержант", "837037 — стрелок", "А", "солдаты", "А — годен", "АК 1234567",
      "123456, Москва, Тверская, д. 5, корп. 1, кв. 7", "Химки, Ленина, д. 3, кв. 12", "Инженер, Отдел кадров",
      "от 01.03.2025 № ПК15", "от 28.04.2025 № У-12", "Генеральный директор", "П.И. Сидоров", "Кадрова Е.В.", "15/3",
      "05.05.2025"}},
};

// Parameterised by the document and by the output format: 1 gives the Odf run and 0 the Ooxml run.
class DocumentFields : public testing::TestWithParam<std::tuple<Generator, int>> {
protected:
    void SetUp() override
    {
        // Replaces the opening of a finished document with noting its file name, which is how the
        // test learns what was written. The handler holds a pointer to this fixture, so it has to
        // be withdrawn in TearDown before the fixture is destroyed.
        documents::engine::setDocumentOpener([this](const QString& file, int) { opened << file; });
    }
    void TearDown() override { documents::engine::setDocumentOpener(nullptr); }

    // The directory is deleted together with the fixture, so the written files can be read only
    // within the test.
    QTemporaryDir home;
    QStringList opened;
};

TEST_P(DocumentFields, EveryFieldOfTheTemplateReadsBackAsTheEmployeeHasIt)
{
    const auto& [generator, oof] = GetParam();
    const Employee employee;
    const FieldTable table = generator.fields(employee);
    const int fieldCount = static_cast<int>(generator.shown.size());
    // Stops the test on a wrong count, since the loops below index the table and the expected list
    // up to fieldCount.
    ASSERT_EQ(static_cast<int>(table.size()), fieldCount);
    for (int i = 0; i < fieldCount; ++i)
        EXPECT_EQ(table[static_cast<size_t>(i)].number, i + 1) << "entry " << i;

    const QString templateName = QString::fromLatin1(generator.templateName);
    // The template name also serves as the name of the document; the table is passed as a list
    // holding one document's fields.
    const data::Status made = documents::produceDocument(home.path(), oof, templateName, templateName, {table});
    ASSERT_TRUE(made) << made.message().toStdString();
    // Exactly one file per document; the check must come before front(), which needs a non-empty
    // list.
    ASSERT_EQ(opened.size(), 1);
    QString error;
    // Reads the file back from disk, so the check covers the writing of the format as well as the
    // field table.
    std::optional<documents::engine::Document> written = testing_support::readWrittenDocument(opened.front(), &error);
    ASSERT_TRUE(written) << error.toStdString();
    // Fields are numbered from 1 and the expected texts from 0, hence the shift by one.
    for (int number = 1; number <= fieldCount; ++number)
        EXPECT_EQ(written->field(number).toStdString(), generator.shown[static_cast<size_t>(number - 1)])
            << "field " << number;
    // The table reaches the template's last field.
    EXPECT_FALSE(written->setField(fieldCount + 1, QStringLiteral("x")));
}

// Each of the five documents is run in both formats, ten tests in all.
INSTANTIATE_TEST_SUITE_P(BothFormats, DocumentFields,
                         testing::Combine(testing::ValuesIn(generators), testing::Values(1, 0)),
                         [](const testing::TestParamInfo<std::tuple<Generator, int>>& p) {
                             // The format suffix keeps the names distinct, as in HireOrderOdf and
                             // HireOrderOoxml; GoogleTest rejects duplicates.
                             return std::string(std::get<0>(p.param).name) +
                                    (std::get<1>(p.param) == 1 ? "Odf" : "Ooxml");
                         });

// An employee with nothing filled: every document, the orders of her sections too, prints
// no sentence with a hole, no stray separator and no sum where nothing is owed.
TEST(EmptyEmployeeDocuments, PrintNoBrokenSentenceAndNoZeroSum)
{
    // The opposite of the filled case: only the numbers that tie the rows together are set.
    const Employee e(false);
    const hr_documents::EmployerFacts employer = e.employer();
    // Default-constructed, so the orders below get an employee without any data.
    const orders::OrderEmployee nobody;
    const std::unique_ptr<data::WorkTable> perev = data::makeWorkTable(data::declaredTable(u"perev"));
    const std::unique_ptr<data::WorkTable> poosh = data::makeWorkTable(data::declaredTable(u"poosh"));
    const std::unique_ptr<data::WorkTable> koma = data::makeWorkTable(data::declaredTable(u"koma"));
    const std::unique_ptr<data::WorkTable> otpusk1 = data::makeWorkTable(data::declaredTable(u"otpusk1"));
    // One row for each section table with the employee's number alone. It is the first row of its
    // table, hence record number 1 in the calls below.
    for (data::WorkTable* t : {perev.get(), poosh.get(), koma.get(), otpusk1.get()})
        addRow(*t, {}, {{"nn", 7}});
    // Gathers nine field tables, five from the generators and four orders, so that the same checks
    // run over all of them.
    std::vector<std::pair<const char*, FieldTable>> documentsOf;
    for (const Generator& g : generators)
        documentsOf.emplace_back(g.name, g.fields(e));
    documentsOf.emplace_back("TransferOrder", orders::transferOrderPrint(*perev, 1, nobody, employer).fields);
    documentsOf.emplace_back("AwardOrder", orders::awardOrderPrint(*poosh, 1, nobody, employer).fields);
    documentsOf.emplace_back("TripOrder", orders::tripOrderPrint(*koma, 1, nobody, employer).fields);
    documentsOf.emplace_back("VacationOrder", orders::vacationOrderFields(orders::vacationOrderFacts(
                                                  *otpusk1, 1, e.vade.get(), e.recno, QString(), employer)));
    const QString blank = QStringLiteral("____");
    for (const auto& [name, table] : documentsOf) {
        for (const documents::engine::FieldValue& field : table) {
            // Puts the document, the field number and its text into a failure message, as the
            // checks below say only that a condition was not met.
            SCOPED_TRACE(std::string(name) + " field " + std::to_string(field.number) + ": " + field.text.toStdString());
            // Trimming also removes no-break spaces. A field left empty passes all the checks
            // below: they look for remains of a sentence, not for missing text.
            const QString t = field.text.trimmed();
            // A comma or full stop at an edge is what remains when a value beside it was empty,
            // for instance a post printed as «Инженер, II категории» losing either half.
            EXPECT_FALSE(t.startsWith(u',') || t.endsWith(u',') || t.startsWith(u'.') || t.contains(u"  ."));
            EXPECT_FALSE(t.contains(QStringLiteral(". .")) || t.contains(QStringLiteral(", ,")));
            // The bare 0 and 00 are compared with the whole field, because the hire order prints
            // roubles and kopecks in separate fields. Within longer text the search is for a zero
            // before руб or the word for zero.
            EXPECT_FALSE(t.contains(QStringLiteral("0 руб")) || t.contains(QStringLiteral("Ноль")) ||
                         t == QStringLiteral("0") || t == QStringLiteral("00"));
            // Catches a date or number dropped after its label: «от 01.03.2025 № ПК15» without its
            // values would end in the number sign.
            EXPECT_FALSE(t.endsWith(QStringLiteral(" от")) || t.endsWith(u'№') || t.endsWith(QStringLiteral("..")));
        }
    }
    // Where a contract's sentence needs a value, the pen finds a line to write it on.
    for (const auto& [name, table] : documentsOf) {
        // Turned into a std::string because comparing two char pointers with == would compare
        // addresses, not names.
        const std::string n = name;
        // Stays empty for the orders and Form10, so the loop below does nothing for them.
        std::vector<int> needed;
        // The numbers are those of the generators list: 1 is the contract's number, 13 and 14 the
        // two sums, 24 the address. Renumbering a template means changing them here too.
        if (n == "LabourContract")
            needed = {1, 2, 3, 6, 7, 8, 10, 13, 14, 22, 23, 24};
        else if (n == "LiabilityContract")
            needed = {1, 2, 3, 6, 7, 16, 17, 18};
        for (int number : needed) {
            const auto field = std::find_if(table.begin(), table.end(),
                                            [number](const documents::engine::FieldValue& f) { return f.number == number; });
            // An assertion rather than an expectation, because the next line dereferences the
            // iterator.
            ASSERT_NE(field, table.end()) << n << " field " << number;
            // Only the start is checked, so the line may be longer than four underscores and may
            // be followed by text.
            EXPECT_TRUE(field->text.startsWith(blank)) << n << " field " << number << ": " << field->text.toStdString();
        }
    }
}

// The parts of an address are typed with their labels or without them; every document
// prints one label to a part, and leaves the empty ones out with their separator.
TEST(EmployeeAddress, EveryDocumentPrintsOneLabelToAPart)
{
    // The first two cases differ only in typed labels and must print the same line. A label that
    // is already there is kept as typed: дом 7А is not turned into д. 7А, and кв.4 gets no space
    // added. Case four mixes both, with 3 becoming д. 3, and shows the empty street and building
    // leaving no comma behind. The last case has no address at all.
    struct Case {
        const char *index, *city, *street, *house, *building, *flat, *line;
    } const cases[] = {
        {"123456", "Москва", "ул. Тверская", "5", "1", "12", "123456, Москва, ул. Тверская, д. 5, корп. 1, кв. 12"},
        {"123456", "Москва", "ул. Тверская", "д. 5", "корп. 1", "кв. 12",
         "123456, Москва, ул. Тверская, д. 5, корп. 1, кв. 12"},
        {"", "г. Тверь", "пр-т Ленина", "дом 7А", "стр. 2", "", "г. Тверь, пр-т Ленина, дом 7А, стр. 2"},
        {"", "Химки", "", "3", "", "кв.4", "Химки, д. 3, кв.4"},
        {"", "", "", "", "", "", ""},
    };
    QTemporaryDir home;
    QStringList opened;
    documents::engine::setDocumentOpener([&opened](const QString& file, int) { opened << file; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A fresh employee for each case, with the filled address as the starting point; an empty
        // part in the case overwrites the value already there.
        Employee e;
        const std::pair<const char*, const char*> parts[] = {{"mregind", c.index}, {"mreggor", c.city},
                                                             {"mregul", c.street}, {"mregdom", c.house},
                                                             {"mregkor", c.building}, {"mregkv", c.flat}};
        for (const auto& [field, value] : parts)
            e.vade->setValueAt(e.recno, QString::fromLatin1(field), QString::fromUtf8(value));
        // The prefix mreg selects one of the two address blocks of the row; the other, mpro, keeps
        // its filled values. The line is checked here directly, before the two documents that
        // print it.
        EXPECT_EQ(hr_documents::addressOf(*e.vade, e.recno, u"mreg").line().toStdString(), c.line);

        // Pairs a template with the number of its address field and the field table: 24 in the
        // labour contract and 12 in Form10, as in the generators list.
        const std::pair<const char*, std::pair<int, FieldTable>> printed[] = {
            {"dogovor", {24, card::labourContractFields(card::labourContractFacts(*e.vade, e.recno, e.employer()))}},
            {"forma10", {12, card::form10Fields(card::form10Facts(*e.vade, e.recno, e.sotrdop.get(), e.extra,
                                                                   e.employer(), QString()))}},
        };
        for (const auto& [templateName, field] : printed) {
            // Emptied for each document, so that a single entry is expected and front() is the
            // file just written.
            opened.clear();
            const QString name = QString::fromLatin1(templateName);
            ASSERT_TRUE(documents::produceDocument(home.path(), 1, name, name, {field.second}));
            ASSERT_EQ(opened.size(), 1);
            QString error;
            auto written = testing_support::readWrittenDocument(opened.front(), &error);
            ASSERT_TRUE(written) << error.toStdString();
            // The contract leaves a line for the pen where the address is missing.
            const std::string expected = *c.line || name == u"forma10" ? std::string(c.line) : std::string(32, '_');
            // For the case without an address the contract must hold 32 underscores and Form10 an
            // empty field; for the others both must match the expected line.
            EXPECT_EQ(written->field(field.first).toStdString(), expected) << templateName;
        }
    }
    documents::engine::setDocumentOpener(nullptr);
}

}  // namespace
