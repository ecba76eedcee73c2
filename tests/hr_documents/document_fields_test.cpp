// Every template document of an employee without an office suite or a form: each
// generator's field table made from one employee and the rows of her sections, written
// through the template in both formats and read back field by field. The tables name every field of their template, so no field keeps the
// template's blank. The same documents of an employee with nothing filled print no broken
// sentence, and the address reads the same from every document whatever labels its parts
// were typed with.

#include "data/rows/loaders.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"
#include "documents/document_output.h"
#include "documents/engine/document_file.h"
#include "hr_documents/dismissal_order_fields.h"
#include "hr_documents/employee_document_facts.h"
#include "hr_documents/form10_fields.h"
#include "hr_documents/hire_order_fields.h"
#include "hr_documents/labour_contract_fields.h"
#include "hr_documents/liability_contract_fields.h"
#include "hr_documents/section_order_fields.h"
#include "hr_documents/transfer_order_fields.h"
#include "hr_documents/vacation_order_fields.h"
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
    // Both lists go into one map, so a field named in both would keep the value from the second
    // list. A field named in neither is absent from the map, which is how the unfilled employee
    // below leaves her columns unset.
    std::map<QString, QVariant> values;
    // Field names are plain ASCII, while the texts hold Cyrillic and need the UTF-8 conversion;
    // reading them as Latin-1 would garble every expected value.
    for (const auto& [field, text] : texts)
        values[QString::fromLatin1(field)] = QString::fromUtf8(text);
    for (const auto& [field, value] : others)
        values[QString::fromLatin1(field)] = value;
    // The result is the number by which the facts functions find the row later. The employee, her
    // additional record and her contract keep theirs; the section generators pass a literal 1, so
    // each section table must get exactly one row per Employee.
    return table.append(values);
}

// One employee of organisation 1 as the card's tables hold her, with her additional
// record, the organisation's row and a row of each section that prints an order.
struct Employee {
    // Every Employee builds its own tables, so a test may overwrite cells, as the address test
    // does, without touching another test's data.
    std::unique_ptr<data::WorkTable> vade = data::makeWorkTable(data::declaredTable(u"vade"));
    std::unique_ptr<data::WorkTable> sotrdop = data::makeWorkTable(data::declaredTable(u"sotrdop"));
    std::unique_ptr<data::WorkTable> chbas = data::makeWorkTable(data::declaredTable(u"chbas"));
    std::unique_ptr<data::WorkTable> matot = data::makeWorkTable(data::declaredTable(u"matot"));
    // One row of each section whose order prints from a template.
    std::unique_ptr<data::WorkTable> perev = data::makeWorkTable(data::declaredTable(u"perev"));
    std::unique_ptr<data::WorkTable> oklad = data::makeWorkTable(data::declaredTable(u"oklad"));
    std::unique_ptr<data::WorkTable> poosh = data::makeWorkTable(data::declaredTable(u"poosh"));
    std::unique_ptr<data::WorkTable> vsiska = data::makeWorkTable(data::declaredTable(u"vsiska"));
    std::unique_ptr<data::WorkTable> koma = data::makeWorkTable(data::declaredTable(u"koma"));
    std::unique_ptr<data::WorkTable> otpusk1 = data::makeWorkTable(data::declaredTable(u"otpusk1"));
    // The employee as an order of her sections names her.
    hr_documents::OrderEmployee ordered;
    // Row numbers in vade, sotrdop and matot, in that order. They are not the key 7 that nfam and
    // nn carry in those rows: the key ties the rows together, the row number says where to read.
    int recno = 0;
    int extra = 0;
    int contract = 0;

