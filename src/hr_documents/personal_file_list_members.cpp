/*
 * Builds the list definitions of six personal-file sections: languages, professions, medical
 * examinations, safety briefings, additional information and medical books, returned in that
 * order. No record is read here: a definition holds headings, widths and cell functions, and a
 * cell gets its text when its function is later called with a record. One helper fills the parts
 * that the sections share, and two others stack several dates of a record in one cell. Each list
 * has one separator shift fewer than columns, so a column added or removed needs its shift changed
 * too.
 */
#include "hr_documents/list_member_families.h"

namespace hr_documents {

namespace {

QString utf8(const char* text) { return QString::fromUtf8(text); }

// One name serves as id, section table and output name, so changing it changes all three. It is
// read as Latin-1, while the Cyrillic heading has to go through UTF-8.
ListMember member(const char* table, const char* heading, std::vector<ListColumn> columns, std::vector<int> shifts)
{
    ListMember m;
    m.id = m.sectionTable = m.outputName = QString::fromLatin1(table);
    m.heading = utf8(heading);
    m.columns = std::move(columns);
    m.separatorShifts = std::move(shifts);
    return m;
}

// Dates of one record stacked in one cell, each on a line of its own.
CellValue stackedDates(QStringList fields)
{
    // The function owns its field names, since it is called long after the list it was built from
    // is gone.
    return [fields = std::move(fields)](const ListRecord& record, int) {
        QStringList dates;
        // Each field adds an entry without a test for an empty date, so a date keeps its place:
        // `entero` stands on the second line whether or not `period2` is filled.
        for (const QString& field : fields)
            dates << record.date(field);
        return dates.join(u'\n');
    };
}

ListColumn stacked(const char* header, const char* wordHeader, QStringList fields, double wordWidth)
{
    // The Word heading is kept only where it differs: "Терапевт" stores an empty one,
    // "Флюорография" stores "Флюорогр.".
    const QString word = utf8(wordHeader);
    return {utf8(header), word == utf8(header) ? QString() : word, stackedDates(std::move(fields)), {}, wordWidth};
}

}  // namespace

std::vector<ListMember> personalFileListMembers()
{
    std::vector<ListMember> members;

    members.push_back(member("jazik", "Сведения о владении языками сотрудника: ",
                             {ordinalColumn(), textColumn(utf8("Код языка"), QStringLiteral("njaz"), 40),
                              textColumn(utf8("Язык"), QStringLiteral("jazz"), 180),
                              textColumn(utf8("Уровень владения"), QStringLiteral("uroven"), 180)},
                             {-1400, -1800, -900}));

    members.push_back(member("profes", "Сведения о профессиях сотрудника: ",
                             {ordinalColumn(),
                              textColumn(utf8("Код профессии"), QStringLiteral("nprof"), 50, utf8("Код проф.")),
                              textColumn(utf8("Название профессии"), QStringLiteral("prof"), 200),
                              textColumn(utf8("Классификация профессии"), QStringLiteral("klprof"), 200)},
                             {-1400, -1800, -900}));

    // The certificate's series and number, then the date it is valid until.
    const CellValue certificate = [](const ListRecord& record, int) {
        return record.trimmed(u"sernom") + QStringLiteral(", ") + record.date(u"srokdsp");
    };
    members.push_back(member("medob", "Сведения о медицинских обследованиях сотрудника: ",
                             {ordinalColumn(),
                              textColumn(utf8("Медицинское обследование"), QStringLiteral("medob"), 130),
                              dateColumn(utf8("Дата обследования"), QStringLiteral("datob"), 50),
                              textColumn(utf8("Место обследования"), QStringLiteral("mestoob"), 100),
                              textColumn(utf8("Заключение врачей"), QStringLiteral("zakvra"), 130),
                              {utf8("Серия, №, срок действия справки"), {}, certificate, {}, 50}},
                             {-600, 0, -400, 0, 400}));

    // The column of the next briefing is written out part by part because it carries a second,
    // shorter heading beside the full one.
    members.push_back(member("intb", "Сведения об инструктажах по технике  безопасности сотрудника: ",
                             {ordinalColumn(),
                              textColumn(utf8("Сведения об инструктаже по ТБ"), QStringLiteral("svintb"), 350),
                              dateColumn(utf8("Дата проведения"), QStringLiteral("datpro"), 60),
                              {utf8("Дата следующего проведения"), utf8("Дата след. проведения"),
                               dateText(QStringLiteral("datsle")), {}, 60}},
                             {-1400, 1200, 600}));

    // A local copy, so the width of 40 applies to this list alone; the other lists call
    // ordinalColumn() afresh.
    ListColumn itemNumber = ordinalColumn();
    itemNumber.wordWidth = 40;
    members.push_back(member("dopsv", "Дополнительные сведения о сотруднике: ",
                             {itemNumber,
                              textColumn(utf8("Дополнительные сведения о сотруднике"), QStringLiteral("sved"), 460)},
                             {-4400}));

    // The fields follow the words of the heading, not their own numbering: the first cell stacks
    // `datt2`, `datt3`, `datt1` for registration, issue and attestation. Reordering one without
    // the other would put dates under the wrong words.
    ListMember book = member(
        "medk", "Сведения о медицинских книжках сотрудника: ",
        {ordinalColumn(),
         stacked("Дата рег-и, дата выдачи, аттестация", "Дата рег-и, дата выдачи, аттестация",
                 {QStringLiteral("datt2"), QStringLiteral("datt3"), QStringLiteral("datt1")}, 50),
         stacked("Терапевт", "Терапевт", {QStringLiteral("nach")}, 50),
         stacked("Флюорография", "Флюорогр.", {QStringLiteral("okonch")}, 45),
         stacked("КВД-дерматолог", "КВД-дермат.", {QStringLiteral("period1")}, 45),
         stacked("Яйцеглист, Энтеробиоз", "Яйцегл., Энтеро- биоз", {QStringLiteral("period2"), QStringLiteral("entero")}, 45),
         stacked("Сан. бакт., ЛОР", "Сан. бакт., ЛОР", {QStringLiteral("sanbak"), QStringLiteral("lor")}, 45),
         stacked("Стоматолог, стафилококк", "Стомат., стафилок.", {QStringLiteral("stomat"), QStringLiteral("stafil")}, 45),
         stacked("Нарколог, психиатр, гинеколог", "Нарколог, психиатр, гинеколог",
                 {QStringLiteral("nark"), QStringLiteral("psih"), QStringLiteral("ginek")}, 45),
         stacked("Прививка 1, 2, 3", "Прививка 1, 2, 3",
                 {QStringLiteral("priv1"), QStringLiteral("priv2"), QStringLiteral("priv3")}, 50)},
        {-600, -530, -450, -400, -300, -220, -140, -70, 0});
    // The helper takes no such settings, so they are made on the finished member, before it is
    // moved into the result; `book` must not be read after that.
    book.wordBodyPointSize = 7;
    book.wordAllEmployeesFirstHeader = QStringLiteral("№ пп");
    members.push_back(std::move(book));

    return members;
}

}  // namespace hr_documents