    // With `filled` false the employee has her number and organisation only, and the
    // organisation its number: what a card just begun holds.
    explicit Employee(bool filled = true)
    {
        // The section rows are still added here, with nothing but their key, because the
        // generators read row 1 of each section table whether or not she is filled. `ordered`
        // stays default-constructed, so the orders get an empty name, number, department and post.
        if (!filled) {
            recno = addRow(*vade, {{"nfil", "1"}}, {{"nfam", 7}});
            extra = addRow(*sotrdop, {}, {{"nfam", 7}});
            contract = addRow(*matot, {}, {{"nn", 7}});
            addRow(*chbas, {}, {{"nn", 1}});
            for (data::WorkTable* t : {perev.get(), oklad.get(), poosh.get(), vsiska.get(), koma.get(), otpusk1.get()})
                addRow(*t, {}, {{"nn", 7}});
            return;
        }
        // Several values are typed awkwardly on purpose. The department ends in a space that must
        // not print, osuvol ends in a comma while osuvol1 starts with a space and the two must
        // join with a single space, and the address parts have no labels. The allowance 1234.05
        // has no exact binary form and needs a leading zero in its kopecks, so it must split into
        // 1 234 and 05.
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
                        {"mprokv", "12"}, {"dpad", "Петровой Анне Сергеевне"}},
                       {{"nfam", 7}, {"okl", 45000.5}, {"nadrub", 1234.05}, {"ispit", 90},
                        {"dapri", QDate(2025, 3, 1)}, {"dattru", QDate(2025, 3, 3)}, {"sdtru", QDate(2025, 12, 31)},
                        {"dztk", QDate(2025, 2, 28)}, {"dapruv", QDate(2025, 4, 28)}, {"duvol", QDate(2025, 4, 30)},
                        {"dpas", QDate(2010, 6, 1)}, {"drosh", QDate(1990, 5, 17)}});
        // The liability contract has its own number and date: МО-3 of 03.03.2025 here, against
        // ТД-7 of 28.02.2025 for the labour contract in vade. A generator reading the wrong table
        // therefore shows up at once.
        contract = addRow(*matot, {{"ndog", "МО-3"}, {"rab", "прием и выдача денежных средств"},
                                   {"svaz", "обслуживание кассы"}},
                          {{"nn", 7}, {"datzak", QDate(2025, 3, 3)}});
        // The series and number print as one field, "АК 1234567", while vnsved and vdsved fill
        // fields 20 and 21 of forma10.
        extra = addRow(*sotrdop, {{"vser", "АК"}, {"vnom", "1234567"}, {"vnsved", "15/3"}},
                       {{"nfam", 7}, {"vdsved", QDate(2025, 5, 5)}});
        // The head is stored in two cases: the nominative parts give the signature "П.И. Сидоров",
        // the genitive ones the contract's "генерального директора Сидорова Петра Ильича". The
        // spaces around kadr check that the name is trimmed before it prints.
        addRow(*chbas,
               {{"fulnam", "ООО «Ромашка»"}, {"okpo", "12345678"}, {"gorod", "Москва"}, {"adres", "ул. Садовая, д. 1"},
                {"inn", "7701234567"}, {"kpp", "770101001"}, {"dol", "Генеральный директор"},
                {"dolrod", "генерального директора"}, {"ruk", "Сидоров"}, {"ruk1", "Петр"}, {"ruk2", "Ильич"},
                {"rukrod", "Сидорова"}, {"rukrod1", "Петра"}, {"rukrod2", "Ильича"}, {"kadr", " Кадрова Е.В. "},
                {"dkadr", "Начальник отдела кадров"}},
               {{"nn", 1}});
        // These repeat the texts of the vade row as the orders should print them, so the
        // department has no trailing space here. A change to the name, number, department or post
        // above has to be made here as well.
        ordered = {QStringLiteral("Петрова Анна Сергеевна"), QStringLiteral("117"), QStringLiteral("Отдел кадров"),
                   QStringLiteral("Инженер")};
        // The old department and post differ from those in `ordered`, so the test can tell which
        // source the order used. The amounts 30000.5 and 6000 must split into 30 000 and 50, and 6
        // 000 and 00: a sum that is owed keeps its zero kopecks.
        addRow(*perev,
               {{"npri", "К-15"}, {"vidper", "временный"}, {"oldotd", "Бухгалтерия"}, {"olddol", "Бухгалтер"},
                {"svperev", "по заявлению"}, {"newotd", "Склад"}, {"newdol", "Кладовщик"}, {"osnov", "заявление работника"}},
               {{"nn", 7}, {"dapri", QDate(2024, 2, 20)}, {"dperev", QDate(2024, 3, 1)}, {"srokper", QDate(2024, 9, 1)},
                {"newokl", 30000.5}, {"nnadrub", 6000}});
        // Only the main allowance and the second additional one are set. The expected list
        // therefore goes straight from "надбавка" to "доп. надбавка 2", with nothing printed for
        // the one between them.
        addRow(*oklad, {{"npri", "О-3"}, {"tema", "Об изменении оклада"}, {"soder", "в связи с индексацией"}},
               {{"nn", 7}, {"dapri", QDate(2024, 6, 20)}, {"dat1", QDate(2024, 7, 1)}, {"dat2", QDate(2024, 12, 31)},
                {"okl", 45200.75}, {"stv", 1}, {"proktu", 10}, {"ktu", 4520.08}, {"nadpro2", 5}, {"nadrub2", 2260},
                {"dop1", 1.25}});
        // The line break inside svpoosh must come out as a space, since the order prints the text
        // as a single field.
        addRow(*poosh, {{"ndoc", "15-п"}, {"svpoosh", "За высокие\nпоказатели"}, {"vidpoosh", "Премия"},
                        {"osnov", "Представление"}},
               {{"nn", 7}, {"datpoo", QDate(2024, 3, 5)}, {"summ", 21534.5}});
        // Some printed fields join several columns: prich with dat gives "Прогул, дата события
        // 30.03.2024", and osnov with nomakt and datakt gives the basis followed by "акт № 4 от
        // 31.03.2024".
        addRow(*vsiska, {{"ndoc", "7-в"}, {"svvsi", "О применении взыскания"}, {"vidvsi", "Выговор"}, {"prich", "Прогул"},
                         {"nomakt", "4"}, {"osnov", "Объяснительная записка"}},
               {{"nn", 7}, {"datvsi", QDate(2024, 4, 2)}, {"dat", QDate(2024, 3, 30)}, {"datakt", QDate(2024, 3, 31)}});
        // 2024 is a leap year, so 28 February to 1 March is three days (28, 29 and 1), which
        // agrees with koldn.
        addRow(*koma, {{"prikaz", "Т3-к"}, {"kuda", "Тверь"}, {"orgas", "ООО «Лютик»"}, {"sel", "Переговоры"},
                       {"za", "Собственных средств организации"}, {"osn", "служебная записка"}},
               {{"nn", 7}, {"dapri", QDate(2024, 2, 20)}, {"sdat", QDate(2024, 2, 28)}, {"podat", QDate(2024, 3, 1)},
                {"koldn", 3}});
        // 14 days from 1 July over a holiday, then 3 additional days.
        addRow(*otpusk1, {{"dop3", "Учебный "}, {"plus", " 15/к "}},
               {{"nn", 7}, {"nach", QDate(2024, 7, 1)}, {"koldn", 14}, {"dopot", 3}, {"vsego", 17},
                {"okonch", QDate(2024, 7, 18)}, {"pmm1", QDate(2024, 7, 15)}, {"pmm2", QDate(2024, 7, 16)},
                {"dapri", QDate(2024, 6, 20)}, {"period1", QDate(2023, 9, 1)}, {"period2", QDate(2024, 8, 31)}});
    }
    hr_documents::EmployerFacts employer() const
    {
        // The 1 matches nn of the chbas row. The short name passed last is not what the documents
        // print for the filled employee: they show fulnam, "ООО «Ромашка»".
        return hr_documents::employerFacts(chbas.get(), 1, QStringLiteral("Ромашка"));
    }
};

// One document under test. Both the read-back test and the empty-employee test walk the same
// array, so a generator added there is checked filled and empty without further code.
struct Generator {
    const char* name;
    // Serves as the template's name and also as the name of the document produced from it.
    const char* templateName;
    // A function and not a ready table, because the same generator runs on the filled employee in
    // one test and on the unfilled one in another.
    std::function<FieldTable(const Employee&)> fields;
    // What fields 1, 2, … show, in their order.
    std::vector<const char*> shown;
};

// GoogleTest finds this by argument-dependent lookup when it prints a test's parameter; without it
// the struct would be shown as raw bytes.
void PrintTo(const Generator& generator, std::ostream* out)
{
    *out << generator.name;
}

const Generator generators[] = {
    {"HireOrder", "t1",
     [](const Employee& e) { return hr_documents::hireOrderFields(hr_documents::hireOrderFacts(*e.vade, e.recno, e.employer())); },
     {"ООО «Ромашка»", "12345678", "ПК15", "01.03.2025", "03.03.2025", "31.12.2025", "Петрова Анна Сергеевна", "117",
      "Отдел кадров", "Инженер, II категории", "основное, постоянная", "45\u00a0000", "50", "1\u00a0234", "05",
      "90", "28.02.2025", "ТД-7", "Генеральный директор", "П.И. Сидоров", "дней"}},
    {"DismissalOrder", "t8",
     [](const Employee& e) {
         // Field 13 is expected to be empty, yet it still has its entry in the table: left out, it
         // would break the count and keep the template's blank in the document.
         return hr_documents::dismissalOrderFields(hr_documents::dismissalOrderFacts(*e.vade, e.recno, e.employer()));
     },
     {"ООО «Ромашка»", "12345678", "У-12", "28.04.2025", "28.02.2025", "ТД-7", "30.04.2025", "Петрова Анна Сергеевна",
      "117", "Отдел кадров", "Инженер", "по инициативе работника, пункт 3 части первой статьи 77 ТК РФ", "",
      "Генеральный директор", "П.И. Сидоров"}},
    {"LabourContract", "dogovor",
     [](const Employee& e) {
         // The contract writes the signatures surname first with spaced initials, "Сидоров П. И.",
         // while the orders write "П.И. Сидоров". The two forms are not interchangeable in the
         // expected texts.
         return hr_documents::labourContractFields(hr_documents::labourContractFacts(*e.vade, e.recno, e.employer()));
     },
     {"ТД-7", "28.02.2025", "Москва", "ООО «Ромашка»",
      "генерального директора Сидорова Петра Ильича", "Петрова Анна Сергеевна", "«Инженер»", "«Отдел кадров»",
      "основное", "03.03.2025", "на определенный срок по 31.12.2025",
      "Работнику устанавливается испытание продолжительностью 90 дней.", "45\u00a0000 руб. 50 коп.",
      "1\u00a0234 руб. 05 коп.",
      "в соответствии с правилами внутреннего трудового распорядка", "вредные, класс 3.1", "ООО «Ромашка»",
      "Москва, ул. Садовая, д. 1", "ИНН 7701234567, КПП 770101001", "Генеральный директор", "Сидоров П. И.",
      "Петрова Анна Сергеевна", "паспорт 4510 123456 выдан ОВД Тверского района 01.06.2010",
      "123456, Москва, Тверская, д. 5, корп. 1, кв. 7", "Петрова А. С.", "именуемая"}},
    {"LiabilityContract", "dogmat",
     [](const Employee& e) {
         // Needs two rows, the contract in matot and the employee in vade, each with its own row
         // number. Fields 8 and 9 are optional clauses that carry their own leading no-break
         // space, so the comparison includes it.
         return hr_documents::liabilityContractFields(hr_documents::liabilityContractFacts(
             *e.matot, e.contract, e.vade.get(), e.recno, e.employer(), staff::fullName(*e.vade, e.recno)));
     },
     {"МО-3", "03.03.2025", "Москва", "ООО «Ромашка»", "генерального директора Сидорова Петра Ильича",
      "Петрова Анна Сергеевна", "«Инженер»", "\u00a0и выполняющий работу «прием и выдача денежных средств»",
      "\u00a0(обслуживание кассы)", "полная индивидуальная", "по описям и актам приема-передачи", "ООО «Ромашка»",
      "Москва, ул. Садовая, д. 1", "ИНН 7701234567, КПП 770101001", "Генеральный директор",
      "Петрова Анна Сергеевна", "паспорт 4510 123456 выдан ОВД Тверского района 01.06.2010",
      "123456, Москва, Тверская, д. 5, корп. 1, кв. 7", "Сидоров П. И.", "Петрова А. С.", "именуемая"}},
    {"Form10", "forma10",
     [](const Employee& e) {
         // The first field keeps only the district: "Военный комиссариат Центрального района" in
         // the card prints as "Центрального района". Fields 15 and 16 put the date before the
         // number, as in "от 01.03.2025 № ПК15".
         return hr_documents::form10Fields(
             hr_documents::form10Facts(*e.vade, e.recno, e.sotrdop.get(), e.extra, e.employer()));
     },
     {"Центрального района", "ООО «Ромашка»", "Петрова Анна Сергеевна", "17.05.1990",
      "г. Тверь", "сержант", "837037 — стрелок", "А", "солдаты", "А — годен", "АК 1234567",
      "123456, Москва, Тверская, д. 5, корп. 1, кв. 7", "Химки, Ленина, д. 3, кв. 12", "Инженер, Отдел кадров",
      "от 01.03.2025 № ПК15", "от 28.04.2025 № У-12", "Генеральный директор", "П.И. Сидоров", "Кадрова Е.В.", "15/3",
      "05.05.2025", "Начальник отдела кадров"}},
    {"TransferOrder", "t5",
     [](const Employee& e) {
         // Fields 10 and 11 come from the transfer row's oldotd and olddol, not from the
         // department and post in `ordered`.
         return hr_documents::transferOrderFields(hr_documents::transferOrderFacts(*e.perev, 1, e.ordered, e.employer()));
     },
     {"ООО «Ромашка»", "12345678", "К-15", "20.02.2024", "01.03.2024", "01.09.2024", "Петрова Анна Сергеевна", "117",
      "временный", "Бухгалтерия", "Бухгалтер", "по заявлению", "Склад", "Кладовщик", "30\u00a0000", "50", "6\u00a0000",
      "00", "заявление работника", "Генеральный директор", "П.И. Сидоров"}},
    {"SalaryOrder", "okl",
     [](const Employee& e) {
         return hr_documents::salaryOrderFields(hr_documents::salaryOrderFacts(*e.oklad, 1, e.ordered, e.employer()));
     },
     {"ООО «Ромашка»", "12345678", "О-3", "20.06.2024", "Об изменении оклада", "Петрова Анна Сергеевна", "117",
      "Отдел кадров", "Инженер", "01.07.2024", "31.12.2024", "45\u00a0200", "75", "1,00",
      "надбавка 10,00 % — 4\u00a0520,08 руб.; доп. надбавка 2 5,00 % — 2\u00a0260,00 руб.", "1,25",
      "в связи с индексацией", "Генеральный директор", "П.И. Сидоров"}},
    {"AwardOrder", "t11",
     [](const Employee& e) {
         // The sum is printed twice, in words and as split digits, from the single value 21534.5.
         // The words must agree in gender and number: "одна тысяча", "четыре рубля".
         return hr_documents::awardOrderFields(hr_documents::awardOrderFacts(*e.poosh, 1, e.ordered, e.employer()));
     },
     {"ООО «Ромашка»", "12345678", "15-п", "05.03.2024", "Петрова Анна Сергеевна", "117", "Отдел кадров", "Инженер",
      "За высокие показатели", "Премия", "Двадцать одна тысяча пятьсот тридцать четыре рубля 50 копеек", "21\u00a0534",
      "50", "Представление", "Генеральный директор", "П.И. Сидоров"}},
    {"PenaltyOrder", "vzysk",
     [](const Employee& e) {
         // Unlike the other orders here this one has no field for the organisation's code, so the
         // order number is field 2 and not 3.
         return hr_documents::penaltyOrderFields(hr_documents::penaltyOrderFacts(*e.vsiska, 1, e.ordered, e.employer()));
     },
     {"ООО «Ромашка»", "7-в", "02.04.2024", "О применении взыскания", "Петрова Анна Сергеевна", "117", "Отдел кадров",
      "Инженер", "Выговор", "Прогул, дата события 30.03.2024", "Объяснительная записка; акт № 4 от 31.03.2024",
      "Генеральный директор", "П.И. Сидоров"}},
    {"TripOrder", "t9",
     [](const Employee& e) {
         // Days in a written-out period have no leading zero: 1 March reads "1" марта, whereas the
         // order's own date stays 20.02.2024.
         return hr_documents::tripOrderFields(hr_documents::tripOrderFacts(*e.koma, 1, e.ordered, e.employer()));
     },
     {"ООО «Ромашка»", "12345678", "Т3-к", "20.02.2024", "Петрова Анна Сергеевна", "117", "Отдел кадров", "Инженер",
      "Тверь, ООО «Лютик»", "3", "с \"28\" февраля 2024 года по \"1\" марта 2024 года", "Переговоры",
      "Собственных средств организации", "служебная записка", "Генеральный директор", "П.И. Сидоров"}},
    {"VacationOrder", "t6",
     [](const Employee& e) {
         // The name passed in is nominative, but the order must show dpad, the dative "Петровой
         // Анне Сергеевне". The main leave runs 1 to 15 July for 14 days because the holiday is
         // not counted, the additional 3 days run 16 to 18 July, and the total is 17 days although
         // the whole span covers 18.
         return hr_documents::vacationOrderFields(hr_documents::vacationOrderFacts(
             *e.otpusk1, 1, e.vade.get(), e.recno, staff::fullName(*e.vade, e.recno), e.employer()));
     },
     {"ООО «Ромашка»", "12345678", "15/к", "20.06.2024", "Петровой Анне Сергеевне", "117", "Отдел кадров", "Инженер",
      "с \"1\" сентября 2023 года по \"31\" августа 2024 года", "ежегодный основной оплачиваемый отпуск", "14",
      "с \"1\" июля 2024 года по \"15\" июля 2024 года", "Учебный", "3",
      "с \"16\" июля 2024 года по \"18\" июля 2024 года", "17", "с \"1\" июля 2024 года по \"18\" июля 2024 года",
      "Генеральный директор", "П.И. Сидоров"}},
};

// The parameter pairs a generator with the format setting: 1 gives the Odf document, 0 the Ooxml
// one.
class DocumentFields : public testing::TestWithParam<std::tuple<Generator, int>> {
protected:
    void SetUp() override
    {
        // Records the path instead of starting a program on the file. The lambda holds `this`, so
        // TearDown must remove it before the fixture is destroyed.
        documents::engine::setDocumentOpener([this](const QString& file, int) { opened << file; });
    }
    void TearDown() override { documents::engine::setDocumentOpener(nullptr); }

    // A new fixture is made for each test, so every document is written to an empty directory that
    // is deleted afterwards.
    QTemporaryDir home;
    QStringList opened;
};

TEST_P(DocumentFields, EveryFieldOfTheTemplateReadsBackAsTheEmployeeHasIt)
{
    const auto& [generator, oof] = GetParam();
    const Employee employee;
    const FieldTable table = generator.fields(employee);
    const int fieldCount = static_cast<int>(generator.shown.size());
    // Has to be an ASSERT: the loops below index both the table and `shown` up to this count.
    ASSERT_EQ(static_cast<int>(table.size()), fieldCount);
    for (int i = 0; i < fieldCount; ++i)
        EXPECT_EQ(table[static_cast<size_t>(i)].number, i + 1) << "entry " << i;

    const QString templateName = QString::fromLatin1(generator.templateName);
    // The document is produced the way the program does it, template, file and opening included,
    // so the test covers the writing as well as the table.
    const data::Status made = documents::produceDocument(home.path(), oof, templateName, templateName, {table});
    ASSERT_TRUE(made) << made.message().toStdString();
    // One document must be opened exactly once, and the front() below needs the list not to be
    // empty.
    ASSERT_EQ(opened.size(), 1);
    QString error;
    std::optional<documents::engine::Document> written = testing_support::readWrittenDocument(opened.front(), &error);
    ASSERT_TRUE(written) << error.toStdString();
    // Fields count from 1 and `shown` from 0, so field 12 is compared with shown[11].
    for (int number = 1; number <= fieldCount; ++number)
        EXPECT_EQ(written->field(number).toStdString(), generator.shown[static_cast<size_t>(number - 1)])
            << "field " << number;
    // The table reaches the template's last field.
    EXPECT_FALSE(written->setField(fieldCount + 1, QStringLiteral("x")));
}

// Each generator runs in both formats and gets a name such as HireOrderOdf or HireOrderOoxml. The
// names must be unique and hold only letters and digits, which limits what a generator's `name`
// may contain.
INSTANTIATE_TEST_SUITE_P(BothFormats, DocumentFields,
                         testing::Combine(testing::ValuesIn(generators), testing::Values(1, 0)),
                         [](const testing::TestParamInfo<std::tuple<Generator, int>>& p) {
                             return std::string(std::get<0>(p.param).name) +
                                    (std::get<1>(p.param) == 1 ? "Odf" : "Ooxml");
                         });

// An employee with nothing filled: every document, the orders of her sections too, prints
// no sentence with a hole, no stray separator and no sum where nothing is owed.
TEST(EmptyEmployeeDocuments, PrintNoBrokenSentenceAndNoZeroSum)
{
    const Employee e(false);
    // The tables are checked as built, and no file is written: the faults looked for here arise in
    // the sentences, not in the templates.
    std::vector<std::pair<const char*, FieldTable>> documentsOf;
    for (const Generator& g : generators)
        documentsOf.emplace_back(g.name, g.fields(e));
    const QString blank = QStringLiteral("____");
    for (const auto& [name, table] : documentsOf) {
        for (const documents::engine::FieldValue& field : table) {
            // The checks below do not say which text failed, so the trace adds the document, the
            // field number and the text itself.
            SCOPED_TRACE(std::string(name) + " field " + std::to_string(field.number) + ": " + field.text.toStdString());
            // Trimming also removes no-break spaces, so a separator left at either end is seen
            // even when a space stands outside it: "Инженер, " becomes "Инженер," and fails.
            const QString t = field.text.trimmed();
            EXPECT_FALSE(t.startsWith(u',') || t.endsWith(u',') || t.startsWith(u'.') || t.contains(u"  ."));
            // Catches parts that vanished between separators: ". ." is what initials without
            // letters leave, ", ," a list with an empty middle.
            EXPECT_FALSE(t.contains(QStringLiteral(". .")) || t.contains(QStringLiteral(", ,")));
            // The first pattern also matches "0,00 руб", and would match a real sum such as 10
            // руб. That is acceptable only because this employee is owed nothing. The last two
            // catch roubles and kopecks printed as separate fields.
            EXPECT_FALSE(t.contains(QStringLiteral("0 руб")) || t.contains(QStringLiteral("Ноль")) ||
                         t == QStringLiteral("0") || t == QStringLiteral("00"));
            // A label must go together with its value: a text ending in "от" or "№" has lost the
            // date or number it introduced.
            EXPECT_FALSE(t.endsWith(QStringLiteral(" от")) || t.endsWith(u'№') || t.endsWith(QStringLiteral("..")));
        }
    }
    // Where a contract's sentence needs a value, the pen finds a line to write it on.
    for (const auto& [name, table] : documentsOf) {
        // Copied into a string so that the comparisons below compare characters; == on the const
        // char* would compare addresses.
        const std::string n = name;
        // Stays empty for the orders and forma10, so the loop below checks nothing for them.
        std::vector<int> needed;
        if (n == "LabourContract")
            needed = {1, 2, 3, 6, 7, 8, 10, 13, 14, 22, 23, 24};
        else if (n == "LiabilityContract")
            needed = {1, 2, 3, 6, 7, 16, 17, 18};
        // These are field numbers of the two contract templates, in the order of `generators`: in
        // the labour contract 13 and 14 are the salary and the allowance, 22 to 24 her name,
        // passport and address. They must be renumbered if a template's fields move.
        for (int number : needed) {
            const auto field = std::find_if(table.begin(), table.end(),
                                            [number](const documents::engine::FieldValue& f) { return f.number == number; });
            ASSERT_NE(field, table.end()) << n << " field " << number;
            // Only the beginning is compared, so a blank line may be longer than four underscores.
            EXPECT_TRUE(field->text.startsWith(blank)) << n << " field " << number << ": " << field->text.toStdString();
        }
    }
}

// The parts of an address are typed with their labels or without them; every document
// prints one label to a part, and leaves the empty ones out with their separator.
TEST(EmployeeAddress, EveryDocumentPrintsOneLabelToAPart)
{
    // The cases go from bare parts to labelled ones, then to mixed and missing ones. A bare "5"
    // gains "д. ", but a label already typed stays as it is, even "дом 7А", "стр. 2" in the
    // building part or "кв.4" without a space. `line` is both the expected text and the trace.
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
        // A new employee for each case, so no part typed in one case reaches the next.
        Employee e;
        // All six parts are listed, the empty ones too: the filled employee already has an
        // address, and a part not overwritten would show through.
        const std::pair<const char*, const char*> parts[] = {{"mregind", c.index}, {"mreggor", c.city},
                                                             {"mregul", c.street}, {"mregdom", c.house},
                                                             {"mregkor", c.building}, {"mregkv", c.flat}};
        for (const auto& [field, value] : parts)
            e.vade->setValueAt(e.recno, QString::fromLatin1(field), QString::fromUtf8(value));
        // The address is first checked on its own, so a failure here points to the joining of the
        // parts, and one only further down to a document. "mreg" is the common beginning of the
        // six field names set above.
        EXPECT_EQ(hr_documents::addressOf(*e.vade, e.recno, u"mreg").line().toStdString(), c.line);

        // Beside each template stands the number of the field that holds this address, 24 in the
        // contract and 12 in forma10. Field 13 of forma10 is the other address, from the mpro
        // columns, and is not looked at here.
        const std::pair<const char*, std::pair<int, FieldTable>> printed[] = {
            {"dogovor", {24, hr_documents::labourContractFields(hr_documents::labourContractFacts(*e.vade, e.recno, e.employer()))}},
            {"forma10", {12, hr_documents::form10Fields(hr_documents::form10Facts(*e.vade, e.recno, e.sotrdop.get(),
                                                                                   e.extra, e.employer()))}},
        };
        for (const auto& [templateName, field] : printed) {
            // The list outlives both loops, so without this the second document would make the
            // size check below fail.
            opened.clear();
            const QString name = QString::fromLatin1(templateName);
            // One format is enough here, since the read-back test above covers this field in both.
            ASSERT_TRUE(documents::produceDocument(home.path(), 1, name, name, {field.second}));
            ASSERT_EQ(opened.size(), 1);
            QString error;
            auto written = testing_support::readWrittenDocument(opened.front(), &error);
            ASSERT_TRUE(written) << error.toStdString();
            // The contract leaves a line for the pen where the address is missing.
            const std::string expected = *c.line || name == u"forma10" ? std::string(c.line) : std::string(32, '_');
            // In the last case, where every part is empty, the two documents differ: the contract
            // reads back 32 underscores and forma10 an empty text.
            EXPECT_EQ(written->field(field.first).toStdString(), expected) << templateName;
        }
    }
    documents::engine::setDocumentOpener(nullptr);
}

}  // namespace
